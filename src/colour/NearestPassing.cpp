#include "NearestPassing.h"

#include "colour/ColorDifference.h"
#include "colour/LinearLight.h"

#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace colour {

namespace {

// The colour cube is searched in blocks of 8 x 8 x 8. Each block gets a lower bound of the distance of its colours
// and a verdict on whether any of them (or all) can pass; blocks are then searched nearest bound first, and a
// block whose bound exceeds the best distance found so far is never opened. A requested stop is looked at before
// each block.
constexpr int blockSide = 8;
constexpr int blocksPerAxis = 256 / blockSide;
constexpr int blockCount = blocksPerAxis * blocksPerAxis * blocksPerAxis;

// Widening of every bound beyond what rounding in the conversions could move a value.
constexpr double margin = 1e-9;

using LinearTable = std::array<double, 256>;

struct Block
{
    double bound = 0.0;
    int origin = 0;
    bool mayPass = false;
    bool allPass = false;
};

struct Found
{
    double distance = std::numeric_limits<double>::infinity();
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

// The seen luminances of a block's colours lie between these two: each row of the matrix is linear in the linear
// inputs, so channel by channel its extremes over the block are at the block's corners; clamping keeps order, and
// the luminance weighs the rows with positive weights.
std::array<double, 2> seenLuminanceRange(const VisionMatrix& m, const LinearTable& lin, Components lo, Components hi)
{
    const std::array<int, 3> los{lo.red, lo.green, lo.blue};
    const std::array<int, 3> his{hi.red, hi.green, hi.blue};
    std::array<double, 3> low{};
    std::array<double, 3> high{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t i = 0; i < 3; ++i) {
            const double k = m[row][i];
            const double a = k * lin[static_cast<std::size_t>(los[i])];
            const double b = k * lin[static_cast<std::size_t>(his[i])];
            low[row] += std::min(a, b);
            high[row] += std::max(a, b);
        }
        low[row] = std::clamp(low[row] - margin, 0.0, 1.0);
        high[row] = std::clamp(high[row] + margin, 0.0, 1.0);
    }
    return {relativeLuminance(LinearRgb{low[0], low[1], low[2]}) - margin,
            relativeLuminance(LinearRgb{high[0], high[1], high[2]}) + margin};
}

double lightnessWeight(double lightnessMean)
{
    const double off2 = (lightnessMean - 50.0) * (lightnessMean - 50.0);
    return 1.0 + 0.015 * off2 / std::sqrt(20.0 + off2);
}

double pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

double distanceToRange(double x, double lo, double hi)
{
    return std::max({0.0, lo - x, x - hi});
}

// A lower bound of CIEDE2000 from `own` to any colour of a Lab box. The chroma and hue terms with the rotation
// term form x^2 + y^2 + RT x y >= (1 - |RT| / 2)(x^2 + y^2), and x^2 + y^2 is at least the a'b' distance (no less
// than the ab distance) over the largest chroma weight, which is never below the hue weight.
double boundToBox(const Lab& own, double ownChroma, const std::array<Lab, 2>& box)
{
    const double deltaL = distanceToRange(own.lightness, box[0].lightness, box[1].lightness);
    const double sl = std::max(lightnessWeight((own.lightness + box[0].lightness) / 2.0),
                               lightnessWeight((own.lightness + box[1].lightness) / 2.0));
    const double deltaA = distanceToRange(own.a, box[0].a, box[1].a);
    const double deltaB = distanceToRange(own.b, box[0].b, box[1].b);

    const double chromaMin =
        std::hypot(distanceToRange(0.0, box[0].a, box[1].a), distanceToRange(0.0, box[0].b, box[1].b));
    const double chromaMax =
        std::hypot(std::max(std::abs(box[0].a), std::abs(box[1].a)), std::max(std::abs(box[0].b), std::abs(box[1].b)));
    const double pow25To7 = pow7(25.0);
    const double meanMin7 = pow7((ownChroma + chromaMin) / 2.0);
    const double gMax = 0.5 * (1.0 - std::sqrt(meanMin7 / (meanMin7 + pow25To7)));
    const double primeMeanMax = (std::hypot((1.0 + gMax) * own.a, own.b) + (1.0 + gMax) * chromaMax) / 2.0;
    const double sc = 1.0 + 0.045 * primeMeanMax;
    const double primeMean7 = pow7(primeMeanMax);
    const double rtMax = 2.0 * std::sqrt(primeMean7 / (primeMean7 + pow25To7)) * std::sin(std::numbers::pi / 3.0);

    const double l = deltaL / sl;
    const double chromaHue2 = (1.0 - rtMax / 2.0) * (deltaA * deltaA + deltaB * deltaB) / (sc * sc);
    return std::sqrt(l * l + chromaHue2) - margin;
}

// The Lab box of a block: lightness and X, Y, Z each rise with every linear channel, so the corners bound the f
// values, and a and b are differences of them.
std::array<Lab, 2> labBox(const LinearTable& lin, Components lo, Components hi)
{
    const auto f = [&lin](Components c) {
        const Lab lab = labFromLinearSrgb(lin[static_cast<std::size_t>(c.red)], lin[static_cast<std::size_t>(c.green)],
                                          lin[static_cast<std::size_t>(c.blue)]);
        const double fy = (lab.lightness + 16.0) / 116.0;
        return std::array<double, 3>{fy + lab.a / 500.0, fy, fy - lab.b / 200.0};
    };
    const std::array<double, 3> fLo = f(lo);
    const std::array<double, 3> fHi = f(hi);
    const Lab low{116.0 * fLo[1] - 16.0 - margin, 500.0 * (fLo[0] - fHi[1]) - margin,
                  200.0 * (fLo[1] - fHi[2]) - margin};
    const Lab high{116.0 * fHi[1] - 16.0 + margin, 500.0 * (fHi[0] - fLo[1]) + margin,
                   200.0 * (fHi[1] - fLo[2]) + margin};
    return {low, high};
}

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

std::optional<Components> nearestPassingColor(Components own, Components background, const ContrastGoal& goal,
                                              int threads, const std::stop_token& stop)
{
    const double backgroundLuminance = seenLuminance(background, goal.vision);
    const auto passes = [&](Components c) {
        return goal.reachedAt(seenLuminance(c, goal.vision), backgroundLuminance);
    };
    if (passes(own))
        return own;

    LinearTable lin{};
    for (std::size_t i = 0; i < lin.size(); ++i)
        lin[i] = linearFromComponent(static_cast<int>(i));
    const VisionMatrix matrix = visionMatrix(goal.vision);
    const Lab ownLab = labFromSrgb(own);
    const double ownChroma = std::hypot(ownLab.a, ownLab.b);

    std::vector<Block> blocks(blockCount);
    std::atomic<int> nextBlock{0};
    onThreads(threads, [&] {
        for (int i = nextBlock.fetch_add(1); i < blockCount && !stop.stop_requested(); i = nextBlock.fetch_add(1)) {
            const int r = (i / (blocksPerAxis * blocksPerAxis)) * blockSide;
            const int g = (i / blocksPerAxis % blocksPerAxis) * blockSide;
            const int b = (i % blocksPerAxis) * blockSide;
            const Components lo{r, g, b};
            const Components hi{r + blockSide - 1, g + blockSide - 1, b + blockSide - 1};
            const std::array<double, 2> seen = seenLuminanceRange(matrix, lin, lo, hi);
            // The ratio falls towards the background's luminance from either side, so over the block it is
            // largest at one of the two extremes, and it is smallest at the other when both are on one side.
            const bool loPasses = goal.reachedAt(seen[0], backgroundLuminance);
            const bool hiPasses = goal.reachedAt(seen[1], backgroundLuminance);
            Block& block = blocks[static_cast<std::size_t>(i)];
            block.origin = rrggbb(r, g, b);
            block.mayPass = loPasses || hiPasses;
            block.allPass =
                loPasses && hiPasses && (seen[0] >= backgroundLuminance) == (seen[1] >= backgroundLuminance);
            if (block.mayPass)
                block.bound = boundToBox(ownLab, ownChroma, labBox(lin, lo, hi));
        }
    });
    if (stop.stop_requested())
        return std::nullopt;

    std::erase_if(blocks, [](const Block& b) { return !b.mayPass; });
    std::sort(blocks.begin(), blocks.end(), [](const Block& x, const Block& y) { return x.bound < y.bound; });

    std::atomic<double> bestDistance{std::numeric_limits<double>::infinity()};
    std::atomic<std::size_t> nextSearch{0};
    std::vector<Found> founds;
    std::mutex foundsMutex;
    onThreads(threads, [&] {
        Found found;
        for (std::size_t i = nextSearch.fetch_add(1); i < blocks.size() && !stop.stop_requested();
             i = nextSearch.fetch_add(1)) {
            const Block& block = blocks[i];
            // Bounds rise from here on, and the best distance only falls.
            if (block.bound > bestDistance.load(std::memory_order_relaxed))
                break;
            const int r0 = block.origin >> 16;
            const int g0 = block.origin >> 8 & 0xFF;
            const int b0 = block.origin & 0xFF;
            for (int r = r0; r < r0 + blockSide; ++r) {
                for (int g = g0; g < g0 + blockSide; ++g) {
                    for (int b = b0; b < b0 + blockSide; ++b) {
                        const double d = deltaE2000(ownLab, labFromLinearSrgb(lin[static_cast<std::size_t>(r)],
                                                                              lin[static_cast<std::size_t>(g)],
                                                                              lin[static_cast<std::size_t>(b)]));
                        const int key = rrggbb(r, g, b);
                        if (d > bestDistance.load(std::memory_order_relaxed) || !found.beatenBy(d, key))
                            continue;
                        if (!block.allPass && !passes({r, g, b}))
                            continue;
                        found = {d, key};
                        lowerTo(bestDistance, d);
                    }
                }
            }
        }
        const std::lock_guard lock(foundsMutex);
        founds.push_back(found);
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
