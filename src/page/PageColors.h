#pragma once

#include "colour/ColorRules.h"

#include <QString>

#include <array>

// The five colours of a page's BODY tag, one for each role, and the one table that says what each role is called
// and how it is shown.
namespace page {

enum class PageRole { Background, Text, Link, VisitedLink, ActiveLink };
inline constexpr std::array pageRoles{PageRole::Background, PageRole::Text, PageRole::Link, PageRole::VisitedLink,
                                      PageRole::ActiveLink};
// The roles drawn on the background, in the order of the swatches.
inline constexpr std::array foregroundRoles{PageRole::Text, PageRole::Link, PageRole::VisitedLink,
                                            PageRole::ActiveLink};

// One colour for each role.
struct PageColors
{
    std::array<colour::ColorValue, pageRoles.size()> values{};

    colour::ColorValue operator[](PageRole role) const { return values[static_cast<std::size_t>(role)]; }
    colour::ColorValue& operator[](PageRole role) { return values[static_cast<std::size_t>(role)]; }
    friend bool operator==(const PageColors&, const PageColors&) = default;
};

// The colours a browser gives a page whose BODY tag names none: light grey, black, #0000EE, #551A8B, #EE0000.
inline constexpr PageColors defaultPageColors{{colour::lightGrey, 0x000000, 0xEE0000, 0x8B1A55, 0x0000EE}};

// A page's two schemes: the light one, whose colours the BODY tag carries, and the dark one, for readers whose
// system asks for dark pages.
enum class Scheme { Light, Dark };
inline constexpr std::array schemes{Scheme::Light, Scheme::Dark};

// The colours a browser gives a page in the dark scheme that names none: #121212, #FFFFFF, #9E9EFF, #D0ADF0,
// #FF0000.
inline constexpr PageColors defaultDarkPageColors{{0x121212, 0xFFFFFF, 0xFF9E9E, 0xF0ADD0, 0x0000FF}};

constexpr const PageColors& defaultColors(Scheme scheme)
{
    return scheme == Scheme::Light ? defaultPageColors : defaultDarkPageColors;
}

// The colours of both schemes.
struct PageTheme
{
    PageColors light = defaultPageColors;
    PageColors dark = defaultDarkPageColors;

    const PageColors& operator[](Scheme scheme) const { return scheme == Scheme::Light ? light : dark; }
    PageColors& operator[](Scheme scheme) { return scheme == Scheme::Light ? light : dark; }
    friend bool operator==(const PageTheme&, const PageTheme&) = default;
};

// "Background", "Text", "Link", "Visited link" or "Active link", as the rows and notes name the role.
QString roleName(PageRole role);
// The swatch's caption beside it, "Visited link color:", and what a screen reader calls it, "Visited link color".
QString swatchCaption(PageRole role);
QString swatchName(PageRole role);
// What a screen reader calls the Page Preview's button that suggests a colour for a foreground role: "Suggest a
// link color"; nothing for the background, which has none.
QString suggestName(PageRole role);
// What a screen reader calls that button while it searches: "Searching for a link color that passes."
QString searchingName(PageRole role);

// The object names: of the role's swatch ("VLinkColor"), of its caption's label index (13), and of its row in
// the Page Preview ("VisitedLinkRow"; the background has none).
const char* swatchObjectName(PageRole role);
int captionIndex(PageRole role);
const char* rowObjectName(PageRole role);
// Where the caption stands in the frame, in twips: its left edge and width (the top follows the swatch).
int captionLeft(PageRole role);
int captionWidth(PageRole role);

} // namespace page
