#pragma once

#include "page/PageColors.h"

#include <QString>

#include <array>

namespace page {

// The contrast note of each swatch, in the order background, text, link, visited link, active link. Each
// foreground colour's reads "Contrast with the background: " and its verdict; the background's names the role
// it is lowest for, "Lowest contrast: Active link, 2.4:1, fails AA" (the first of equal lowest ones).
std::array<QString, 5> contrastNotes(const PageColors& colors);

} // namespace page
