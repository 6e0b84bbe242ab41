#pragma once

#include "colour/ColorDifference.h"
#include "colour/NearestPassing.h"

#include <QList>

#include <algorithm>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

// The nearest-passing rule written out colour by colour, the oracle of the tests of the searches that must agree
// with it.
namespace plain {

using colour::Components;
using colour::Lab;
using colour::Requirement;
using colour::Sight;

// Every `step`th level from `first`, and 255 when `step` divides 255.
inline QList<int> everyNth(int step, int first = 0)
{
    QList<int> levels;
    for (int level = first; level <= 255; level += step)
        levels << level;
    return levels;
}

// The rule itself, colour by colour over every colour of the levels (all 256 when there are none): the nearest to
// `own` by CIEDE2000 of those that reach every requirement for every reader, `own` when it does. Spread over the
// CPUs the process may use by red level; each thread takes rising keys and keeps the first of equal distances, and the
// merge keeps the lowest key of the best distance.
inline std::optional<Components> plainSearch(Components own, const QList<Requirement>& requirements,
                                             const QList<Sight>& readers, const QList<int>& levels = {})
{
    const auto passes = [&](Components c) {
        for (const Requirement& requirement : requirements)
            for (const Sight& reader : readers)
                if (!requirement.reachedBy(c, reader))
                    return false;
        return true;
    };
    if (passes(own))
        return own;
    const QList<int> values = levels.isEmpty() ? everyNth(1) : levels;
    const Lab ownLab = colour::labFromSrgb(own);
    const int threadCount = colour::searchThreadCount(colour::allowedCpuCount());
    struct Best
    {
        double distance = std::numeric_limits<double>::infinity();
        int key = -1;
    };
    std::vector<Best> bests(static_cast<std::size_t>(threadCount));
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            Best& best = bests[static_cast<std::size_t>(t)];
            for (qsizetype r = t; r < values.size(); r += threadCount) {
                for (int g : values) {
                    for (int b : values) {
                        const Components c{values[r], g, b};
                        const double d = colour::deltaE2000(ownLab, colour::labFromSrgb(c));
                        if (d < best.distance && passes(c))
                            best = {d, c.red << 16 | g << 8 | b};
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    const Best best = *std::min_element(bests.begin(), bests.end(), [](const Best& x, const Best& y) {
        return x.distance < y.distance || (x.distance == y.distance && x.key < y.key);
    });
    if (best.key < 0)
        return std::nullopt;
    return Components{best.key >> 16, best.key >> 8 & 0xFF, best.key & 0xFF};
}

inline QList<Sight> everyone()
{
    return {colour::allReaders().begin(), colour::allReaders().end()};
}

} // namespace plain
