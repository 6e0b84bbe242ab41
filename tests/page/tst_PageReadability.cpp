#include "page/PageReadability.h"

#include "colour/CssColor.h"

#include <QTest>

using namespace page;

Q_DECLARE_METATYPE(page::PageRole)

class tst_PageReadability : public QObject
{
    Q_OBJECT
private slots:
    void rowText_data();
    void rowText();
    void seenAsSimulatesAllFive();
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
    QTest::addColumn<QString>("text");
    // Ratios by the luminance rule and Lc by APCA-W3 0.0.98G-4g, worked out apart from the program.
    QTest::newRow("default text") << PageRole::Text << "#000000"
                                  << "#C0C0C0"
                                  << "Text: 11.5:1, passes AA, passes AAA · APCA Lc 70";
    QTest::newRow("default link, 5.17 cut") << PageRole::Link << "#0000EE"
                                            << "#C0C0C0"
                                            << "Link: 5.1:1, passes AA, fails AAA · APCA Lc 52";
    QTest::newRow("default visited link") << PageRole::VisitedLink << "#551A8B"
                                          << "#C0C0C0"
                                          << "Visited link: 6.0:1, passes AA, fails AAA · APCA Lc 58";
    QTest::newRow("default active link, 2.49 cut") << PageRole::ActiveLink << "#EE0000"
                                                   << "#C0C0C0"
                                                   << "Active link: 2.4:1, fails AA · APCA Lc 32";
    QTest::newRow("4.48 reads 4.4") << PageRole::Text << "#777777"
                                    << "#FFFFFF"
                                    << "Text: 4.4:1, fails AA · APCA Lc 71";
    QTest::newRow("light on dark is negative") << PageRole::Link << "#FFFFFF"
                                               << "#888888"
                                               << "Link: 3.5:1, fails AA · APCA Lc -69";
    QTest::newRow("white on black") << PageRole::VisitedLink << "#FFFFFF"
                                    << "#000000"
                                    << "Visited link: 21.0:1, passes AA, passes AAA · APCA Lc -108";
    // The default link as protanopia sees it, (0, 82, 243), on the grey it leaves as it is.
    QTest::newRow("default link to protanopia") << PageRole::Link << "#0052F3"
                                                << "#C0C0C0"
                                                << "Link: 3.2:1, fails AA · APCA Lc 43";
}

void tst_PageReadability::rowText()
{
    QFETCH(PageRole, role);
    QFETCH(QString, color);
    QFETCH(QString, background);
    QFETCH(QString, text);
    const colour::Components fore = *colour::parseCssColor(color);
    const colour::Components back = *colour::parseCssColor(background);
    QCOMPARE(readabilityText(role, fore, back), text);
    QCOMPARE(passesAA(fore, back), text.contains(QStringLiteral("passes AA")));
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
