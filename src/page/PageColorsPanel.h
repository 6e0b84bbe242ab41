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

// A frame of the page colours of one scheme, a view of them: five swatches for the page's background, text, link,
// visited-link and active-link colours, their captions, and "Default colors", which restores the scheme shown. A
// left click on a swatch (or Space or Enter on it) stores the current colour in its role; another button (or the
// same keys with Shift) takes the role's colour back. Each swatch's tool tip tells its contrast with the
// background. Each store, drop and Default colors is one step of the undo stack. The editor's "Web page preview"
// frame shows the light scheme; the Page Preview's shows the scheme the preview shows.
class PageColorsPanel : public QGroupBox
{
    Q_OBJECT
public:
    // The editor's frame at its place in the window over the model; the current colour is read from the function
    // whenever a swatch stores it. The swatches' and the button's focus hints go to the hints.
    PageColorsPanel(page::PageColorsModel& model, QUndoStack& undoStack,
                    std::function<colour::ColorValue()> currentColor, StatusHints& hints, QWidget* window);
    // The Page Preview's frame, for a layout to place, its controls named "Preview" and the editor's names
    // ("PreviewBGColor"); it gives no status hints.
    PageColorsPanel(page::PageColorsModel& model, QUndoStack& undoStack,
                    std::function<colour::ColorValue()> currentColor, QWidget* window);

    // Shows and works on the scheme: the Page Preview's frame follows the preview's Scheme.
    void setScheme(page::Scheme scheme);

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
    PageColorsPanel(page::PageColorsModel& model, QUndoStack& undoStack,
                    std::function<colour::ColorValue()> currentColor, StatusHints* hints, QWidget* window,
                    const QString& namePrefix);
    void store(page::PageRole role);
    void setDefaults();
    void take(page::PageRole role);
    void showColor(page::PageRole role, page::Scheme scheme);
    void showColors();

    page::PageColorsModel& m_model;
    page::Scheme m_scheme = page::Scheme::Light;
    QUndoStack& m_undo;
    std::function<colour::ColorValue()> m_currentColor;
    std::array<ColorSwatch*, page::pageRoles.size()> m_swatch{};
    QPushButton* m_default;
};
