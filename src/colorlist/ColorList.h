#pragma once

#include "colorlist/ColorEntry.h"

#include <QList>

namespace colorlist {

// The saved colours in file order, never sorted. Positions are qsizetype, so the length has no 16-bit limit.
using ColorList = QList<ColorEntry>;

} // namespace colorlist
