/*
 * Repairs a scheme one foreground role at a time: roleRequirements says what the colour must meet,
 * colour::nearestPassingColor searches, and fixScheme records the outcome. The work is done on a
 * copy, so the caller gets a whole result or none.
 */
#include "SchemeFix.h"

#include "colour/NearestPassing.h"

namespace page {

std::vector<colour::Requirement> roleRequirements(PageRole role, colour::Target target, colour::Components background,
                                                  colour::Components text)
{
    switch (role) {
    case PageRole::Background:
        return {};
    case PageRole::Link:
    case PageRole::VisitedLink:
        return {colour::targetRequirement(target, background), colour::linkFromTextRequirement(text)};
    case PageRole::Text:
    case PageRole::ActiveLink:
        break;
    }
    return {colour::targetRequirement(target, background)};
}

std::optional<SchemeFix> fixScheme(const PageColors& colors, colour::Target target,
                                   std::span<const colour::Sight> readers, int threads, const std::stop_token& stop,
                                   std::span<const int> levels)
{
    // Every entry starts as Unchanged, the enumerator with value zero; the background's is never
    // written and stays so.
    SchemeFix fix{colors, {}};
    const colour::Components background = colour::paddedHexComponents(colors[PageRole::Background]);
    // foregroundRoles puts the text first, so the links are judged against the text as fixed.
    for (PageRole role : foregroundRoles) {
        const colour::Components own = colour::paddedHexComponents(colors[role]);
        // Read afresh in each round to pick up a moved text colour. In the text's own round the
        // value goes unused.
        const colour::Components text = colour::paddedHexComponents(fix.colors[PageRole::Text]);
        const std::optional<colour::Components> found = colour::nearestPassingColor(
            own, roleRequirements(role, target, background, text), readers, threads, stop, levels);
        // Tested before the result is looked at, so a search cut short is never recorded as
        // CannotPass.
        if (stop.stop_requested())
            return std::nullopt;
        RoleFix& outcome = fix.fixes[static_cast<std::size_t>(role)];
        if (!found) {
            outcome = RoleFix::CannotPass;
        } else if (*found != own) {
            // Reached only if the colour differs, so a passing role keeps its stored value
            // exactly.
            outcome = RoleFix::Moved;
            fix.colors[role] = colour::composeColor(*found);
        }
    }
    return fix;
}

} // namespace page
