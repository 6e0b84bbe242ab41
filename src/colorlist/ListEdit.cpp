/*
 * Compares two lists from both ends and gives the stretch between that differs.
 */
#include "ListEdit.h"

#include <algorithm>

namespace colorlist {

ListEdit listEdit(const ColorList& before, const ColorList& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype first = 0;
    while (first < shorter && before[first] == after[first])
        ++first;
    qsizetype kept = 0;
    // Counting `first` in the bound stops the two runs overlapping: from A A to A, first is 1,
    // kept 0, removed 1.
    while (first + kept < shorter && before[before.size() - 1 - kept] == after[after.size() - 1 - kept])
        ++kept;
    return {first, before.size() - first - kept, after.size() - first - kept};
}

} // namespace colorlist
