#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// The picture in the bytes, its format told by their content (so a ".dib" holding a bitmap decodes), at its
// natural pixel size. Gives nothing for bytes that are no picture, or whose header claims more pixels than the
// reader may allocate, and for a drawing (SVG) whose reader would open any other file: one that names another
// file (a linked picture, a style sheet), is compressed so that what it names is not known, or holds a picture as
// data that does not decode or is itself a drawing refused by the same rule. A drawing held within drawings more
// than eight deep is refused too. Decoding never opens a file; truncated bytes give what decodes of them.
std::optional<QImage> decodePicture(const QByteArray& bytes);
