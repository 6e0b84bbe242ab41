#include "colour/NearestPassing.h"

#include "support/PlainSearch.h"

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
using plain::everyNth;
using plain::everyone;
using plain::plainSearch;

Q_DECLARE_METATYPE(colour::Components)
Q_DECLARE_METATYPE(colour::Vision)
Q_DECLARE_METATYPE(std::optional<colour::Components>)
Q_DECLARE_METATYPE(colour::Requirement)
Q_DECLARE_METATYPE(QList<colour::Requirement>)
Q_DECLARE_METATYPE(colour::Sight)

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

// The nearest colour that reaches a WCAG ratio on the background for one reader.
std::optional<Components> nearestForOne(Components own, Components background, Sight reader, double minimumRatio,
                                        int threads, const std::stop_token& stop = {})
{
    const Requirement requirement{background, Measure::WcagRatio, minimumRatio};
    return nearestPassingColor(own, {&requirement, 1}, {&reader, 1}, threads, stop);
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
    void searchAgreesOnAGrid_data();
    void searchAgreesOnAGrid();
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
    QCOMPARE(nearestForOne(own, background, vision, minimumRatio, searchThreadCount(allowedCpuCount())), nearest);
    QCOMPARE(nearestForOne(own, background, vision, minimumRatio, 1), nearest);
}

void tst_NearestPassing::searchAgreesWithAFullScan_data()
{
    QTest::addColumn<Components>("own");
    QTest::addColumn<QList<Requirement>>("requirements");
    QTest::addColumn<QList<Sight>>("readers");
    const auto ratio = [](Components against, double minimum) {
        return Requirement{against, Measure::WcagRatio, minimum};
    };
    const Components lightGrey = rgb(0xC0C0C0);
    QTest::newRow("#5B6EBB on #C6ABFC, tritanopia, 7:1")
        << rgb(0x5B6EBB) << QList{ratio(rgb(0xC6ABFC), 7.0)} << QList{Sight(Vision::Tritanopia)};
    // Blue below 0 before the clamp for much of the cube.
    QTest::newRow("#EE0000 on #C0C0C0, protanopia, 7:1")
        << rgb(0xEE0000) << QList{ratio(lightGrey, 7.0)} << QList{Sight(Vision::Protanopia)};
    QTest::newRow("#C0C000 on #303030, deuteranopia, 7:1")
        << rgb(0xC0C000) << QList{ratio(rgb(0x303030), 7.0)} << QList{Sight(Vision::Deuteranopia)};
    QTest::newRow("#3366CC on white, achromatopsia, 7:1")
        << rgb(0x3366CC) << QList{ratio(rgb(0xFFFFFF), 7.0)} << QList{Sight(Vision::Achromatopsia)};
    QTest::newRow("#808080 on #777777, normal, 3:1")
        << rgb(0x808080) << QList{ratio(rgb(0x777777), 3.0)} << QList{Sight()};
    // A link for every reader: AA on the background and 3:1 from black text.
    QTest::newRow("#0000EE on white and black text, all readers")
        << rgb(0x0000EE) << QList{targetRequirement(Target::WcagAA, rgb(0xFFFFFF)), linkFromTextRequirement(rgb(0))}
        << everyone();
    QTest::newRow("#2E8B57 on white, Lc 75, all readers")
        << rgb(0x2E8B57) << QList{targetRequirement(Target::ApcaLc75, rgb(0xFFFFFF))} << everyone();
}

void tst_NearestPassing::searchAgreesWithAFullScan()
{
    QFETCH(Components, own);
    QFETCH(QList<Requirement>, requirements);
    QFETCH(QList<Sight>, readers);
    const std::optional<Components> scanned = plainSearch(own, requirements, readers);
    QVERIFY(scanned.has_value());
    QVERIFY(scanned != own);
    QCOMPARE(nearestPassingColor(own, requirements, readers, searchThreadCount(allowedCpuCount())), scanned);
}

void tst_NearestPassing::searchAgreesOnAGrid_data()
{
    QTest::addColumn<Components>("own");
    QTest::addColumn<QList<Requirement>>("requirements");
    QTest::addColumn<QList<Sight>>("readers");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<bool>("found");
    const Components lightGrey = rgb(0xC0C0C0);
    const Components white = rgb(0xFFFFFF);
    const Components black = rgb(0);
    const QList<Sight> two{Sight(Vision::Deuteranopia, 30), Sight(Vision::Tritanopia)};
    QTest::newRow("link on white, AA and from black text, all readers, every 17th")
        << rgb(0x0000EE) << QList{targetRequirement(Target::WcagAA, white), linkFromTextRequirement(black)}
        << everyone() << everyNth(17) << true;
    QTest::newRow("#EE0000 on #C0C0C0, AAA, all readers, every 5th")
        << rgb(0xEE0000) << QList{targetRequirement(Target::WcagAAA, lightGrey)} << everyone() << everyNth(5) << true;
    QTest::newRow("#2E8B57 on white, AAA, protanomaly 50, every 5th")
        << rgb(0x2E8B57) << QList{targetRequirement(Target::WcagAAA, white)} << QList{Sight(Vision::Protanopia, 50)}
        << everyNth(5) << true;
    // 85 levels and 18: blocks cut short at the top.
    QTest::newRow("#551A8B on black, Lc 60, all readers, every 3rd from 1")
        << rgb(0x551A8B) << QList{targetRequirement(Target::ApcaLc60, black)} << everyone() << everyNth(3, 1) << true;
    QTest::newRow("#FFFF00 on black and white text, AA, all readers, every 15th")
        << rgb(0xFFFF00) << QList{targetRequirement(Target::WcagAA, black), linkFromTextRequirement(white)}
        << everyone() << everyNth(15) << true;
    // On #C0C0C0 a link that reaches AA is too dark to stand 3:1 from black text.
    QTest::newRow("link on #C0C0C0, AA and from black text, all readers, every 17th: none")
        << rgb(0x0000EE) << QList{targetRequirement(Target::WcagAA, lightGrey), linkFromTextRequirement(black)}
        << everyone() << everyNth(17) << false;
    QTest::newRow("#C0C000 on #303030, Lc 75, two readers, every 7th")
        << rgb(0xC0C000) << QList{targetRequirement(Target::ApcaLc75, rgb(0x303030))} << two << everyNth(7) << true;
    QTest::newRow("#0077DB on white, Lc 90 and AAA, two readers, every 5th")
        << rgb(0x0077DB) << QList{targetRequirement(Target::ApcaLc90, white), targetRequirement(Target::WcagAAA, white)}
        << two << everyNth(5) << true;
    // One block from black to white, both of whose ends reach 3:1 on the grey while its middle does not.
    QTest::newRow("#808080 on #777777, 3:1, normal, every 51st")
        << rgb(0x808080) << QList{Requirement{rgb(0x777777), Measure::WcagRatio, 3.0}} << QList{Sight()} << everyNth(51)
        << true;
    // Lc 90 asks for more than black or white reach on a mid grey.
    QTest::newRow("#777777 on #777777, Lc 90, all readers: none")
        << rgb(0x777777) << QList{targetRequirement(Target::ApcaLc90, rgb(0x777777))} << everyone() << everyNth(5)
        << false;
    QTest::newRow("#EE0000 on #C0C0C0, Lc 75, normal vision: none")
        << rgb(0xEE0000) << QList{targetRequirement(Target::ApcaLc75, lightGrey)} << QList{Sight()} << everyNth(17)
        << false;
}

void tst_NearestPassing::searchAgreesOnAGrid()
{
    QFETCH(Components, own);
    QFETCH(QList<Requirement>, requirements);
    QFETCH(QList<Sight>, readers);
    QFETCH(QList<int>, levels);
    QFETCH(bool, found);
    const std::optional<Components> scanned = plainSearch(own, requirements, readers, levels);
    QCOMPARE(scanned.has_value(), found);
    QVERIFY(scanned != own);
    QCOMPARE(nearestPassingColor(own, requirements, readers, searchThreadCount(allowedCpuCount()), {}, levels),
             scanned);
    QCOMPARE(nearestPassingColor(own, requirements, readers, 1, {}, levels), scanned);
}

void tst_NearestPassing::aRequestedStopEndsTheSearch()
{
    // A colour that has a nearest passing colour (#D70200 in the table above) gives nothing once a stop is asked,
    // on one thread and on several.
    std::stop_source stop;
    stop.request_stop();
    const Sight protanopia(Vision::Protanopia);
    QCOMPARE(nearestForOne(rgb(0xEE0000), rgb(0xC0C0C0), protanopia, 4.5, 1, stop.get_token()), std::nullopt);
    QCOMPARE(nearestForOne(rgb(0xEE0000), rgb(0xC0C0C0), protanopia, 4.5, 4, stop.get_token()), std::nullopt);
    // A colour that passes as it is needs no search.
    QCOMPARE(nearestForOne(rgb(0x000000), rgb(0xC0C0C0), protanopia, 4.5, 1, stop.get_token()), rgb(0x000000));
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
