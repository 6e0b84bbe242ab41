#pragma once

#include "colour/ColorRules.h"
#include "editor/MixerSteps.h"

#include <QObject>

#include <array>
#include <functional>

class ColorBoxActions;
class ColorEditor;
class ColorSwatch;
class QAction;
class QCheckBox;
class QLineEdit;
class QUndoStack;
class QWidget;
class Slider;
class StatusHints;

// The colour editor's mixer: the Red, Green and Blue sliders with their decimal fields, the hex field, the colour
// box and the two check boxes. The current colour is the values of the three sliders; the colour box, the hex
// field and the decimal fields show it after each updateColor(). Unchecking "Independent sliders" makes the
// sliders move together; checking "Only allow safety palette colors" snaps every slider to the safety palette.
// Its controls stand in the window's client area itself, as the window's own controls, so that their places
// and what a screen reader finds around them are the window's; they are the mixer's alone, found by their names.
class ColorMixer : public QObject
{
    Q_OBJECT
public:
    enum Channel { Red, Green, Blue };

    // Puts the controls in the client area, which owns the mixer, and their focus hints in the hints.
    ColorMixer(QWidget* client, StatusHints& hints);

    // Gives the colour box its commands (copy, paste, pick from the screen, drag, its menu with the Page Preview
    // action) and the hex field its paste of colours, which bring colours in through the editor.
    ColorBoxActions* addColorExchange(ColorEditor& editor, QAction* pagePreview);
    // Hands the colour box, as a place a colour can be dropped on, to add, with what a colour dropped there does.
    void addColorTargets(const std::function<void(QWidget*, std::function<void(colour::Components)>)>& add,
                         const std::function<void(colour::Components)>& take) const;
    // The controls Tab visits first and last: the red field and "Only allow safety palette colors".
    QWidget* firstInTabChain() const;
    QWidget* lastInTabChain() const;
    // Gives the colour box the keyboard focus.
    void focusColorBox();
    // Makes every edit of the user's an undo step of the stack (see MixerSteps).
    void recordStepsIn(QUndoStack& stack);

    // What the user has set, and setting it back: the check boxes and the sliders' steps as the state has them, then
    // the sliders, with no snap or link, and the display refreshed.
    MixerState state() const;
    void restore(const MixerState& state);

    // Repaints the colour box and rewrites the hex field and the three decimal fields from the sliders.
    void updateColor();
    // Sets the sliders from the text of the hex field, red then green then blue.
    void toRGB();
    // Sets the red, green and blue sliders in that order.
    void setSliders(colour::Components components);
    // Brings a colour in exactly: checks "Independent sliders", unchecks the safety palette (running its switch
    // when it was checked), then sets the sliders. With a step's name, once steps are recorded, it is one step.
    void bringInColor(colour::Components components, const QString& stepName = {});
    // Runs the change as one undo step of that name, once steps are recorded; otherwise it only runs it.
    void recordStep(const QString& stepName, const std::function<void()>& change);
    // Checks "Independent sliders" and unchecks the safety palette, as a colour brought in from a dialog needs.
    void freeSliders();

    // The current colour as the colour box shows it.
    colour::ColorValue currentColor() const;
    // The hex field's text as it stands (what the user typed, when not yet confirmed).
    QString hexValueText() const;
    // The red, green and blue decimal fields' texts as they stand.
    QStringList decimalTexts() const;
    // True while a handler moves the other two sliders to follow one slider.
    bool isLinkingSliders() const { return m_linkingSliders; }

private:
    void sliderChange(Channel channel);
    void sliderScroll(Channel channel);
    void linkFollowers(Channel channel);
    void safetyModeSwitch();
    void decimalEntry(Channel channel);
    void applySteps(bool safety);

    bool m_linkingSliders = false;
    MixerSteps* m_steps = nullptr;
    std::array<Slider*, 3> m_slide{};
    std::array<QLineEdit*, 3> m_value{};
    QLineEdit* m_hexValue;
    ColorSwatch* m_colorBox;
    QCheckBox* m_independent;
    QCheckBox* m_safety;
};
