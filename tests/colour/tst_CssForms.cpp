#include "colour/CssColor.h"
#include "colour/CssForms.h"

#include <QMutex>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace colour;

Q_DECLARE_METATYPE(colour::Components)

// The brute-force read-back takes every colour, or every Nth one where the build says so (the sanitizer build).
#ifndef HUEBENCH_ROUND_TRIP_STEP
#define HUEBENCH_ROUND_TRIP_STEP 1
#endif

class tst_CssForms : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void rounding_data();
    void rounding();
    void greysHaveHueZero();
    void everyColorReadsBackFromEveryForm();
};

void tst_CssForms::texts_data()
{
    QTest::addColumn<Components>("color");
    QTest::addColumn<QStringList>("texts");
    // The hsl() figures are worked by hand as exact fractions of the components (hue 60 (g - b) / (max - min)
    // and so on), then rounded half away from zero. The oklch() figures are colorjs.io 0.7.1's
    // new Color(hex).to("oklch") to eight places, rounded the same way by hand.
    const auto row = [](const char* hex, Components color, const char* rgb, const char* hsl, const char* oklch) {
        QTest::newRow(hex) << color
                           << QStringList{QString::fromLatin1(hex), QString::fromLatin1(rgb), QString::fromLatin1(hsl),
                                          QString::fromLatin1(oklch)};
    };
    // The worked example of the menu's texts.
    row("#2E8B57", {0x2E, 0x8B, 0x57}, "rgb(46 139 87)", "hsl(146.5 50.3% 36.3%)", "oklch(56.85% 0.11871 154.95)");
    row("#FF0000", {255, 0, 0}, "rgb(255 0 0)", "hsl(0 100% 50%)", "oklch(62.8% 0.25768 29.23)");
    row("#00FF00", {0, 255, 0}, "rgb(0 255 0)", "hsl(120 100% 50%)", "oklch(86.64% 0.29483 142.5)");
    row("#0000FF", {0, 0, 255}, "rgb(0 0 255)", "hsl(240 100% 50%)", "oklch(45.2% 0.31321 264.05)");
    row("#FFFF00", {255, 255, 0}, "rgb(255 255 0)", "hsl(60 100% 50%)", "oklch(96.8% 0.21101 109.77)");
    row("#010000", {1, 0, 0}, "rgb(1 0 0)", "hsl(0 100% 0.2%)", "oklch(4.22% 0.01732 29.23)");
    row("#010203", {1, 2, 3}, "rgb(1 2 3)", "hsl(210 50% 0.8%)", "oklch(8.23% 0.00804 240.75)");
    // Hue 356.25 exactly: half away from zero is 356.3 where half to even (and printf) give 356.2.
    row("#100001", {0x10, 0, 1}, "rgb(16 0 1)", "hsl(356.3 100% 3.1%)", "oklch(10.95% 0.04396 19.79)");
    // Saturation 2 / 160 = 1.25% exactly.
    row("#51504F", {0x51, 0x50, 0x4F}, "rgb(81 80 79)", "hsl(30 1.3% 31.4%)", "oklch(43.19% 0.0021 67.77)");
    // Oklch hue 359.99916: rounded it is 360, written 0.
    row("#300115", {0x30, 0x01, 0x15}, "rgb(48 1 21)", "hsl(334.5 95.9% 9.6%)", "oklch(20.21% 0.07918 0)");
    row("#7654CD", {0x76, 0x54, 0xCD}, "rgb(118 84 205)", "hsl(256.9 54.8% 56.7%)", "oklch(54.43% 0.17915 292.37)");
    row("#FEDCBA", {0xFE, 0xDC, 0xBA}, "rgb(254 220 186)", "hsl(30 97.1% 86.3%)", "oklch(91.44% 0.05857 66.98)");
    row("#FFFFFF", {255, 255, 255}, "rgb(255 255 255)", "hsl(0 0% 100%)", "oklch(100% 0 0)");
    row("#000000", {0, 0, 0}, "rgb(0 0 0)", "hsl(0 0% 0%)", "oklch(0% 0 0)");
    row("#808080", {128, 128, 128}, "rgb(128 128 128)", "hsl(0 0% 50.2%)", "oklch(59.99% 0 0)");
}

void tst_CssForms::texts()
{
    QFETCH(Components, color);
    QFETCH(QStringList, texts);
    QCOMPARE(cssFormTexts(color), texts);
}

void tst_CssForms::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    // Worked by hand. 0.125, 2.5 and 0.03125 are exact in binary, so they are true halves.
    QTest::newRow("rounds up") << 146.4516 << 1 << "146.5";
    QTest::newRow("half of a hundredth, up") << 0.125 << 2 << "0.13";
    QTest::newRow("negative half, away from zero") << -0.125 << 2 << "-0.13";
    QTest::newRow("half, no decimals") << 2.5 << 0 << "3";
    QTest::newRow("leading zeros kept") << 0.03125 << 4 << "0.0313";
    QTest::newRow("trailing zeros dropped") << 12.30 << 2 << "12.3";
    QTest::newRow("point dropped") << 99.999 << 2 << "100";
    QTest::newRow("no -0") << -0.04 << 1 << "0";
    QTest::newRow("negative zero itself") << -0.0 << 3 << "0";
    QTest::newRow("small negative kept") << -0.06 << 1 << "-0.1";
    QTest::newRow("zero") << 0.0000049 << 5 << "0";
}

void tst_CssForms::rounding()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(roundedDecimalText(value, decimals), text);
}

void tst_CssForms::greysHaveHueZero()
{
    // A grey's a and b are rounding noise, whose angle would be any hue at all.
    for (int level = 0; level < 256; ++level) {
        const Components grey{level, level, level};
        const QString oklch = cssOklchText(grey);
        QVERIFY2(oklch.endsWith(QLatin1String(" 0 0)")), qPrintable(oklch));
        const QString hsl = cssHslText(grey);
        QVERIFY2(hsl.startsWith(QLatin1String("hsl(0 0% ")), qPrintable(hsl));
    }
}

void tst_CssForms::everyColorReadsBackFromEveryForm()
{
    // GIVEN every colour (each red level is one task for the next free core)
    constexpr int step = HUEBENCH_ROUND_TRIP_STEP;
    std::atomic<int> nextRed{0};
    std::atomic<long> failures{0};
    QMutex firstLock;
    QStringList first;
    const auto work = [&] {
        for (int red = nextRed++; red < 256; red = nextRed++) {
            for (int rest = red % step; rest < 65536; rest += step) {
                const Components color{red, rest >> 8, rest & 255};
                // WHEN each of its texts is read back THEN it is the same colour
                for (const QString& text : cssFormTexts(color)) {
                    if (parseCssColor(text) == color)
                        continue;
                    ++failures;
                    const QMutexLocker locker(&firstLock);
                    if (first.size() < 10)
                        first.append(text);
                }
            }
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < cores; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
    QVERIFY2(failures == 0, qPrintable(QString::number(failures) + u' ' + first.join(QLatin1String(", "))));
}

QTEST_APPLESS_MAIN(tst_CssForms)
#include "tst_CssForms.moc"
