#pragma once

#include "colorlist/ColorList.h"

// The two large lists that the crash test's saver writes by turns: the same length, every entry different, so a
// file holding parts of both, or a cut-off one, equals neither.
inline colorlist::ColorList alternatingList(int which)
{
    constexpr int entries = 20000;
    colorlist::ColorList list;
    list.reserve(entries);
    for (int i = 0; i < entries; ++i) {
        const int value = (i * 7919 + which * 0x5A5A5A) & 0xFFFFFF;
        list.append({QStringLiteral("%1 colour %2").arg(which == 0 ? "Old" : "New").arg(i),
                     QStringLiteral("%1").arg(value, 6, 16, QLatin1Char('0')).toUpper()});
    }
    return list;
}
