#pragma once

#include "colour/ColorRules.h"
#include "page/PageColors.h"

#include <QGroupBox>

#include <array>
#include <functional>

class ColorSwatch;
class QPushButton;
class QUndoStack;
class StatusHints;

namespace page {
class PageColorsModel;
}

// The "Web page preview" frame of the editor window, a view of the page colours: five swatches for the page's
// background, text, link, visited-link and active-link colours, their captions, and "Default colors". A left click
// on a swatch (or Space or Enter on it) stores the current colour in its role; another button (or the same keys
// with Shift) takes the role's colour back. Each swatch's tool tip tells its contrast with the background. Each
// store, drop and Default colors is one step of the undo stack.
class PageColorsPanel : public QGroupBox
{
    Q_OBJECT
public:
    // The panel at its place in the window over the model; the current colour is read from the function whenever
    // a swatch stores it. The swatches' and the button's focus hints go to the hints.
    PageColorsPanel(page::PageColorsModel& model, QUndoStack& undoStack,
                    std::function<colour::ColorValue()> currentColor, StatusHints& hints, QWidget* window);

    // The controls Tab visits first and last: the background swatch and Default colors.
    QWidget* firstInTabChain() const;
    QWidget* lastInTabChain() const;
    // Hands each swatch, as a place a colour can be dropped on, to add, with what storing a colour there does.
    void addColorTargets(const std::function<void(QWidget*, std::function<void(colour::Components)>)>& add) const;

signals:
    // The user took a swatch's colour back: the current colour is to become it, exactly.
    void colorTaken(colour::Components color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void store(page::PageRole role);
    void setDefaults();
    void take(page::PageRole role);
    void showColor(page::PageRole role);
    void showContrast();

    page::PageColorsModel& m_model;
    QUndoStack& m_undo;
    std::function<colour::ColorValue()> m_currentColor;
    std::array<ColorSwatch*, page::pageRoles.size()> m_swatch{};
    QPushButton* m_default;
};
