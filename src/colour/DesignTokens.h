#pragma once

#include "colour/ColorRules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <limits>

// Colour tokens in the W3C Design Tokens format (Format and Color modules 2025.10): a JSON object of groups and
// tokens, a token being an object with "$value", read and written as text.
namespace colour {

// A colour token read: the names of the groups that lead to it and its own name, and its colour.
struct ColorToken
{
    QStringList path;
    Components color;
    friend bool operator==(const ColorToken&, const ColorToken&) = default;
};

// Every token of type color whose value gives a colour, in document order, up to the first past maxTokens. A
// token's type is its "$type", else that of its nearest group with one, else that of the token it is an alias
// of. Its value gives a colour when it is:
// - a colour object in one of the format's fourteen spaces, its components numbers or "none": the colour CSS Color
//   4 gives the same coordinates (color() for the RGB and XYZ spaces, hsl(), hwb(), lab(), lch(), oklab() and
//   oklch() with plain numbers), gamut mapped into sRGB as parseCssColor maps it; else its "hex", when that is "#"
//   and six hex digits; alpha is dropped;
// - an alias, "{group.token}", or a JSON pointer to a token or its "$value" ("$ref" in the token or as the value):
//   the colour of that colour token, following at most 64 aliases (a loop gives none);
// - any other text that parseCssColor reads, as the format's earlier drafts wrote colours ("#ff00ff").
// A group's "$root" token has the group's path. A name given twice in a group gives two tokens; an alias leads
// to the later. Objects nested deeper than 128 groups are not read. Nothing for a text that is not a JSON object,
// after an optional byte order mark.
QList<ColorToken> readColorTokens(QStringView json, qsizetype maxTokens = std::numeric_limits<qsizetype>::max());

// A colour token to write.
struct NamedColor
{
    QString name;
    Components color;
};

// A group to write: its colour tokens, then its groups, each in order.
struct TokenGroup
{
    QString name;
    QList<NamedColor> colors;
    QList<TokenGroup> groups;
};

// The file of the root group (whose own name is not written), as UTF-8: "$schema" naming the format's schema
// first, then the members, two spaces an indent level, a line feed at the end. Each token has "$type" color and
// the value {"colorSpace": "srgb", "components": [r, g, b], "hex": "#rrggbb"}: each component the 8-bit one
// divided by 255 in the shortest text that reads back as the same number, the hex in lower case. Names are written
// as they are, escaped as JSON escapes them; keeping them within the format's rules is the caller's part.
QByteArray tokensFile(const TokenGroup& root);

} // namespace colour
