#pragma once

#include "page/PreviewDocument.h"

#include <QString>

#include <array>

namespace page {

// The contrast note of each swatch, in the order background, text, link, visited link, active link: "Contrast with
// the background: " and the verdict, for each foreground colour its own, for the background the lowest of the four.
std::array<QString, 5> contrastNotes(const PageColors& colors);

} // namespace page
