#include "page/PageReadability.h"

#include "colour/CssColor.h"

#include <QTest>

using namespace page;

Q_DECLARE_METATYPE(page::PageRole)
Q_DECLARE_METATYPE(colour::Vision)

namespace {

// Whether the colour reaches AA on the background for the reader, as Suggest and Fix All judge it.
bool passesAA(colour::Components color, colour::Components background, colour::Sight reader)
{
    const colour::Requirement aa = colour::targetRequirement(colour::Target::WcagAA, background);
    return page::reachesAll(color, {&aa, 1}, {&reader, 1});
}

} // namespace

class tst_PageReadability : public QObject
{
    Q_OBJECT
private slots:
    void rowText_data();
    void rowText();
    void greyKeepsTheRatio_data();
    void greyKeepsTheRatio();
    void seenAsSimulatesAllFive();
    void sheetRowsForAllReadersNameTheWorst_data();
    void sheetRowsForAllReadersNameTheWorst();
};

namespace {

colour::Components css(const char* text)
{
    return *colour::parseCssColor(QString::fromLatin1(text));
}

} // namespace

void tst_PageReadability::rowText_data()
{
    QTest::addColumn<PageRole>("role");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("background");
    QTest::addColumn<colour::Vision>("vision");
    QTest::addColumn<QString>("text");
    const colour::Vision normal = colour::Vision::Normal;
    // Ratios by the luminance rule and Lc by APCA-W3 0.0.98G-4g, worked out apart from the program.
    QTest::newRow("default text") << PageRole::Text << "#000000"
                                  << "#C0C0C0" << normal << "Text: 11.5:1, passes AA, passes AAA · APCA Lc 70";
    QTest::newRow("default link, 5.17 cut") << PageRole::Link << "#0000EE"
                                            << "#C0C0C0" << normal << "Link: 5.1:1, passes AA, fails AAA · APCA Lc 52";
    QTest::newRow("default visited link")
        << PageRole::VisitedLink << "#551A8B"
        << "#C0C0C0" << normal << "Visited link: 6.0:1, passes AA, fails AAA · APCA Lc 58";
    QTest::newRow("default active link, 2.49 cut")
        << PageRole::ActiveLink << "#EE0000"
        << "#C0C0C0" << normal << "Active link: 2.4:1, fails AA · APCA Lc 32";
    QTest::newRow("4.48 reads 4.4") << PageRole::Text << "#777777"
                                    << "#FFFFFF" << normal << "Text: 4.4:1, fails AA · APCA Lc 71";
    QTest::newRow("light on dark is negative") << PageRole::Link << "#FFFFFF"
                                               << "#888888" << normal << "Link: 3.5:1, fails AA · APCA Lc -69";
    QTest::newRow("white on black") << PageRole::VisitedLink << "#FFFFFF"
                                    << "#000000" << normal
                                    << "Visited link: 21.0:1, passes AA, passes AAA · APCA Lc -108";
    // Seen by another reader, from the simulated colour before rounding, worked out in Python apart from the
    // program. The default link to protanopia is (0, 82.21, 243.38) before rounding: Lc 42.45, where the rounded
    // (0, 82, 243) gives 43.
    QTest::newRow("default link to protanopia")
        << PageRole::Link << "#0000EE"
        << "#C0C0C0" << colour::Vision::Protanopia << "Link: 3.2:1, fails AA · APCA Lc 42";
    // #0077DB's grey keeps its luminance, 0.7152 x 0.184475 + 0.0722 x 0.708376 = 0.183082, so 1.05 / 0.233082
    // = 4.505:1 on white; rounded to #777777 (luminance 0.184475) it would read 1.05 / 0.234475 = 4.478:1.
    QTest::newRow("#0077DB to achromatopsia passes as its grey")
        << PageRole::Link << "#0077DB"
        << "#FFFFFF" << colour::Vision::Achromatopsia << "Link: 4.5:1, passes AA, fails AAA · APCA Lc 71";
}

void tst_PageReadability::rowText()
{
    QFETCH(PageRole, role);
    QFETCH(QString, color);
    QFETCH(QString, background);
    QFETCH(colour::Vision, vision);
    QFETCH(QString, text);
    const colour::Components fore = *colour::parseCssColor(color);
    const colour::Components back = *colour::parseCssColor(background);
    QCOMPARE(readabilityText(role, fore, back, vision), text);
    QCOMPARE(passesAA(fore, back, vision), text.contains(QStringLiteral("passes AA")));
}

void tst_PageReadability::greyKeepsTheRatio_data()
{
    QTest::addColumn<QString>("color");
    // Links that pass AA on white whose grey, rounded to 8 bits, reads 4.4:1, found by a search over the cube
    // apart from the program.
    QTest::newRow("#0072F0") << "#0072F0";
    QTest::newRow("#0077DB") << "#0077DB";
    QTest::newRow("#008857") << "#008857";
}

void tst_PageReadability::greyKeepsTheRatio()
{
    QFETCH(QString, color);
    // Achromatopsia's grey has the luminance of the colour, so the ratio and verdict are those of normal vision.
    const colour::Components fore = *colour::parseCssColor(color);
    const colour::Components white{255, 255, 255};
    const auto ratioPart = [&](colour::Vision vision) {
        return readabilityText(PageRole::Link, fore, white, vision).section(QStringLiteral(" · "), 0, 0);
    };
    QCOMPARE(ratioPart(colour::Vision::Achromatopsia), ratioPart(colour::Vision::Normal));
    QCOMPARE(ratioPart(colour::Vision::Normal), QStringLiteral("Link: 4.5:1, passes AA, fails AAA"));
    QVERIFY(passesAA(fore, white, colour::Vision::Achromatopsia));
}

void tst_PageReadability::seenAsSimulatesAllFive()
{
    // The worked examples of the simulation: #2E8B57 and #EE0000 to protanopia, grey kept grey.
    const PageColors colors{0xC0C0C0, 0x578B2E, 0x0000EE, 0x578B2E, 0x0000EE};
    const PageColors seen = seenAs(colors, colour::Vision::Protanopia);
    QCOMPARE(colour::paddedHexComponents(seen[PageRole::Background]), css("#C0C0C0"));
    QCOMPARE(colour::paddedHexComponents(seen[PageRole::Text]), (colour::Components{139, 128, 84}));
    QCOMPARE(colour::paddedHexComponents(seen[PageRole::Link]), (colour::Components{101, 88, 0}));
    QCOMPARE(colour::paddedHexComponents(seen[PageRole::VisitedLink]), (colour::Components{139, 128, 84}));
    QCOMPARE(colour::paddedHexComponents(seen[PageRole::ActiveLink]), (colour::Components{101, 88, 0}));
}

QTEST_APPLESS_MAIN(tst_PageReadability)
#include "tst_PageReadability.moc"

void tst_PageReadability::sheetRowsForAllReadersNameTheWorst_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text");
    // Worked by hand.
    // Pure red on black is 5.25:1 to normal vision; protanopia's matrix takes linear red to (0.152286, 0.114503,
    // -0.003882), clamped to 0, of luminance 0.2126 x 0.152286 + 0.7152 x 0.114503 = 0.11427: (0.11427 + 0.05) /
    // 0.05 = 3.285, the lowest of all the readers.
    QTest::newRow("red on black") << "red"
                                  << "Active link: 3.2:1 for protanopia, fails AA";
    // #0000EE against black text: linear blue 0.85499 x 0.0722 = 0.06173, so (0.06173 + 0.05) / 0.05 = 2.23.
    QTest::newRow("link against black text") << "link"
                                             << "Link against text: 2.2:1, fails 3:1";
}

void tst_PageReadability::sheetRowsForAllReadersNameTheWorst()
{
    QFETCH(QString, row);
    QFETCH(QString, text);
    const auto readers = colour::allReaders();
    QString shown;
    if (row == u"red")
        shown = readabilityText(PageRole::ActiveLink, css("#FF0000"), css("#000000"), readers);
    else
        shown = linkFromTextText(PageRole::Link, css("#0000EE"), css("#000000"), {&readers.front(), 1});
    QVERIFY2(shown.startsWith(text), qPrintable(shown));
}
