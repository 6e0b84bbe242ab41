// How a fuzz target tells what it found: the entries it read and the ones it read back, each character outside
// printable ASCII as \uXXXX so that invisible ones show, then a trap that libFuzzer keeps the input for.
#pragma once

#include "colorlist/ColorList.h"

#include <cstdio>

namespace fuzz {

inline QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != u'\\')
            out += static_cast<char>(c.unicode());
        else
            out += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    }
    return out;
}

// Prints "<target>: <what>", the entries read, "read back after <step>:" and the entries read back, and stops.
[[noreturn]] inline void fail(const char* target, const char* what, const char* step, const colorlist::ColorList& read,
                              const colorlist::ColorList& readBack)
{
    std::fprintf(stderr, "%s: %s\nread:\n", target, what);
    for (const colorlist::ColorEntry& entry : read)
        std::fprintf(stderr, "  [%s|%s]\n", escaped(entry.name).constData(), escaped(entry.value).constData());
    std::fprintf(stderr, "read back after %s:\n", step);
    for (const colorlist::ColorEntry& entry : readBack)
        std::fprintf(stderr, "  [%s|%s]\n", escaped(entry.name).constData(), escaped(entry.value).constData());
    __builtin_trap();
}

} // namespace fuzz
