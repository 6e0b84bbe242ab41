#pragma once

#include "colour/ColorRules.h"

#include <QString>

#include <optional>

class QMimeData;

// A colour as drag-and-drop and clipboard data: "application/x-color" and the "#RRGGBB" text.
QMimeData* colorMimeData(colour::ColorValue value);

// The colour the data holds: its "application/x-color", else its text read as a CSS colour. Nothing for other
// data.
std::optional<colour::Components> mimeColor(const QMimeData& data);

// The first local file the data names, when it names one.
std::optional<QString> mimeLocalFile(const QMimeData& data);

// The data's text as the status bar shows it: on one line, cut short when it is long; empty when the data holds no
// text, or only blanks.
QString shownText(const QMimeData& data);
// What the status bar says of a pasted or dropped text that is no colour, given as shownText gives it.
QString notAColorMessage(const QString& shown);
