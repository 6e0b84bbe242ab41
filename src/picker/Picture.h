#pragma once

#include "colour/ColorRules.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

namespace picker {

// Reads a picture file at its natural pixel size, its format told by its content rather than its name (so a
// ".dib" holding a bitmap loads). Gives nothing for a file that is missing, not a regular file (a pipe, a device),
// larger than the reader may allocate, not a picture, or whose header claims more pixels than the reader may
// allocate, and for a drawing (SVG) that names any other file or is compressed; it never blocks, and reads no file
// but the one at the path. A truncated file gives what decodes of it.
std::optional<QImage> loadPicture(const QString& path);

// The colour shown at a pixel of the picture: the pixel drawn over the back colour, so a transparent pixel reads
// as light grey and a pixel outside the picture as the back colour itself.
colour::ColorValue displayedColor(const QImage& picture, QPoint pixel);

} // namespace picker
