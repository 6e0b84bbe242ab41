#pragma once

#include "colour/ColorRules.h"

#include <QString>
#include <QStringList>

// Where a colour the editor brings in comes from.
enum class ColorSource {
    SelectColor, // the colour dialog
    Paste,       // the clipboard
    Drop,        // a drop on the colour box
    Screen,      // a pixel of the screen
    Picture,     // a pixel of the Color Picker's picture
    SavedColor,  // the Colors menu's saved colours
    Swatch,      // a page colour taken back from its swatch
    Recent,      // the Colors menu's recent colours
};

// What the program's other windows need of the colour editor: bringing a colour in, the texts of its fields and a
// line in its status bar. The editor window implements it; the other windows never see the editor's widgets.
class ColorEditor
{
public:
    virtual ~ColorEditor() = default;

    // Brings a colour in exactly: checks "Independent sliders", unchecks the safety palette (running its switch
    // when it was checked), then sets the red, green and blue sliders in that order. Components are 0-255. It is
    // one step to undo, named after where the colour came from.
    virtual void bringInColor(colour::Components components, ColorSource source) = 0;
    // The hex field's text as it stands (what the user typed, when not yet confirmed).
    virtual QString hexValueText() const = 0;
    // The red, green and blue decimal fields' texts as they stand.
    virtual QStringList decimalTexts() const = 0;
    // Puts one line of text in the editor's status bar.
    virtual void showStatusText(const QString& text) = 0;
};
