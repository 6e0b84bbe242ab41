#include "SafetySnap.h"

#include "ColorRules.h"

#include <cstdlib>

namespace colour {

QString snapKey(int value, int candidate)
{
    return QString::number(std::abs(value - candidate)).rightJustified(3, u'0') + u' ' +
           QString::number(candidate).rightJustified(3, u'0');
}

QStringList snapKeys(int value)
{
    QStringList keys;
    for (int candidate : safetyCandidates)
        keys << snapKey(value, candidate);
    return keys;
}

int snapKeyCandidate(QStringView key)
{
    return static_cast<int>(leadingNumberParse(key.right(3)));
}

} // namespace colour
