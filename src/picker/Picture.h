#pragma once

#include "colour/ColorRules.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>

namespace picker {

// Reads a picture file as decodePicture decodes its bytes. Gives nothing for a file that is missing, not a regular
// file (a pipe, a device), larger than the reader may allocate, or not a picture decodePicture gives; it never
// blocks, and reads no file but the one at the path.
std::optional<QImage> loadPicture(const QString& path);

// The colour shown at a pixel of the picture: the pixel drawn over the back colour, so a transparent pixel reads
// as light grey and a pixel outside the picture as the back colour itself.
colour::ColorValue displayedColor(const QImage& picture, QPoint pixel);

} // namespace picker
