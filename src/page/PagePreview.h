#pragma once

#include "colour/VisionSimulation.h"
#include "page/PageReadability.h"
#include "page/PreviewDocument.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <thread>

class PageColorsPanel;
class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QUndoStack;

namespace page {
class PageColorsModel;
}

// The sample page drawn in the page colours as a browser shows it once its first link has been followed, as the
// reader chosen under "Seen as" sees it, with a row for each foreground colour telling how well it reads on the
// background and, where it fails WCAG AA, a Suggest button that stores the nearest colour that passes. The search
// runs beside the window, which goes on meanwhile, one row at a time; a change of a page colour or of the reader
// cancels it. It follows every change of the page colours; it reads and writes no file. Esc, Ctrl+W and the title
// bar's close button hide it, and a search under way still brings its colour.
class PagePreview : public QWidget
{
    Q_OBJECT
public:
    // The window over the page colours, dated by the clock; a dialog of the parent. Suggest and its swatches write
    // the colours, one step of the undo stack each; its swatches store the current colour the function gives.
    PagePreview(page::PageColorsModel& colors, QUndoStack& undoStack, std::function<colour::ColorValue()> currentColor,
                page::Clock clock, QWidget* parent);

signals:
    // Suggest has given a role the colour.
    void suggested(colour::ColorValue color);
    // The user took a swatch's colour back: the current colour is to become it, exactly.
    void colorTaken(colour::Components color);

public:
    // Does beforehand, while hidden, what its first showing would do: styles and lays out its controls.
    void prepare();
    // Shows the window in front and active, beside its owner the first time, the page dated anew when it was
    // hidden.
    void showWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    colour::Vision vision() const;
    page::Scheme scheme() const;
    const page::PageColors& shownColors() const;
    void followChange();
    void showPage();
    void colorPage(const page::PageColors& seen);
    void showRows();
    void showSuggestButtons();
    void suggest(page::PageRole role);
    void cancelSearch();
    void suggestionFound(int search, std::optional<colour::Components> passing, page::Scheme inScheme);

    page::PageColorsModel& m_colors;
    QUndoStack& m_undo;
    page::Clock m_clock;
    QComboBox* m_seenAs;
    QComboBox* m_scheme;
    PageColorsPanel* m_swatches;
    QTextBrowser* m_page;
    std::array<QLabel*, 4> m_rows{};
    std::array<QPushButton*, 4> m_suggest{};
    page::PageColors m_seen;
    bool m_activeHeld = false;
    bool m_shownBefore = false;
    // The row whose search runs, and the number of the latest search, which a result must carry to be used.
    std::optional<page::PageRole> m_searching;
    int m_searchNumber = 0;
    // Last, so that it is ended first: its destructor asks the search to stop and waits for it, and the search
    // only posts its result to this window.
    std::jthread m_search;
};
