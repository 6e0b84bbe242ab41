/*
 * Turns a theme's light and dark colours into a style sheet or a token file, and reads token files
 * back. Both writers and the reader walk pageRoles and take names from themeName, so a role is
 * recognised by the same name it was written under. Reading fills a ThemeColors that may have
 * gaps; over() then lays it on a complete theme.
 */
#include "PageTheme.h"

#include "colorlist/TextEncoding.h"
#include "colour/CssColor.h"
#include "colour/DesignTokens.h"

namespace page {

namespace {

// In the order of PageRole.
constexpr std::array<QLatin1String, pageRoles.size()> themeNames{QLatin1String("background"), QLatin1String("text"),
                                                                 QLatin1String("link"), QLatin1String("visited-link"),
                                                                 QLatin1String("active-link")};

// Used both where a custom property is declared and inside var(), so the two spellings cannot
// drift apart.
QString property(PageRole role)
{
    return QStringLiteral("--page-") + themeName(role);
}

QString declarations(const PageColors& colors, const QString& indent)
{
    QString text;
    for (PageRole role : pageRoles)
        text +=
            indent + property(role) + QStringLiteral(": ") + colour::cssHexText(colors[role]) + QStringLiteral(";\n");
    return text;
}

// "color: #551A8B; color: var(--page-visited-link);"
QString bound(const char* cssProperty, PageRole role, const PageColors& light)
{
    const QString name = QLatin1String(cssProperty) + QStringLiteral(": ");
    // The later of two valid declarations wins, so var() has to come second: the other way round
    // the plain light colour would also override the dark scheme.
    return name + colour::cssHexText(light[role]) + QStringLiteral("; ") + name + QStringLiteral("var(") +
           property(role) + QStringLiteral(");");
}

colour::TokenGroup schemeGroup(const char* name, const PageColors& colors)
{
    colour::TokenGroup group{QLatin1String(name), {}, {}};
    for (PageRole role : pageRoles)
        group.colors.append({themeName(role), colour::paddedHexComponents(colors[role])});
    return group;
}

// A name as roles are matched: lower case, without "-", "_" and blanks.
QString matched(QString name)
{
    name = name.toLower();
    // "Visited_Link" and "visited link" both become "visitedlink". Only the plain blank is
    // dropped; a tab stays and keeps a name from matching.
    name.removeIf([](QChar c) { return c == u'-' || c == u'_' || c == u' '; });
    return name;
}

} // namespace

QString themeName(PageRole role)
{
    // The index is not checked, so the role must be one that has an entry in themeNames.
    return themeNames[static_cast<std::size_t>(role)];
}

QString themeCss(const PageTheme& theme)
{
    const PageColors& light = theme.light;
    // The dark block redefines only the properties; the rules after it are written once and follow
    // through var(). a:active stays last because the link rules weigh the same, and an earlier one
    // would lose to a:link or a:visited while the link is pressed.
    return QStringLiteral(":root {\n  color-scheme: light dark;\n") + declarations(light, QStringLiteral("  ")) +
           QStringLiteral("}\n@media (prefers-color-scheme: dark) {\n  :root {\n") +
           declarations(theme.dark, QStringLiteral("    ")) + QStringLiteral("  }\n}\n") + QStringLiteral("body { ") +
           bound("background-color", PageRole::Background, light) + u' ' + bound("color", PageRole::Text, light) +
           QStringLiteral(" }\na:link { ") + bound("color", PageRole::Link, light) +
           QStringLiteral(" }\na:visited { ") + bound("color", PageRole::VisitedLink, light) +
           QStringLiteral(" }\na:active { ") + bound("color", PageRole::ActiveLink, light) + QStringLiteral(" }\n");
}

QByteArray themeTokens(const PageTheme& theme)
{
    return colour::tokensFile({{}, {}, {schemeGroup("light", theme.light), schemeGroup("dark", theme.dark)}});
}

qsizetype ThemeColors::count() const
{
    // Generic, so one lambda serves both arrays; the sum runs from 0 to 10.
    const auto given = [](const auto& colors) {
        return std::count_if(colors.begin(), colors.end(), [](const auto& c) { return c.has_value(); });
    };
    return given(light) + given(dark);
}

PageTheme ThemeColors::over(PageTheme theme) const
{
    for (PageRole role : pageRoles) {
        const auto i = static_cast<std::size_t>(role);
        // A gap falls back to the colour already in the theme, which is a copy, so the caller's
        // own theme is untouched.
        theme.light[role] = light[i].value_or(theme.light[role]);
        theme.dark[role] = dark[i].value_or(theme.dark[role]);
    }
    return theme;
}

ThemeColors readThemeTokens(QByteArrayView bytes)
{
    ThemeColors read;
    for (const colour::ColorToken& token : colour::readColorTokens(colorlist::decodedText(bytes))) {
        // Only a group and a token directly in it fit: light/link is taken, a lone link or
        // brand/light/link is passed over.
        if (token.path.size() != 2)
            continue;
        const QString scheme = token.path[0].toLower();
        auto* colors = scheme == u"light" ? &read.light : scheme == u"dark" ? &read.dark : nullptr;
        if (!colors)
            continue;
        const QString name = matched(token.path[1]);
        for (PageRole role : pageRoles) {
            // The role's own name goes through matched too, since "visited-link" with its hyphen
            // would never equal a stripped name.
            if (name == matched(themeName(role)))
                (*colors)[static_cast<std::size_t>(role)] = colour::composeColor(token.color);
        }
    }
    return read;
}

} // namespace page
