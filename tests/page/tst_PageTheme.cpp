/*
 * Checks how a page theme, a light and a dark scheme of five colours, is written as CSS and as a
 * design tokens file, and how such a file is read back. The writers are compared with literal text
 * and token paths. The reader returns a ThemeColors in which a colour may be missing, and over()
 * lays it on a full theme to fill the gaps. The reading rows go through described(), which turns
 * that result into ten strings, so a missing colour shows up as plainly as a wrong one.
 */
#include "page/PageTheme.h"

#include "colour/DesignTokens.h"
#include "page/PreviewDocument.h"

#include <QTest>

using page::PageRole;
using page::PageTheme;

namespace {

// A theme of ten colours, all different, none a default.
const PageTheme someTheme{{{0x302010, 0xF0E0D0, 0x0000AA, 0x550055, 0x00AA00}},
                          {{0x101010, 0xEEEEEE, 0xFFAA88, 0xFF88CC, 0x88FF88}}};

// Each of the ten colours a file gives as "light visited-link=#551A8B", or "=-" where it gives none.
QStringList described(const page::ThemeColors& colors)
{
    QStringList lines;
    // Both literals decay to const char* inside std::pair, so the two pairs have one type and can
    // share a braced list. Pointers avoid copying the colours.
    for (const auto& [scheme, given] : {std::pair{"light", &colors.light}, std::pair{"dark", &colors.dark}}) {
        for (PageRole role : page::pageRoles) {
            // The role's number is the index, so the colours of a scheme have to stand in the
            // order of PageRole.
            const auto& color = (*given)[static_cast<std::size_t>(role)];
            // The test is for presence, not for value: a black that was given prints as #000000,
            // and just a missing colour prints as "-".
            lines << QLatin1String(scheme) + u' ' + page::themeName(role) + u'=' +
                         (color ? page::colorAttribute(*color) : QStringLiteral("-"));
        }
    }
    return lines;
}

// Reads the file with the general colour token reader rather than readThemeTokens, so a wrong
// group or name can't be hidden by a theme reader that makes the same mistake. A line looks like
// "light/link=#0000EE".
QStringList tokensOf(const QByteArray& file)
{
    QStringList lines;
    for (const colour::ColorToken& token : colour::readColorTokens(QString::fromUtf8(file)))
        lines << token.path.join(u'/') + QStringLiteral("=#") + colour::hexText(token.color);
    return lines;
}

} // namespace

class tst_PageTheme : public QObject
{
    Q_OBJECT
private slots:
    void cssCarriesBothSchemes();
    void tokensFileHoldsAGroupEachScheme();
    void tokensFileReadsBackAsTheTheme();
    void themeReadFromTokens_data();
    void themeReadFromTokens();
    void colorsGivenReplaceOnlyTheirOwn();
};

// The whole sheet is compared as one string, so the order of the rules and the last newline count
// too. The rules for the body and links state a colour twice: a browser without custom properties
// drops the var() line and keeps the plain light colour, while others take the later line.
// a:active has to come after a:link and a:visited, since the three are equally specific and the
// last match wins.
void tst_PageTheme::cssCarriesBothSchemes()
{
    // Written by hand for the default theme: the light colours of a browser's page, and Chromium's for a dark one.
    QCOMPARE(page::themeCss(PageTheme{}),
             QStringLiteral(":root {\n"
                            "  color-scheme: light dark;\n"
                            "  --page-background: #C0C0C0;\n"
                            "  --page-text: #000000;\n"
                            "  --page-link: #0000EE;\n"
                            "  --page-visited-link: #551A8B;\n"
                            "  --page-active-link: #EE0000;\n"
                            "}\n"
                            "@media (prefers-color-scheme: dark) {\n"
                            "  :root {\n"
                            "    --page-background: #121212;\n"
                            "    --page-text: #FFFFFF;\n"
                            "    --page-link: #9E9EFF;\n"
                            "    --page-visited-link: #D0ADF0;\n"
                            "    --page-active-link: #FF0000;\n"
                            "  }\n"
                            "}\n"
                            "body { background-color: #C0C0C0; background-color: var(--page-background); "
                            "color: #000000; color: var(--page-text); }\n"
                            "a:link { color: #0000EE; color: var(--page-link); }\n"
                            "a:visited { color: #551A8B; color: var(--page-visited-link); }\n"
                            "a:active { color: #EE0000; color: var(--page-active-link); }\n"));
}

void tst_PageTheme::tokensFileHoldsAGroupEachScheme()
{
    QCOMPARE(tokensOf(page::themeTokens(PageTheme{})),
             (QStringList{"light/background=#C0C0C0", "light/text=#000000", "light/link=#0000EE",
                          "light/visited-link=#551A8B", "light/active-link=#EE0000", "dark/background=#121212",
                          "dark/text=#FFFFFF", "dark/link=#9E9EFF", "dark/visited-link=#D0ADF0",
                          "dark/active-link=#FF0000"}));
}

void tst_PageTheme::tokensFileReadsBackAsTheTheme()
{
    const page::ThemeColors read = page::readThemeTokens(page::themeTokens(someTheme));
    // The count comes first because over() would fill a missing colour with a default and hide how
    // many were read.
    QCOMPARE(read.count(), qsizetype(10));
    QCOMPARE(read.over(PageTheme{}), someTheme);
}

void tst_PageTheme::themeReadFromTokens_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("colors");
    // Builds the ten expected lines from two strings of five colours, parted by single spaces in
    // the order background, text, link, visited link, active link. Each string needs all five
    // parts, with "-" for a missing one, or the index runs past the list.
    const auto all = [](const QString& light, const QString& dark) {
        QStringList lines;
        for (const auto& [scheme, given] : {std::pair{"light", light}, std::pair{"dark", dark}}) {
            const QStringList colors = given.split(u' ');
            for (PageRole role : page::pageRoles)
                lines << QLatin1String(scheme) + u' ' + page::themeName(role) + u'=' +
                             colors[static_cast<qsizetype>(role)];
        }
        return lines;
    };
    // Case doesn't matter in names, and "visitedLink", "active_link" and "Visited Link" are read
    // like the hyphenated names. The $type at the top is inherited by both groups.
    QTest::newRow("names spelled otherwise")
        << QByteArray(R"({"$type": "color",
        "Light": {"Background": {"$value": "#010101"}, "TEXT": {"$value": "#020202"}, "link": {"$value": "#030303"},
            "visitedLink": {"$value": "#040404"}, "active_link": {"$value": "#050505"}},
        "DARK": {"background": {"$value": "#060606"}, "text": {"$value": "#070707"}, "Link": {"$value": "#080808"},
            "Visited Link": {"$value": "#090909"}, "ACTIVE-LINK": {"$value": "#0A0A0A"}}})")
        << all("#010101 #020202 #030303 #040404 #050505", "#060606 #070707 #080808 #090909 #0A0A0A");
    QTest::newRow("one scheme, some roles")
        << QByteArray(R"({"dark": {"$type": "color", "text": {"$value": "white"}, "link": {"$value": "cyan"}}})")
        << all("- - - - -", "- #FFFFFF #00FFFF - -");
    // The component 0.2 gives 0.2 x 255 = 51, which is 0x33, hence #333333. The palette group
    // itself adds nothing to the theme.
    QTest::newRow("aliases into a palette") << QByteArray(R"({
        "palette": {"$type": "color", "ink": {"$value": {"colorSpace": "srgb", "components": [0.2, 0.2, 0.2]}}},
        "light": {"text": {"$value": "{palette.ink}"}}})")
                                            << all("- #333333 - - -", "- - - - -");
    QTest::newRow("a role given twice: the later")
        << QByteArray(R"({"light": {"$type": "color", "link": {"$value": "red"}, "link": {"$value": "blue"}}})")
        << all("- - #0000FF - -", "- - - - -");
    // Three ways to fail: the text has a value but no $type, the link is typed as a colour but its
    // value can't be parsed, and the background has a readable value under another type.
    QTest::newRow("no colour token for the role") << QByteArray(R"({"light": {"text": {"$value": "red"},
        "link": {"$type": "color", "$value": "no colour"}, "background": {"$type": "dimension", "$value": "red"}}})")
                                                  << all("- - - - -", "- - - - -");
    // A scheme counts only as a group at the top of the file, and a role only directly inside its
    // scheme.
    QTest::newRow("schemes deeper than the top")
        << QByteArray(R"({"$type": "color", "page": {"light": {"text": {"$value": "red"}}},
            "light": {"g": {"text": {"$value": "red"}}}})")
        << all("- - - - -", "- - - - -");
    QTest::newRow("a palette, no theme")
        << QByteArray(R"({"$type": "color", "text": {"$value": "red"}, "link": {"$value": "blue"}})")
        << all("- - - - -", "- - - - -");
    // Input that can't be parsed gives a result with no colours, the same as a file without a
    // theme.
    QTest::newRow("no JSON") << QByteArray(":root { --page-text: red; }") << all("- - - - -", "- - - - -");
}

void tst_PageTheme::themeReadFromTokens()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, colors);
    QCOMPARE(described(page::readThemeTokens(file)), colors);
}

void tst_PageTheme::colorsGivenReplaceOnlyTheirOwn()
{
    page::ThemeColors colors;
    colors.light[static_cast<std::size_t>(PageRole::Link)] = 0x123456;
    // Black is zero as a number, so this line makes sure that a given zero isn't taken for a
    // missing colour.
    colors.dark[static_cast<std::size_t>(PageRole::Background)] = 0x000000;
    PageTheme expected = someTheme;
    expected.light[PageRole::Link] = 0x123456;
    expected.dark[PageRole::Background] = 0x000000;
    QCOMPARE(colors.count(), qsizetype(2));
    // The eight colours not given must come from someTheme. As none of those is a default, falling
    // back to the defaults would fail here.
    QCOMPARE(colors.over(someTheme), expected);
}

QTEST_APPLESS_MAIN(tst_PageTheme)
#include "tst_PageTheme.moc"
