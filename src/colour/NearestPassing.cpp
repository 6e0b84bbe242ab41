#include "NearestPassing.h"

#include "colour/Apca.h"
#include "colour/ColorDifference.h"
#include "colour/DifferenceBound.h"
#include "colour/LinearLight.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <limits>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

namespace colour {

namespace {

// The grid is searched in blocks of 16 x 16 x 16 levels. Each block gets a lower bound of the CIEDE2000 distance of its
// colours, a rough one that is quick to work out; blocks are then opened nearest bound first, and none whose bound
// exceeds the best distance found so far, nor whose closer bound does once it is opened.
// An opened block is judged against every requirement for every reader from the range its colours' luminances can
// take: a block where some requirement cannot be reached is closed at once, one where all are reached by every
// colour needs no further judging. The rest is halved along each side, down to 2 x 2 x 2, the halves judged and
// bounded the same way, nearest first. A requested stop is looked at before each block.
constexpr int blockSide = 16;
constexpr int leafSide = 2;

// Widening of every bound beyond what rounding in the conversions could move a value.
constexpr double margin = 1e-9;

constexpr double unreached = std::numeric_limits<double>::infinity();

// The levels of the grid: each one's component, its linear light and its encoded value.
struct Grid
{
    std::vector<int> component;
    std::vector<double> linear;
    std::vector<double> encoded;

    explicit Grid(std::span<const int> levels)
    {
        if (levels.empty()) {
            component.resize(256);
            std::iota(component.begin(), component.end(), 0);
        } else {
            component.assign(levels.begin(), levels.end());
        }
        for (int c : component) {
            linear.push_back(linearFromComponent(c));
            encoded.push_back(c / 255.0);
        }
    }
    int size() const { return static_cast<int>(component.size()); }
};

// A box of the grid: level indices, both ends included.
struct Box
{
    std::array<int, 3> lo{};
    std::array<int, 3> hi{};
};

// One requirement for one reader, with the luminance of the colour it is judged against as the reader sees it.
struct Check
{
    Requirement requirement;
    VisionMatrix matrix{};
    bool normal = true;
    double againstLuminance = 0.0;
};

bool isWcag(const Check& check)
{
    return check.requirement.measure == Measure::WcagRatio;
}

// The luminance a check compares of a colour as its reader sees it, in linear light: the relative luminance for a
// ratio, the screen luminance of the colour encoded for Lc.
double seenCheckLuminance(const Check& check, const LinearRgb& seen)
{
    return isWcag(check) ? relativeLuminance(seen) : apcaScreenLuminance(encodedFromLinearRgb(seen));
}

// The luminance a check compares, computed as seenContrast computes it. Normal vision takes the colour's own
// encoding, as seenEncoded gives it, not one decoded and encoded again.
double checkLuminance(const Check& check, const LinearRgb& linear, const EncodedRgb& own)
{
    if (check.normal)
        return isWcag(check) ? relativeLuminance(linear) : apcaScreenLuminance(own);
    return seenCheckLuminance(check, seenLinear(linear, check.matrix));
}

bool reachedAt(const Check& check, double luminance)
{
    const double contrast = isWcag(check) ? luminanceRatio(luminance, check.againstLuminance)
                                          : apcaContrastOfLuminances(luminance, check.againstLuminance);
    return check.requirement.reachedAt(contrast);
}

enum class Verdict { None, Some, All };

// Whether none, some or all of a box's colours reach the check. Each row of the matrix is linear in the linear
// inputs, so channel by channel its extremes over the box are at its corners; clamping and encoding keep order, and
// both luminances weigh the channels with positive weights. Both contrasts fall as the luminance nears the other
// colour's from either side, so over the box the contrast is largest at one of the two extremes, and smallest at
// the other when both are on one side.
Verdict judge(const Check& check, const LinearRgb& lo, const LinearRgb& hi, const EncodedRgb& loOwn,
              const EncodedRgb& hiOwn)
{
    double low = 0.0;
    double high = 0.0;
    if (check.normal && !isWcag(check)) {
        low = apcaScreenLuminance(loOwn);
        high = apcaScreenLuminance(hiOwn);
    } else if (check.normal) {
        low = relativeLuminance(lo);
        high = relativeLuminance(hi);
    } else {
        const std::array<double, 3> los{lo.red, lo.green, lo.blue};
        const std::array<double, 3> his{hi.red, hi.green, hi.blue};
        std::array<double, 3> seenLow{};
        std::array<double, 3> seenHigh{};
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t i = 0; i < 3; ++i) {
                const double k = check.matrix[row][i];
                seenLow[row] += std::min(k * los[i], k * his[i]);
                seenHigh[row] += std::max(k * los[i], k * his[i]);
            }
            seenLow[row] = std::clamp(seenLow[row] - margin, 0.0, 1.0);
            seenHigh[row] = std::clamp(seenHigh[row] + margin, 0.0, 1.0);
        }
        low = seenCheckLuminance(check, {seenLow[0], seenLow[1], seenLow[2]});
        high = seenCheckLuminance(check, {seenHigh[0], seenHigh[1], seenHigh[2]});
    }
    low -= margin;
    high += margin;
    const bool lowReaches = reachedAt(check, low);
    const bool highReaches = reachedAt(check, high);
    if (!lowReaches && !highReaches)
        return Verdict::None;
    const bool oneSide = (low >= check.againstLuminance) == (high >= check.againstLuminance);
    return lowReaches && highReaches && oneSide ? Verdict::All : Verdict::Some;
}

struct Found
{
    double distance = unreached;
    int key = std::numeric_limits<int>::max();

    bool beatenBy(double d, int k) const { return d < distance || (d == distance && k < key); }
};

int rrggbb(int red, int green, int blue)
{
    return red << 16 | green << 8 | blue;
}

// Lowers a shared distance to d unless another thread has put it lower already.
void lowerTo(std::atomic<double>& shared, double d)
{
    double current = shared.load(std::memory_order_relaxed);
    while (d < current && !shared.compare_exchange_weak(current, d, std::memory_order_relaxed)) {
    }
}

void onThreads(int threads, const std::function<void()>& work)
{
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(std::max(0, threads - 1)));
    for (int i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers)
        t.join();
}

// What the threads of one search share.
struct Search
{
    const Grid& grid;
    std::vector<Check> checks;
    Lab ownLab;
    std::atomic<double> bestDistance{unreached};

    LinearRgb linearAt(int r, int g, int b) const
    {
        const auto& lin = grid.linear;
        return {lin[static_cast<std::size_t>(r)], lin[static_cast<std::size_t>(g)], lin[static_cast<std::size_t>(b)]};
    }
    EncodedRgb encodedAt(int r, int g, int b) const
    {
        const auto& enc = grid.encoded;
        return {enc[static_cast<std::size_t>(r)], enc[static_cast<std::size_t>(g)], enc[static_cast<std::size_t>(b)]};
    }
    LabBox labsOf(const Box& box) const
    {
        return labBox(linearAt(box.lo[0], box.lo[1], box.lo[2]), linearAt(box.hi[0], box.hi[1], box.hi[2]));
    }
    double bound(const Box& box) const { return differenceBound(ownLab, labsOf(box)); }
    double roughBound(const Box& box) const { return roughDifferenceBound(ownLab, labsOf(box)); }
    double best() const { return bestDistance.load(std::memory_order_relaxed); }
};

// One thread's walk through the blocks it takes. The checks that failed last are tried first, since neighbouring
// colours tend to fail the same one.
class Walker
{
public:
    explicit Walker(Search& search) : m_search(search), m_order(search.checks.size())
    {
        std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    }

    void walkBlock(const Box& block)
    {
        if (m_search.bound(block) <= m_search.best())
            visit(block, m_order, 0);
    }
    const Found& found() const { return m_found; }

private:
    static constexpr int depths = 4;

    void visit(const Box& box, const std::vector<std::size_t>& parentOpen, int depth)
    {
        std::vector<std::size_t>& open = m_open[static_cast<std::size_t>(depth)];
        open.clear();
        const LinearRgb lo = m_search.linearAt(box.lo[0], box.lo[1], box.lo[2]);
        const LinearRgb hi = m_search.linearAt(box.hi[0], box.hi[1], box.hi[2]);
        const EncodedRgb loOwn = m_search.encodedAt(box.lo[0], box.lo[1], box.lo[2]);
        const EncodedRgb hiOwn = m_search.encodedAt(box.hi[0], box.hi[1], box.hi[2]);
        for (std::size_t check : parentOpen) {
            const Verdict verdict = judge(m_search.checks[check], lo, hi, loOwn, hiOwn);
            if (verdict == Verdict::None) {
                putFirst(check);
                return;
            }
            if (verdict == Verdict::Some)
                open.push_back(check);
        }
        if (std::max({box.hi[0] - box.lo[0], box.hi[1] - box.lo[1], box.hi[2] - box.lo[2]}) < leafSide) {
            visitColors(box, open);
            return;
        }
        std::array<std::pair<double, Box>, 8> halves;
        std::size_t count = 0;
        for (int part = 0; part < 8; ++part) {
            Box half = box;
            bool exists = true;
            for (std::size_t axis = 0; axis < 3; ++axis) {
                const int mid = box.lo[axis] + (box.hi[axis] - box.lo[axis] + 1) / 2;
                const bool upper = (part >> axis & 1) != 0;
                if (upper && mid > box.hi[axis])
                    exists = false;
                (upper ? half.lo : half.hi)[axis] = upper ? mid : std::max(box.lo[axis], mid - 1);
            }
            if (!exists)
                continue;
            // Kept in rising order of bound as they come.
            std::size_t at = count++;
            const double bound = m_search.bound(half);
            for (; at > 0 && halves[at - 1].first > bound; --at)
                halves[at] = halves[at - 1];
            halves[at] = {bound, half};
        }
        for (std::size_t i = 0; i < count && halves[i].first <= m_search.best(); ++i)
            visit(halves[i].second, open, depth + 1);
    }

    void visitColors(const Box& box, std::vector<std::size_t>& open)
    {
        const auto& component = m_search.grid.component;
        for (int r = box.lo[0]; r <= box.hi[0]; ++r) {
            for (int g = box.lo[1]; g <= box.hi[1]; ++g) {
                for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                    const int key =
                        rrggbb(component[static_cast<std::size_t>(r)], component[static_cast<std::size_t>(g)],
                               component[static_cast<std::size_t>(b)]);
                    const LinearRgb linear = m_search.linearAt(r, g, b);
                    const EncodedRgb own = m_search.encodedAt(r, g, b);
                    // Until a colour has passed, the distance is needed only of the colours that pass.
                    const bool nothingYet = m_search.best() == unreached;
                    if (nothingYet && !passes(open, linear, own))
                        continue;
                    const double d =
                        deltaE2000(m_search.ownLab, labFromLinearSrgb(linear.red, linear.green, linear.blue));
                    if (d > m_search.best() || !m_found.beatenBy(d, key))
                        continue;
                    if (!nothingYet && !passes(open, linear, own))
                        continue;
                    m_found = {d, key};
                    lowerTo(m_search.bestDistance, d);
                }
            }
        }
    }

    bool passes(std::vector<std::size_t>& open, const LinearRgb& linear, const EncodedRgb& own)
    {
        for (auto it = open.begin(); it != open.end(); ++it) {
            const Check& check = m_search.checks[*it];
            if (reachedAt(check, checkLuminance(check, linear, own)))
                continue;
            putFirst(*it);
            std::rotate(open.begin(), it, it + 1);
            return false;
        }
        return true;
    }

    void putFirst(std::size_t check)
    {
        if (m_order.front() == check)
            return;
        const auto it = std::find(m_order.begin(), m_order.end(), check);
        std::rotate(m_order.begin(), it, it + 1);
    }

    Search& m_search;
    std::vector<std::size_t> m_order;
    std::array<std::vector<std::size_t>, depths> m_open;
    Found m_found;
};

} // namespace

int searchThreadCount(int allowedCpus)
{
    return std::max(1, allowedCpus);
}

int allowedCpuCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return 0;
    return CPU_COUNT(&set);
}

std::optional<Components> nearestPassingColor(Components own, std::span<const Requirement> requirements,
                                              std::span<const Sight> readers, int threads, const std::stop_token& stop,
                                              std::span<const int> levels)
{
    const bool ownPasses = std::all_of(requirements.begin(), requirements.end(), [&](const Requirement& req) {
        return std::all_of(readers.begin(), readers.end(), [&](Sight reader) { return req.reachedBy(own, reader); });
    });
    if (ownPasses)
        return own;

    const Grid grid(levels);
    Search search{grid, {}, labFromSrgb(own)};
    for (const Requirement& requirement : requirements) {
        for (Sight reader : readers) {
            Check check{requirement, visionMatrix(reader), reader.vision() == Vision::Normal};
            check.againstLuminance = checkLuminance(check, linearFromComponents(requirement.against),
                                                    encodedFromComponents(requirement.against));
            search.checks.push_back(check);
        }
    }

    const int blocksPerAxis = (grid.size() + blockSide - 1) / blockSide;
    const int blockCount = blocksPerAxis * blocksPerAxis * blocksPerAxis;
    std::vector<std::pair<double, Box>> blocks(static_cast<std::size_t>(blockCount));
    std::atomic<int> nextBlock{0};
    onThreads(threads, [&] {
        for (int i = nextBlock.fetch_add(1); i < blockCount && !stop.stop_requested(); i = nextBlock.fetch_add(1)) {
            Box box;
            const std::array<int, 3> index{i / (blocksPerAxis * blocksPerAxis), i / blocksPerAxis % blocksPerAxis,
                                           i % blocksPerAxis};
            for (std::size_t axis = 0; axis < 3; ++axis) {
                box.lo[axis] = index[axis] * blockSide;
                box.hi[axis] = std::min(box.lo[axis] + blockSide, grid.size()) - 1;
            }
            blocks[static_cast<std::size_t>(i)] = {search.roughBound(box), box};
        }
    });
    if (stop.stop_requested())
        return std::nullopt;
    std::sort(blocks.begin(), blocks.end(), [](const auto& x, const auto& y) { return x.first < y.first; });

    std::atomic<std::size_t> nextSearch{0};
    std::vector<Found> founds;
    std::mutex foundsMutex;
    onThreads(threads, [&] {
        Walker walker(search);
        for (std::size_t i = nextSearch.fetch_add(1); i < blocks.size() && !stop.stop_requested();
             i = nextSearch.fetch_add(1)) {
            // Bounds rise from here on, and the best distance only falls.
            if (blocks[i].first > search.best())
                break;
            walker.walkBlock(blocks[i].second);
        }
        const std::lock_guard lock(foundsMutex);
        founds.push_back(walker.found());
    });
    if (stop.stop_requested())
        return std::nullopt;

    Found best;
    for (const Found& f : founds)
        if (best.beatenBy(f.distance, f.key))
            best = f;
    if (best.key == std::numeric_limits<int>::max())
        return std::nullopt;
    return Components{best.key >> 16, best.key >> 8 & 0xFF, best.key & 0xFF};
}

} // namespace colour
