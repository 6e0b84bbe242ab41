#pragma once

#include "colorlist/PaletteFormats.h"
#include "colour/ColorRules.h"

#include <QStringView>

#include <optional>

// The colours a style sheet holds, for the CSS palette format.
namespace colorlist {

// A word read as a CSS colour by colour::parseCssColor; nothing for any other text, and for a word longer than any
// colour text, so that a line of any length costs no more than reading it.
std::optional<colour::Components> cssColorWord(QStringView text);

// CSS: every custom property whose whole value is a colour, named by the property without its "--", its escapes
// read as the characters they stand for; and every other colour in a declaration's value (in a function such as a
// gradient too, never in url()), named by the selector of the block it stands in, a space and the property
// ("a:hover color"), or by the property alone outside any block. Comments are left out; "!important" is no part
// of a value; an escaped character ("\;") ends nothing. Reading stops at the first colour past maxColors.
PaletteColors readCssColors(QStringView text, qsizetype maxColors = allColors);

} // namespace colorlist
