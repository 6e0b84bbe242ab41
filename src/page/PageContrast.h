#pragma once

#include "page/PreviewDocument.h"

#include <QString>

#include <array>

namespace page {

// The contrast note of each swatch, in the order background, text, link, visited link, active link: for the four
// foreground colours "Contrast with the background: " and their verdict, for the background "Lowest contrast with
// the background: " and the verdict of the lowest of the four.
std::array<QString, 5> contrastNotes(const PageColors& colors);

} // namespace page
