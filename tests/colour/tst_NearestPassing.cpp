#include "colour/NearestPassing.h"

#include "colour/ColorDifference.h"
#include "colour/Contrast.h"
#include "colour/LinearLight.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include <sched.h>

using namespace colour;

Q_DECLARE_METATYPE(colour::Components)
Q_DECLARE_METATYPE(colour::Vision)
Q_DECLARE_METATYPE(std::optional<colour::Components>)

namespace colour {
char* toString(const std::optional<Components>& c)
{
    if (!c)
        return QTest::toString(QStringLiteral("nothing"));
    return QTest::toString(QStringLiteral("#") + hexText(*c));
}
} // namespace colour

namespace {

Components rgb(int rrggbb)
{
    return {rrggbb >> 16, rrggbb >> 8 & 0xFF, rrggbb & 0xFF};
}

// The luminance the reader sees, written out: the matrix's rows on the linear components, each clamped to 0..1,
// weighed as relative luminance is.
double seenLuminanceOf(const std::array<double, 256>& linear, Components c, Vision vision)
{
    const std::array<double, 3> in{linear[static_cast<std::size_t>(c.red)], linear[static_cast<std::size_t>(c.green)],
                                   linear[static_cast<std::size_t>(c.blue)]};
    const VisionMatrix m = visionMatrix(vision);
    const std::array<double, 3> weights{0.2126, 0.7152, 0.0722};
    double luminance = 0.0;
    for (std::size_t row = 0; row < 3; ++row) {
        const double seen = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
        luminance += weights[row] * std::clamp(seen, 0.0, 1.0);
    }
    return luminance;
}

// The rule itself, colour by colour over the whole cube (Lab of a linear table, as labFromSrgb converts), spread
// over the cores. Each thread takes rising keys and keeps the first of equal distances; the merge keeps the lowest
// key of the best distance.
std::optional<Components> fullScan(Components own, Components background, Vision vision, double minimumRatio)
{
    const Lab ownLab = labFromSrgb(own);
    std::array<double, 256> linear{};
    for (int i = 0; i < 256; ++i)
        linear[static_cast<std::size_t>(i)] = linearFromComponent(i);
    const double backgroundLuminance = seenLuminanceOf(linear, background, vision);
    const auto passes = [&](Components c) {
        const double l = seenLuminanceOf(linear, c, vision);
        return (std::max(l, backgroundLuminance) + 0.05) / (std::min(l, backgroundLuminance) + 0.05) >= minimumRatio;
    };
    const int threadCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    struct Best
    {
        double distance = std::numeric_limits<double>::infinity();
        int key = -1;
    };
    std::vector<Best> bests(static_cast<std::size_t>(threadCount));
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            Best& best = bests[static_cast<std::size_t>(t)];
            for (int key = t; key < 1 << 24; key += threadCount) {
                const Components c = rgb(key);
                const double d = deltaE2000(ownLab, labFromLinearSrgb(linear[static_cast<std::size_t>(c.red)],
                                                                      linear[static_cast<std::size_t>(c.green)],
                                                                      linear[static_cast<std::size_t>(c.blue)]));
                if (d < best.distance && passes(c))
                    best = {d, key};
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    const Best best = *std::min_element(bests.begin(), bests.end(), [](const Best& x, const Best& y) {
        return x.distance < y.distance || (x.distance == y.distance && x.key < y.key);
    });
    if (best.key < 0)
        return std::nullopt;
    return rgb(best.key);
}

// The CPUs the kernel says the process may run on, counted from its "Cpus_allowed_list: 0-3,8" line.
int cpusAllowedByTheKernel()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("Cpus_allowed_list:"))
            continue;
        int count = 0;
        for (const QByteArray& range : line.mid(line.indexOf(':') + 1).trimmed().split(',')) {
            const QList<QByteArray> ends = range.split('-');
            count += ends.size() == 1 ? 1 : ends[1].toInt() - ends[0].toInt() + 1;
        }
        return count;
    }
    qFatal("no Cpus_allowed_list in /proc/self/status");
}

} // namespace

class tst_NearestPassing : public QObject
{
    Q_OBJECT
private slots:
    void nearest_data();
    void nearest();
    void searchAgreesWithAFullScan_data();
    void searchAgreesWithAFullScan();
    void aRequestedStopEndsTheSearch();
    void oneThreadAPermittedCpu_data();
    void oneThreadAPermittedCpu();
    void permittedCpusAreTheAffinity();
};

void tst_NearestPassing::nearest_data()
{
    QTest::addColumn<Components>("own");
    QTest::addColumn<Components>("background");
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<double>("minimumRatio");
    QTest::addColumn<std::optional<Components>>("nearest");
    // A full scan in node, with Lab and CIEDE2000 written out in JavaScript and checked against colorjs.io 0.7.1
    // on random colours, and the ratio taken from the seen luminance before rounding: the luminance weights on
    // the matrix's rows, each clamped to 0..1. The next nearest passing colour is at least 0.006 farther.
    QTest::newRow("#EE0000 on #C0C0C0, protanopia")
        << rgb(0xEE0000) << rgb(0xC0C0C0) << Vision::Protanopia << 4.5 << std::optional(rgb(0xD70200));
    QTest::newRow("#0000EE on #C0C0C0, deuteranopia")
        << rgb(0x0000EE) << rgb(0xC0C0C0) << Vision::Deuteranopia << 4.5 << std::optional(rgb(0x0105E0));
    QTest::newRow("#0000EE on #C0C0C0, tritanopia")
        << rgb(0x0000EE) << rgb(0xC0C0C0) << Vision::Tritanopia << 4.5 << std::optional(rgb(0x2707CD));
    QTest::newRow("#2E8B57 on white, tritanopia")
        << rgb(0x2E8B57) << rgb(0xFFFFFF) << Vision::Tritanopia << 4.5 << std::optional(rgb(0x2E8754));
    QTest::newRow("#777777 on white, normal")
        << rgb(0x777777) << rgb(0xFFFFFF) << Vision::Normal << 4.5 << std::optional(rgb(0x767676));
    QTest::newRow("#551A8B on black, achromatopsia")
        << rgb(0x551A8B) << rgb(0x000000) << Vision::Achromatopsia << 4.5 << std::optional(rgb(0x9456D0));
    QTest::newRow("#FFFF00 on #777777, where only dark colours pass")
        << rgb(0xFFFF00) << rgb(0x777777) << Vision::Normal << 4.5 << std::optional(rgb(0x090700));
    // By hand: only black on white reaches 21:1, black on white passes as it is (white and black are seen
    // unchanged), and no pair reaches more than 21:1.
    QTest::newRow("#FF0000 on white at 21:1, black alone")
        << rgb(0xFF0000) << rgb(0xFFFFFF) << Vision::Normal << 21.0 << std::optional(rgb(0x000000));
    // Achromatopsia keeps the luminance: #0077DB's grey has the colour's own 4.505:1 on white (by hand: 0.7152 x
    // 0.184475 + 0.0722 x 0.708376 = 0.183082, and 1.05 / 0.233082), though the grey rounded to #777777 reads
    // 4.478:1.
    QTest::newRow("#0077DB on white, achromatopsia, passes as it is")
        << rgb(0x0077DB) << rgb(0xFFFFFF) << Vision::Achromatopsia << 4.5 << std::optional(rgb(0x0077DB));
    QTest::newRow("black on white passes as it is")
        << rgb(0x000000) << rgb(0xFFFFFF) << Vision::Deuteranopia << 4.5 << std::optional(rgb(0x000000));
    QTest::newRow("nothing reaches 21.5:1")
        << rgb(0x808080) << rgb(0xFFFFFF) << Vision::Normal << 21.5 << std::optional<Components>();
}

void tst_NearestPassing::nearest()
{
    QFETCH(Components, own);
    QFETCH(Components, background);
    QFETCH(Vision, vision);
    QFETCH(double, minimumRatio);
    QFETCH(std::optional<Components>, nearest);
    QCOMPARE(nearestPassingColor(own, background, {vision, minimumRatio}, searchThreadCount(allowedCpuCount())),
             nearest);
    QCOMPARE(nearestPassingColor(own, background, {vision, minimumRatio}, 1), nearest);
}

void tst_NearestPassing::searchAgreesWithAFullScan_data()
{
    QTest::addColumn<Components>("own");
    QTest::addColumn<Components>("background");
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<double>("minimumRatio");
    QTest::newRow("#5B6EBB on #C6ABFC, tritanopia, 7:1") << rgb(0x5B6EBB) << rgb(0xC6ABFC) << Vision::Tritanopia << 7.0;
    // Blue below 0 before the clamp for much of the cube.
    QTest::newRow("#EE0000 on #C0C0C0, protanopia, 7:1") << rgb(0xEE0000) << rgb(0xC0C0C0) << Vision::Protanopia << 7.0;
    QTest::newRow("#C0C000 on #303030, deuteranopia, 7:1")
        << rgb(0xC0C000) << rgb(0x303030) << Vision::Deuteranopia << 7.0;
    QTest::newRow("#3366CC on white, achromatopsia, 7:1")
        << rgb(0x3366CC) << rgb(0xFFFFFF) << Vision::Achromatopsia << 7.0;
    QTest::newRow("#808080 on #777777, normal, 3:1") << rgb(0x808080) << rgb(0x777777) << Vision::Normal << 3.0;
}

void tst_NearestPassing::searchAgreesWithAFullScan()
{
    QFETCH(Components, own);
    QFETCH(Components, background);
    QFETCH(Vision, vision);
    QFETCH(double, minimumRatio);
    const std::optional<Components> scanned = fullScan(own, background, vision, minimumRatio);
    QVERIFY(scanned.has_value());
    QCOMPARE(nearestPassingColor(own, background, {vision, minimumRatio}, searchThreadCount(allowedCpuCount())),
             scanned);
}

void tst_NearestPassing::aRequestedStopEndsTheSearch()
{
    // A colour that has a nearest passing colour (#D70200 in the table above) gives nothing once a stop is asked,
    // on one thread and on several.
    std::stop_source stop;
    stop.request_stop();
    const ContrastGoal goal{Vision::Protanopia, 4.5};
    QCOMPARE(nearestPassingColor(rgb(0xEE0000), rgb(0xC0C0C0), goal, 1, stop.get_token()), std::nullopt);
    QCOMPARE(nearestPassingColor(rgb(0xEE0000), rgb(0xC0C0C0), goal, 4, stop.get_token()), std::nullopt);
    // A colour that passes as it is needs no search.
    QCOMPARE(nearestPassingColor(rgb(0x000000), rgb(0xC0C0C0), goal, 1, stop.get_token()), rgb(0x000000));
}

void tst_NearestPassing::oneThreadAPermittedCpu_data()
{
    QTest::addColumn<int>("allowedCpus");
    QTest::addColumn<int>("threads");
    QTest::newRow("the mask unread") << 0 << 1;
    QTest::newRow("one CPU") << 1 << 1;
    QTest::newRow("two CPUs") << 2 << 2;
    QTest::newRow("fifteen CPUs") << 15 << 15;
}

void tst_NearestPassing::oneThreadAPermittedCpu()
{
    QFETCH(int, allowedCpus);
    QFETCH(int, threads);
    QCOMPARE(searchThreadCount(allowedCpus), threads);
}

void tst_NearestPassing::permittedCpusAreTheAffinity()
{
    // As the process was started (under taskset -c 0 too), then pinned to the first CPU it may use, as taskset
    // pins it; the kernel's own count is the reference.
    QCOMPARE(allowedCpuCount(), cpusAllowedByTheKernel());
    cpu_set_t before;
    QCOMPARE(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);
    const int pinned = allowedCpuCount();
    const int pinnedByTheKernel = cpusAllowedByTheKernel();
    QCOMPARE(sched_setaffinity(0, sizeof before, &before), 0);
    QCOMPARE(pinned, 1);
    QCOMPARE(pinnedByTheKernel, 1);
}

QTEST_APPLESS_MAIN(tst_NearestPassing)
#include "tst_NearestPassing.moc"
