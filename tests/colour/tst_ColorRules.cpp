#include "colour/ColorRules.h"

#include <QTest>

#include <algorithm>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

using namespace colour;

class tst_ColorRules : public QObject
{
    Q_OBJECT
private slots:
    void componentPairs_data();
    void componentPairs();
    void hexTextJoinsPairsRedGreenBlue();
    void sixDigitZeroFill_data();
    void sixDigitZeroFill();
    void paddedHex_data();
    void paddedHex();
    void paddedHexAgreesWithComponentPairsForEveryColor();
    void hexTextSplit_data();
    void hexTextSplit();
    void hexPairParse_data();
    void hexPairParse();
    void hexTextToComponents_data();
    void hexTextToComponents();
    void leadingNumberParse_data();
    void leadingNumberParse();
    void halfEvenRounding_data();
    void halfEvenRounding();
};

void tst_ColorRules::componentPairs_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<QString>("pair");
    QTest::newRow("0") << 0 << "00";
    QTest::newRow("9") << 9 << "09";
    QTest::newRow("10") << 10 << "0A";
    QTest::newRow("15") << 15 << "0F";
    QTest::newRow("16") << 16 << "10";
    QTest::newRow("171") << 171 << "AB";
    QTest::newRow("255") << 255 << "FF";
}

void tst_ColorRules::componentPairs()
{
    QFETCH(int, component);
    QFETCH(QString, pair);
    QCOMPARE(componentPair(component), pair);
    QCOMPARE(decimalText(component), QString::number(component));
}

void tst_ColorRules::hexTextJoinsPairsRedGreenBlue()
{
    QCOMPARE(hexText({255, 128, 0}), QStringLiteral("FF8000"));
    QCOMPARE(hexText({0, 10, 15}), QStringLiteral("000A0F"));
    QCOMPARE(hexText({1, 2, 3}), QStringLiteral("010203"));
    QCOMPARE(composeColor(1, 2, 3), ColorValue(0x030201));
    QCOMPARE(composeColor(255, 255, 255), ColorValue(0xFFFFFF));
}

void tst_ColorRules::sixDigitZeroFill_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filled");
    QTest::newRow("empty stays") << ""
                                 << "";
    QTest::newRow("1") << "7"
                       << "000007";
    QTest::newRow("2") << "FF"
                       << "0000FF";
    QTest::newRow("3") << "ABC"
                       << "000ABC";
    QTest::newRow("4") << "ABCD"
                       << "00ABCD";
    QTest::newRow("5") << "ABCDE"
                       << "0ABCDE";
    QTest::newRow("6 stays") << "ABCDEF"
                             << "ABCDEF";
    QTest::newRow("7 stays") << "ABCDEF1"
                             << "ABCDEF1";
}

void tst_ColorRules::sixDigitZeroFill()
{
    QFETCH(QString, text);
    QFETCH(QString, filled);
    QCOMPARE(colour::sixDigitZeroFill(text), filled);
}

void tst_ColorRules::paddedHex_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("black") << 0u << "00"
                           << "00"
                           << "00" << 0 << 0 << 0;
    QTest::newRow("pure red") << 0x0000FFu << "FF"
                              << "00"
                              << "00" << 255 << 0 << 0;
    QTest::newRow("pure green") << 0x00FF00u << "00"
                                << "FF"
                                << "00" << 0 << 255 << 0;
    QTest::newRow("pure blue") << 0xFF0000u << "00"
                               << "00"
                               << "FF" << 0 << 0 << 255;
    QTest::newRow("0x123456") << 0x123456u << "56"
                              << "34"
                              << "12" << 86 << 52 << 18;
    QTest::newRow("visited link") << 0x8B1A55u << "55"
                                  << "1A"
                                  << "8B" << 85 << 26 << 139;
    QTest::newRow("short digits") << 0x000005u << "05"
                                  << "00"
                                  << "00" << 5 << 0 << 0;
    // Above 0xFFFFFF the pairs come from the same positions: first two, two before the last two, last two.
    QTest::newRow("seven digits") << 0x1234567u << "67"
                                  << "45"
                                  << "12" << 103 << 69 << 18;
    QTest::newRow("eight digits") << 0xFFFFFFFFu << "FF"
                                  << "FF"
                                  << "FF" << 255 << 255 << 255;
}

void tst_ColorRules::paddedHex()
{
    QFETCH(uint, value);
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QCOMPARE(paddedHexPairs(value), (ColorPairs{red, green, blue}));
    QCOMPARE(paddedHexComponents(value), (Components{r, g, b}));
}

void tst_ColorRules::paddedHexAgreesWithComponentPairsForEveryColor()
{
    // Every colour value, split over the cores; each part reports its first disagreement.
    constexpr ColorValue count = 0x1000000;
    const unsigned parts = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::optional<ColorValue>> firstMismatch(parts);
    std::vector<std::thread> workers;
    for (unsigned part = 0; part < parts; ++part) {
        workers.emplace_back([&, part] {
            for (ColorValue value = count / parts * part;
                 value < (part + 1 == parts ? count : count / parts * (part + 1)); ++value) {
                const Components c{int(value & 0xFF), int((value >> 8) & 0xFF), int(value >> 16)};
                if (paddedHexText(value) != hexText(c)) {
                    firstMismatch[part] = value;
                    return;
                }
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (const auto& mismatch : firstMismatch)
        QVERIFY2(!mismatch, qPrintable(QStringLiteral("value 0x%1 differs").arg(*mismatch, 6, 16, QLatin1Char('0'))));
}

void tst_ColorRules::hexTextSplit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");
    QTest::newRow("0") << ""
                       << ""
                       << ""
                       << "";
    QTest::newRow("1") << "A"
                       << "A"
                       << "A"
                       << "A";
    QTest::newRow("2") << "AB"
                       << "AB"
                       << "AB"
                       << "AB";
    QTest::newRow("3") << "ABC"
                       << "AB"
                       << "AB"
                       << "BC";
    QTest::newRow("4") << "ABCD"
                       << "AB"
                       << "AB"
                       << "CD";
    QTest::newRow("5") << "ABCDE"
                       << "AB"
                       << "BC"
                       << "DE";
    QTest::newRow("6") << "ABCDEF"
                       << "AB"
                       << "CD"
                       << "EF";
}

void tst_ColorRules::hexTextSplit()
{
    QFETCH(QString, text);
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);
    QCOMPARE(colour::hexTextSplit(text), (ColorPairs{red, green, blue}));
}

void tst_ColorRules::hexPairParse_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<int>("component");
    QTest::newRow("FF") << "FF" << 255;
    QTest::newRow("ff") << "ff" << 255;
    QTest::newRow("0F") << "0F" << 15;
    QTest::newRow("F") << "F" << 15;
    QTest::newRow("1G") << "1G" << 1;
    QTest::newRow("G1") << "G1" << 0;
    QTest::newRow("blank first") << " 1" << 1;
    QTest::newRow("blank last") << "1 " << 1;
    QTest::newRow("-1") << "-1" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("tab between") << "A\tB" << 0xAB;
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\xd9\xa1"
                                                          "1")
                                     << 0;
}

void tst_ColorRules::hexPairParse()
{
    QFETCH(QString, pair);
    QFETCH(int, component);
    QCOMPARE(colour::hexPairParse(pair), component);
}

void tst_ColorRules::hexTextToComponents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("12345") << "12345" << 0x12 << 0x23 << 0x45;
    QTest::newRow("F") << "F" << 15 << 15 << 15;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
    QTest::newRow("zzzzzz") << "zzzzzz" << 0 << 0 << 0;
    QTest::newRow("a0b0c0") << "a0b0c0" << 160 << 176 << 192;
    QTest::newRow("ABC") << "ABC" << 171 << 171 << 188;
    QTest::newRow("FF8000") << "FF8000" << 255 << 128 << 0;
}

void tst_ColorRules::hexTextToComponents()
{
    QFETCH(QString, text);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QCOMPARE(pairComponents(colour::hexTextSplit(text)), (Components{r, g, b}));
}

void tst_ColorRules::leadingNumberParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("12") << "12" << 12.0;
    QTest::newRow("12abc") << "12abc" << 12.0;
    QTest::newRow("abc") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("-5") << "-5" << -5.0;
    QTest::newRow("+5") << "+5" << 5.0;
    QTest::newRow("1.5") << "1.5" << 1.5;
    QTest::newRow(".5") << ".5" << 0.5;
    QTest::newRow("5.") << "5." << 5.0;
    QTest::newRow("1e2") << "1e2" << 100.0;
    QTest::newRow("1E-1") << "1E-1" << 0.1;
    QTest::newRow("1e without digits") << "1e" << 1.0;
    QTest::newRow("1e+ without digits") << "1e+" << 1.0;
    QTest::newRow("blank inside") << "0 7" << 7.0;
    QTest::newRow("tab and line feed") << "\t2\n5" << 25.0;
    QTest::newRow("&HF") << "&HF" << 15.0;
    QTest::newRow("&hff") << "&hff" << 255.0;
    QTest::newRow("&O17") << "&O17" << 15.0;
    QTest::newRow("&O8 stops") << "&O8" << 0.0;
    QTest::newRow("& alone") << "&" << 0.0;
    QTest::newRow("&X") << "&X1" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("comma is no point") << "2,5" << 2.0;
    QTest::newRow("1e9") << "1e9" << 1e9;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("second exponent stops") << "1e2e3" << 100.0;
    QTest::newRow("tiny") << "1e-999" << 0.0;
    QTest::newRow("tiny without exponent") << QString(QStringLiteral("0.") + QString(400, u'0') + u'1') << 0.0;
    QTest::newRow("huge without exponent")
        << QString(QStringLiteral("1") + QString(400, u'0')) << std::numeric_limits<double>::infinity();
    QTest::newRow("huge") << "1e999" << std::numeric_limits<double>::infinity();
    QTest::newRow("huge negative") << "-1e999" << -std::numeric_limits<double>::infinity();
    QTest::newRow("huge tiny mantissa") << "0.001e999" << std::numeric_limits<double>::infinity();
    QTest::newRow("exponent beyond 64 bits") << "1e99999999999999999999" << std::numeric_limits<double>::infinity();
}

void tst_ColorRules::leadingNumberParse()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(colour::leadingNumberParse(text), number);
}

void tst_ColorRules::halfEvenRounding_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("rounded");
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("254.5") << 254.5 << 254.0;
    QTest::newRow("254.6") << 254.6 << 255.0;
    QTest::newRow("0.49") << 0.49 << 0.0;
    QTest::newRow("0.51") << 0.51 << 1.0;
}

void tst_ColorRules::halfEvenRounding()
{
    QFETCH(double, number);
    QFETCH(double, rounded);
    QCOMPARE(colour::halfEvenRounding(number), rounded);
}

QTEST_APPLESS_MAIN(tst_ColorRules)
#include "tst_ColorRules.moc"
