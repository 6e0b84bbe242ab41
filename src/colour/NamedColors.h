#pragma once

#include "colour/ColorRules.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace colour {

// One of the named colour keywords of CSS Color 4.
struct NamedColor
{
    std::string_view name; // in lower case
    std::uint32_t rgb;     // 0xRRGGBB
    Components components() const;
};

// The 148 named colours of CSS Color 4 ("transparent" is none), in alphabetical order; a colour with two names
// ("aqua" and "cyan", "gray" and "grey") stands under both.
std::span<const NamedColor> namedColors();

// The colour of a lower-case name, or nothing when no named colour has it.
std::optional<Components> namedColor(std::string_view name);

} // namespace colour
