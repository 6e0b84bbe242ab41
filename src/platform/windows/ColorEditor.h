#pragma once

#include "colour/ColorRules.h"

#include <QString>
#include <QStringList>

struct ProgramContext;

// What the program's other windows need of the colour editor. The editor window implements it; the other
// windows never see the editor's widgets.
class ColorEditor
{
public:
    virtual ~ColorEditor() = default;

    // Brings a colour in exactly: checks "Independent sliders", unchecks the safety palette (running its switch
    // when it was checked), then sets the red, green and blue sliders in that order. Components are 0-255.
    virtual void bringInColor(colour::Components components) = 0;
    // The hex field's text as it stands (what the user typed, when not yet confirmed).
    virtual QString hexValueText() const = 0;
    // The red, green and blue decimal fields' texts as they stand.
    virtual QStringList decimalTexts() const = 0;
    // Puts one line of text in the editor's status bar.
    virtual void showStatusText(const QString& text) = 0;
    // Sets the picture of the toolbar's Modify List button from its enabled state.
    virtual void refreshListButtonImage() = 0;
    // Rebuilds the saved colours (the list window's lists, the Colors menu items, Modify List's state) from the
    // colours file.
    virtual void loadColorList() = 0;
    // Shows the Page Preview window in front, making it the first time.
    virtual void showPagePreview() = 0;

    // The dialogs, the registry of the program's windows and the program folder the editor works in.
    virtual const ProgramContext& context() const = 0;
};
