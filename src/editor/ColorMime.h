#pragma once

#include "colour/ColorRules.h"

#include <QString>

#include <optional>

class ColorEditor;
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

// Pastes the data (null for an empty clipboard) as a colour: brings the colour it holds in exactly, by the editor's
// shared sequence; a text that is no colour changes nothing and says "Not a color: " and the text in the status
// bar, and data without text says there is none.
void pasteColor(const QMimeData* data, ColorEditor& editor);
