#include "page/SchemeFix.h"

#include "support/PlainSearch.h"

#include "colour/ColorDifference.h"
#include "colour/NearestPassing.h"

#include <QTest>

#include <limits>
#include <optional>
#include <stop_token>

using namespace page;
using colour::Components;
using colour::Measure;
using colour::Requirement;
using colour::Sight;
using colour::Target;
using colour::Vision;

Q_DECLARE_METATYPE(page::PageColors)
Q_DECLARE_METATYPE(colour::Target)
Q_DECLARE_METATYPE(colour::Sight)

namespace page {
char* toString(const PageColors& colors)
{
    QStringList hex;
    for (PageRole role : pageRoles)
        hex << colour::paddedHexText(colors[role]);
    return QTest::toString(hex.join(QLatin1Char(' ')));
}
} // namespace page

namespace {

// A scheme from five RRGGBB values: background, text, link, visited link, active link.
PageColors scheme(int background, int text, int link, int visited, int active)
{
    PageColors colors;
    const std::array<int, 5> values{background, text, link, visited, active};
    for (std::size_t i = 0; i < values.size(); ++i)
        colors.values[i] = colour::composeColor(values[i] >> 16, values[i] >> 8 & 0xFF, values[i] & 0xFF);
    return colors;
}

Components components(const PageColors& colors, PageRole role)
{
    return colour::paddedHexComponents(colors[role]);
}

// Fix All written out: the text on the background, then each link on the background and, the link and the visited
// link, 3:1 from the text as fixed.
SchemeFix plainFix(const PageColors& colors, Target target, const QList<Sight>& readers, const QList<int>& levels)
{
    SchemeFix fix{colors, {}};
    const Components background = components(colors, PageRole::Background);
    for (PageRole role : {PageRole::Text, PageRole::Link, PageRole::VisitedLink, PageRole::ActiveLink}) {
        QList<Requirement> requirements{colour::targetRequirement(target, background)};
        if (role == PageRole::Link || role == PageRole::VisitedLink)
            requirements << Requirement{components(fix.colors, PageRole::Text), Measure::WcagRatio, 3.0};
        const Components own = components(colors, role);
        const std::optional<Components> found = plain::plainSearch(own, requirements, readers, levels);
        RoleFix& outcome = fix.fixes[static_cast<std::size_t>(role)];
        if (!found) {
            outcome = RoleFix::CannotPass;
        } else if (*found != own) {
            outcome = RoleFix::Moved;
            fix.colors[role] = colour::composeColor(*found);
        }
    }
    return fix;
}

} // namespace

class tst_SchemeFix : public QObject
{
    Q_OBJECT
private slots:
    void handWorkedScheme();
    void agreesWithAPlainFix_data();
    void agreesWithAPlainFix();
    void aRequestedStopGivesNothing();
};

void tst_SchemeFix::handWorkedScheme()
{
    // GIVEN only black and white and the six full primaries and secondaries, normal vision, AA, on #777777
    // (luminance 0.184): a colour passes only at luminance 0.0022 or less, or 1.0035 or more, so black alone.
    const PageColors colors = scheme(0x777777, 0x808080, 0x0000EE, 0x551A8B, 0xEE0000);
    const std::array<Sight, 1> normal{Sight()};
    // WHEN Fix All runs
    const std::optional<SchemeFix> fix = fixScheme(colors, Target::WcagAA, normal, 2, {}, QList<int>{0, 255});
    QVERIFY(fix);
    // THEN the text and the active link turn black; the link and the visited link would need black too, which is
    // 1:1 from the text as fixed, so they stay; the background never moves.
    QCOMPARE(fix->colors, scheme(0x777777, 0x000000, 0x0000EE, 0x551A8B, 0x000000));
    QCOMPARE((*fix)[PageRole::Background], RoleFix::Unchanged);
    QCOMPARE((*fix)[PageRole::Text], RoleFix::Moved);
    QCOMPARE((*fix)[PageRole::Link], RoleFix::CannotPass);
    QCOMPARE((*fix)[PageRole::VisitedLink], RoleFix::CannotPass);
    QCOMPARE((*fix)[PageRole::ActiveLink], RoleFix::Moved);

    // With white text on black instead, a link must lie between luminance 0.175 (AA on black) and 0.3 (3:1 from
    // white): red (0.2126) and magenta (0.2848). White text and an active link of white pass as they are.
    const PageColors dark = scheme(0x000000, 0xFFFFFF, 0xFF00FF, 0x00FF00, 0xFFFFFF);
    const std::optional<SchemeFix> darkFix = fixScheme(dark, Target::WcagAA, normal, 2, {}, QList<int>{0, 255});
    QVERIFY(darkFix);
    QCOMPARE((*darkFix)[PageRole::Text], RoleFix::Unchanged);
    QCOMPARE((*darkFix)[PageRole::Link], RoleFix::Unchanged);
    QCOMPARE((*darkFix)[PageRole::VisitedLink], RoleFix::Moved);
    QCOMPARE((*darkFix)[PageRole::ActiveLink], RoleFix::Unchanged);
    const Components visited = components(darkFix->colors, PageRole::VisitedLink);
    QVERIFY2(visited == (Components{255, 0, 0}) || visited == (Components{255, 0, 255}),
             qPrintable(colour::hexText(visited)));
}

void tst_SchemeFix::agreesWithAPlainFix_data()
{
    QTest::addColumn<PageColors>("colors");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QList<Sight>>("readers");
    QTest::addColumn<QList<int>>("levels");
    const PageColors defaults = page::defaultPageColors;
    const PageColors dark = scheme(0x202020, 0xA0A0A0, 0x6699FF, 0xCC88FF, 0xFF6666);
    QTest::newRow("defaults, AA, all readers")
        << defaults << Target::WcagAA << plain::everyone() << plain::everyNth(17);
    QTest::newRow("defaults, Lc 60, all readers")
        << defaults << Target::ApcaLc60 << plain::everyone() << plain::everyNth(17);
    QTest::newRow("dark, AAA, all readers") << dark << Target::WcagAAA << plain::everyone() << plain::everyNth(15);
    QTest::newRow("dark, Lc 75, deuteranomaly 60")
        << dark << Target::ApcaLc75 << QList{Sight(Vision::Deuteranopia, 60)} << plain::everyNth(5);
    QTest::newRow("pale on white, AA, tritanopia")
        << scheme(0xFFFFFF, 0x999999, 0x66AAFF, 0xCC99CC, 0xFF9999) << Target::WcagAA
        << QList{Sight(Vision::Tritanopia)} << plain::everyNth(5);
    QTest::newRow("mid grey, Lc 90: nothing passes") << scheme(0x777777, 0x000000, 0x0000EE, 0x551A8B, 0xEE0000)
                                                     << Target::ApcaLc90 << plain::everyone() << plain::everyNth(17);
}

void tst_SchemeFix::agreesWithAPlainFix()
{
    QFETCH(PageColors, colors);
    QFETCH(Target, target);
    QFETCH(QList<Sight>, readers);
    QFETCH(QList<int>, levels);
    const SchemeFix expected = plainFix(colors, target, readers, levels);
    const std::optional<SchemeFix> fix =
        fixScheme(colors, target, readers, colour::searchThreadCount(colour::allowedCpuCount()), {}, levels);
    QVERIFY(fix);
    QCOMPARE(fix->colors, expected.colors);
    QCOMPARE(fix->fixes, expected.fixes);
}

void tst_SchemeFix::aRequestedStopGivesNothing()
{
    std::stop_source stop;
    stop.request_stop();
    const std::array<Sight, 1> normal{Sight()};
    QCOMPARE(fixScheme(page::defaultPageColors, Target::WcagAAA, normal, 2, stop.get_token()).has_value(), false);
}

QTEST_APPLESS_MAIN(tst_SchemeFix)
#include "tst_SchemeFix.moc"
