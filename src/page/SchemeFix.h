#pragma once

#include "colour/ColorRules.h"
#include "colour/ReaderContrast.h"
#include "colour/VisionSimulation.h"
#include "page/PageColors.h"

#include <array>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

// Fix All: every foreground colour of a scheme that some reader cannot read well enough, moved as little as makes
// it readable.
namespace page {

// What a role's rows ask of its colour for each reader: to reach the target on the background, and for the link
// and the visited link also 3:1 from the text colour. Nothing for the background.
std::vector<colour::Requirement> roleRequirements(PageRole role, colour::Target target, colour::Components background,
                                                  colour::Components text);

// What Fix All did with a role's colour: kept it since all its rows pass, moved it, or kept it since no colour
// passes all of them.
enum class RoleFix { Unchanged, Moved, CannotPass };

struct SchemeFix
{
    PageColors colors;
    std::array<RoleFix, pageRoles.size()> fixes{};

    RoleFix operator[](PageRole role) const { return fixes[static_cast<std::size_t>(role)]; }
};

// The scheme with every role whose rows do not all pass for every reader moved to the nearest colour (as
// colour::nearestPassingColor finds it) whose rows do; the background is never moved. The text comes first, then
// the link, the visited link and the active link, each judged against the text as it is after the fix. A role that
// passes, or that no colour makes pass, keeps its colour value. Nothing when a stop is requested while it searches.
// Runs on `threads` threads; `levels` as for colour::nearestPassingColor.
std::optional<SchemeFix> fixScheme(const PageColors& colors, colour::Target target,
                                   std::span<const colour::Sight> readers, int threads,
                                   const std::stop_token& stop = {}, std::span<const int> levels = {});

} // namespace page
