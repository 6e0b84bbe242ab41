#pragma once

#include "colorlist/ColorList.h"

namespace colorlist {

// How one list becomes another with the least change: the entries before `first` stay, the `removed` entries from
// there make way for `added` new ones, and the entries after them stay.
struct ListEdit
{
    qsizetype first = 0;
    qsizetype removed = 0;
    qsizetype added = 0;
};

// The edit that keeps the longest common start of the two lists and then the longest common end of what is left:
// an entry appended adds one at the end, one taken out removes it, one renamed or changed replaces it.
ListEdit listEdit(const ColorList& before, const ColorList& after);

} // namespace colorlist
