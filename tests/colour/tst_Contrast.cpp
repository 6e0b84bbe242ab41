#include "colour/Contrast.h"

#include "colour/CssColor.h"

#include <QTest>

using namespace colour;

class tst_Contrast : public QObject
{
    Q_OBJECT
private slots:
    void ratioAndVerdict_data();
    void ratioAndVerdict();
    void verdictCutsNeverRounds_data();
    void verdictCutsNeverRounds();
};

void tst_Contrast::ratioAndVerdict_data()
{
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("verdict");
    // Ratios worked out from the luminance rule by hand, to four places.
    QTest::newRow("black on white") << "#000000"
                                    << "#FFFFFF" << 21.0 << "21.0:1, passes AA, passes AAA";
    QTest::newRow("white on black: order free") << "#FFFFFF"
                                                << "#000000" << 21.0 << "21.0:1, passes AA, passes AAA";
    QTest::newRow("same colour") << "#FFFFFF"
                                 << "#FFFFFF" << 1.0 << "1.0:1, fails AA";
    QTest::newRow("just below 4.5 reads 4.4") << "#777777"
                                              << "#FFFFFF" << 4.4781 << "4.4:1, fails AA";
    QTest::newRow("shows 4.5 and above it") << "#767676"
                                            << "#FFFFFF" << 4.5422 << "4.5:1, passes AA, fails AAA";
    QTest::newRow("just above 7") << "#595959"
                                  << "#FFFFFF" << 7.0047 << "7.0:1, passes AA, passes AAA";
    QTest::newRow("default text") << "#000000"
                                  << "#C0C0C0" << 11.5423 << "11.5:1, passes AA, passes AAA";
    QTest::newRow("default link") << "#0000EE"
                                  << "#C0C0C0" << 5.1652 << "5.1:1, passes AA, fails AAA";
    QTest::newRow("default visited") << "#551A8B"
                                     << "#C0C0C0" << 6.0531 << "6.0:1, passes AA, fails AAA";
    QTest::newRow("default active") << "#EE0000"
                                    << "#C0C0C0" << 2.4900 << "2.4:1, fails AA";
    // One channel alone shows its weight.
    QTest::newRow("green weight") << "#00FF00"
                                  << "#000000" << 15.3040 << "15.3:1, passes AA, passes AAA";
    QTest::newRow("red weight") << "#FF0000"
                                << "#000000" << 5.2520 << "5.2:1, passes AA, fails AAA";
    QTest::newRow("blue weight") << "#0000FF"
                                 << "#000000" << 2.4440 << "2.4:1, fails AA";
}

void tst_Contrast::ratioAndVerdict()
{
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(double, ratio);
    QFETCH(QString, verdict);
    const double got = contrastRatio(*parseCssColor(foreground), *parseCssColor(background));
    QVERIFY2(qAbs(got - ratio) < 0.0001, qPrintable(QString::number(got, 'f', 6)));
    QCOMPARE(contrastVerdict(got), verdict);
}

void tst_Contrast::verdictCutsNeverRounds_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("a hair under AA") << 4.4999999999 << "4.4:1, fails AA";
    QTest::newRow("AA exactly") << 4.5 << "4.5:1, passes AA, fails AAA";
    QTest::newRow("a hair under AAA") << 6.9999999999 << "6.9:1, passes AA, fails AAA";
    QTest::newRow("AAA exactly") << 7.0 << "7.0:1, passes AA, passes AAA";
    QTest::newRow("nine hundredths up") << 3.09 << "3.0:1, fails AA";
}

void tst_Contrast::verdictCutsNeverRounds()
{
    QFETCH(double, ratio);
    QFETCH(QString, verdict);
    QCOMPARE(contrastVerdict(ratio), verdict);
}

QTEST_APPLESS_MAIN(tst_Contrast)
#include "tst_Contrast.moc"
