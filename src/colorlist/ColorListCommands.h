#pragma once

#include "colorlist/ColorList.h"
#include "colour/ColorRules.h"

#include <QStringView>

class ColorEditor;
class QWidget;

namespace colorlist {

// Add Current Color: asks for a name and appends the name and the hex field's text to the colours file as it
// stands on disk (an empty-list marker included), then reloads. An empty answer changes nothing; a name or hex
// text the file cannot store is refused with a message, as is a file that cannot be written.
void addCurrentColor(ColorEditor& editor, QWidget* parent);

// Replaces the colours file with the list and reloads the editor's saved colours from it; a file that cannot be
// written is reported under the title and left as it was.
void saveAndReload(ColorEditor& editor, QWidget* parent, const QString& title, const ColorList& list);

// The components a saved colour's value sets: zero-filled to six digits, cut by the hex-text split, each pair
// read by the hex-pair parse ("FF" gives blue 255, "" black).
colour::Components savedColorComponents(QStringView value);

} // namespace colorlist
