#pragma once

#include "colorlist/ColorList.h"

namespace colorlist {

// How the names of one list become those of another: the names before `first` stay, the `removed` names from
// there make way for `added` new ones, and the names after them stay.
struct NamesEdit
{
    qsizetype first = 0;
    qsizetype removed = 0;
    qsizetype added = 0;
};

// The edit that keeps the longest common start of the two lists' names and then the longest common end of what
// is left: an entry appended adds one name at the end, one taken out removes its name, one renamed replaces it.
// The values play no part.
NamesEdit namesEdit(const ColorList& before, const ColorList& after);

// What an edit does to items that show only the first `made` names of the list, the rest still to be made:
// from `first`, `recaptioned` items take new names, then `removed` items go or `inserted` new ones come before
// the items that stay. New names past the items left are not made here.
struct ItemsChange
{
    qsizetype first = 0;
    qsizetype recaptioned = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
};

ItemsChange itemsChange(const NamesEdit& edit, qsizetype made);

} // namespace colorlist
