// Times Suggest for all 32 readers and Fix All, off any window, on the CPUs the process may use:
//
//     search_times            (every CPU it may use)
//     taskset -c 0 search_times
//
// Each line is the best of five runs, in milliseconds, with what the search found. Run by hand; no test reads it.
#include "colour/NearestPassing.h"
#include "page/SchemeFix.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using colour::Components;
using colour::Target;

// Splits 0xRRGGBB into its three components, so 0x6699FF gives 102, 153 and 255. Red is shifted
// but not masked, so the argument must lie between 0 and 0xFFFFFF; the -1 that marks a missing
// text colour has to be filtered out before the call.
Components rgb(int rrggbb)
{
    return {rrggbb >> 16, rrggbb >> 8 & 0xFF, rrggbb & 0xFF};
}

// Builds page colours from 0xRRGGBB numbers, passing each through composeColor instead of storing
// it as written. A colour's role comes only from its position, so the initialiser list must keep
// the order of colors.values.
page::PageColors scheme(int background, int text, int link, int visited, int active)
{
    page::PageColors colors;
    const std::array<int, 5> values{background, text, link, visited, active};
    for (std::size_t i = 0; i < values.size(); ++i)
        colors.values[i] = colour::composeColor(rgb(values[i]));
    return colors;
}

// Returns the shortest of five timings, since interruptions by the system can only lengthen a run.
// The work is repeated in full, so it must start from the same inputs each time; a result it
// stores by reference is the last run's.
double bestOfFive(const std::function<void()>& work)
{
    // Starts above any plausible run, about eleven days in milliseconds, so the first timing
    // replaces it.
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

const char* targetName(Target target)
{
    switch (target) {
    case Target::WcagAAA:
        return "AAA";
    case Target::ApcaLc60:
        return "Lc 60";
    case Target::ApcaLc75:
        return "Lc 75";
    case Target::ApcaLc90:
        return "Lc 90";
    // Leaves the switch for the return below, which gives every path a value without a default
    // label.
    case Target::WcagAA:
        break;
    }
    return "AA";
}

} // namespace

int main()
{
    const int threads = colour::searchThreadCount(colour::allowedCpuCount());
    std::printf("%d threads\n", threads);
    const auto& readers = colour::allReaders();

    struct Suggest
    {
        const char* what;
        int own;
        int background;
        int text;
        Target target;
    };
    // The text colour is the one a link is also kept 3:1 from; -1 for the text and the active link.
    const std::vector<Suggest> suggests{
        {"active link #EE0000 on #C0C0C0", 0xEE0000, 0xC0C0C0, -1, Target::WcagAA},
        {"link #0000EE on #C0C0C0, black text", 0x0000EE, 0xC0C0C0, 0x000000, Target::WcagAA},
        {"link #0000EE on white, black text", 0x0000EE, 0xFFFFFF, 0x000000, Target::WcagAA},
        {"#EE0000 on white", 0xEE0000, 0xFFFFFF, -1, Target::ApcaLc90},
        {"#0000FF on black", 0x0000FF, 0x000000, -1, Target::ApcaLc75},
        {"#00FF00 on white", 0x00FF00, 0xFFFFFF, -1, Target::WcagAAA},
        {"#777777 on #777777, none passes", 0x777777, 0x777777, -1, Target::ApcaLc90},
    };
    for (const Suggest& s : suggests) {
        // The target against the background applies to every row. Black text is 0 and still
        // counts, hence the test for >= 0: the black-text rows get two requirements, the -1 rows
        // one.
        std::vector<colour::Requirement> requirements{colour::targetRequirement(s.target, rgb(s.background))};
        if (s.text >= 0)
            requirements.push_back(colour::linkFromTextRequirement(rgb(s.text)));
        // Filled through the lambda's reference capture and printed after the timing, so
        // formatting is not measured.
        std::optional<Components> found;
        const double ms =
            bestOfFive([&] { found = colour::nearestPassingColor(rgb(s.own), requirements, readers, threads); });
        std::printf("Suggest %-40s %-6s %7.1f ms  %s\n", s.what, targetName(s.target), ms,
                    found ? qPrintable(QLatin1Char('#') + colour::hexText(*found)) : "none");
    }

    struct Fix
    {
        const char* what;
        page::PageColors colors;
        Target target;
    };
    const std::vector<Fix> fixes{
        {"default page colours", page::defaultPageColors, Target::WcagAA},
        {"default page colours", page::defaultPageColors, Target::ApcaLc60},
        {"dark scheme", scheme(0x202020, 0xA0A0A0, 0x6699FF, 0xCC88FF, 0xFF6666), Target::WcagAAA},
        {"dark scheme", scheme(0x202020, 0xA0A0A0, 0x6699FF, 0xCC88FF, 0xFF6666), Target::ApcaLc75},
        {"pale scheme on white", scheme(0xFFFFFF, 0x999999, 0x66AAFF, 0xCC99CC, 0xFF9999), Target::WcagAA},
    };
    // Indexed by the numeric value of a role's outcome, so the order must match that enumeration.
    const char* outcomes[] = {"kept", "moved", "cannot pass"};
    for (const Fix& f : fixes) {
        // Empty only until the first run; bestOfFive always calls the work, so the dereferences
        // below are valid.
        std::optional<page::SchemeFix> fixed;
        const double ms = bestOfFive([&] { fixed = page::fixScheme(f.colors, f.target, readers, threads); });
        std::printf("Fix All %-40s %-6s %7.1f ms ", f.what, targetName(f.target), ms);
        for (page::PageRole role : page::foregroundRoles)
            std::printf(" #%s %s", qPrintable(colour::paddedHexText(fixed->colors[role])),
                        outcomes[static_cast<int>((*fixed)[role])]);
        std::printf("\n");
    }
    return 0;
}
