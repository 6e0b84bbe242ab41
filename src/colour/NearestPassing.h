#pragma once

#include "colour/ColorRules.h"
#include "colour/ReaderContrast.h"
#include "colour/VisionSimulation.h"

#include <optional>
#include <span>
#include <stop_token>

namespace colour {

// The threads a search takes when the process may run on `allowedCpus` CPUs: one a CPU, and at least one.
int searchThreadCount(int allowedCpus);

// The CPUs the calling thread may run on (its affinity mask, which the threads it starts inherit); 0 when the mask
// cannot be read.
int allowedCpuCount();

// Of all 16,777,216 colours, the one nearest to `own` by CIEDE2000 that reaches every requirement for every reader,
// each judged as Requirement::reachedBy judges it; of equal distances the lower RRGGBB. `own` itself when it
// reaches them all (so also when there are no requirements or no readers). Nothing when no colour does, and nothing
// when a stop is requested while it searches: each thread then ends once it is through the 4,096 colours it is at.
// Runs on `threads` threads (at least one), the calling thread among them. With `levels` (rising, each 0 to 255) it
// takes only the colours whose three components are all among them.
std::optional<Components> nearestPassingColor(Components own, std::span<const Requirement> requirements,
                                              std::span<const Sight> readers, int threads,
                                              const std::stop_token& stop = {}, std::span<const int> levels = {});

} // namespace colour
