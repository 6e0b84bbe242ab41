#include "NamesEdit.h"

#include <algorithm>

namespace colorlist {

NamesEdit namesEdit(const ColorList& before, const ColorList& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype first = 0;
    while (first < shorter && before[first].name == after[first].name)
        ++first;
    qsizetype kept = 0;
    while (first + kept < shorter && before[before.size() - 1 - kept].name == after[after.size() - 1 - kept].name)
        ++kept;
    return {first, before.size() - first - kept, after.size() - first - kept};
}

ItemsChange itemsChange(const NamesEdit& edit, qsizetype made)
{
    // Of the names that go, only those already made into items have items to reuse or remove.
    const qsizetype replaced = std::clamp<qsizetype>(made - edit.first, 0, edit.removed);
    const qsizetype recaptioned = std::min(replaced, edit.added);
    const bool itemsFollow = replaced == edit.removed && edit.first + edit.removed < made;
    return {edit.first, recaptioned, replaced - recaptioned, itemsFollow ? edit.added - recaptioned : 0};
}

} // namespace colorlist
