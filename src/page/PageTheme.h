#pragma once

#include "colour/ColorRules.h"
#include "page/PageColors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// The texts the page theme (PageColors.h) is carried out to other tools in, a style sheet and a W3C Design Tokens
// file, and reading it back.
namespace page {

// The name a role's colour has in both texts: "background", "text", "link", "visited-link" or "active-link".
QString themeName(PageRole role);

// The theme as a style sheet, one rule or declaration a line, each ended by a line feed: on :root
// "color-scheme: light dark" and a custom property a role ("--page-visited-link: #551A8B;") with the light
// colours, the same properties with the dark colours inside "@media (prefers-color-scheme: dark)", then the rules
// that bind them: body (background-color, color), a:link, a:visited and a:active, each property given first as the
// light colour itself, for browsers that know no custom properties, then as var(). Colours as #RRGGBB.
QString themeCss(const PageTheme& theme);

// The theme as a Design Tokens file (colour::tokensFile): the groups "light" and "dark", in each a colour token a
// role, named by themeName, in the order of the roles.
QByteArray themeTokens(const PageTheme& theme);

// The page colours a Design Tokens file gives, each scheme's colours by role, nothing where it gives none.
struct ThemeColors
{
    std::array<std::optional<colour::ColorValue>, pageRoles.size()> light;
    std::array<std::optional<colour::ColorValue>, pageRoles.size()> dark;

    // How many of the ten colours it gives.
    qsizetype count() const;
    // The theme with each colour given in place of the theme's own.
    PageTheme over(PageTheme theme) const;
};

// The colour tokens (colour::readColorTokens) of the file's top-level groups "light" and "dark" named after a role
// by themeName, both read letter case free and with "-", "_" and blanks left out ("visitedLink"); of two for one
// role the later counts. The bytes are read as PaletteFormats reads a palette's.
ThemeColors readThemeTokens(QByteArrayView bytes);

} // namespace page
