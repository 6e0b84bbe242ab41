#pragma once

#include "colour/ReaderContrast.h"
#include "colour/VisionSimulation.h"
#include "page/PreviewDocument.h"
#include "page/SchemeFix.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

class PageColorsPanel;
class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QUndoStack;

namespace page {
class PageColorsModel;
}

// The sample page drawn in the colours of the scheme chosen under "Scheme" as a browser shows it once its first link
// has been followed, as the reader chosen under "Seen as" sees it (all readers at once: as normal vision sees it),
// beside that scheme's swatches. Below it a proof sheet: a row for each foreground colour telling how well it
// reads on the background, and a row for each of the two links against the body text, each for the reader shown
// or, for all readers, for the one it reads worst for. A role's row that misses the target chosen, for the readers
// chosen under "For", has a Suggest button that stores the nearest colour that reaches it; Fix All makes every
// failing row pass at once. The searches run beside the window, which goes on meanwhile, one at a time; a change
// of a page colour, of the reader, the scheme, the target or the readers cancels them. It follows every change of
// the page colours; it reads and writes no file. Esc, Ctrl+W and the title bar's close button hide it, and a
// search under way still brings its colours.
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
    // Does beforehand, while hidden, what its first showing would do: styles, lays out and draws its controls.
    void prepare();
    // Shows the window in front and active, beside its owner the first time, the page dated anew when it was
    // hidden.
    void showWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The reader the page is drawn for: normal vision when all readers are shown.
    colour::Sight pageReader() const;
    // The readers of the rows, and those Suggest and Fix All work for.
    std::vector<colour::Sight> shownReaders() const;
    std::vector<colour::Sight> fixedReaders() const;
    colour::Target target() const;
    int severity() const;
    page::Scheme scheme() const;
    const page::PageColors& shownColors() const;
    // What a role's row asks of its colour against the background, for the target chosen.
    colour::Requirement targetOf(const page::PageColors& colors) const;
    void showSeverity();
    void fixAll();
    void fixFound(int search, std::optional<page::SchemeFix> fix, page::Scheme inScheme);
    // Starts the search on its own thread; its result comes back to this window's thread.
    template <typename Result>
    void startSearch(std::function<std::optional<Result>(const std::stop_token&)> search,
                     std::function<void(int, std::optional<Result>)> found);
    void followChange();
    void showPage();
    void showColors();
    void colorPage(const page::PageColors& seen);
    void showRows();
    void showSuggestButtons();
    void suggest(page::PageRole role);
    void cancelSearch();
    void suggestionFound(int search, std::optional<colour::Components> passing, page::Scheme inScheme);
    void showFixAll();
    bool anyRowFails() const;

    page::PageColorsModel& m_colors;
    QUndoStack& m_undo;
    page::Clock m_clock;
    // The date and time the page shows, as its text reads.
    QString m_datedAs;
    QComboBox* m_seenAs;
    QComboBox* m_severity;
    QComboBox* m_scheme;
    QComboBox* m_target;
    QComboBox* m_for;
    QPushButton* m_fixAll;
    PageColorsPanel* m_swatches;
    QTextBrowser* m_page;
    std::array<QLabel*, 4> m_rows{};
    std::array<QPushButton*, 4> m_suggest{};
    // The rows of the link and the visited link against the body text.
    std::array<QLabel*, 2> m_textRows{};
    // The roles the last Fix All could not make pass, told in their rows until the next change.
    std::array<bool, page::pageRoles.size()> m_cannotPass{};
    bool m_fixing = false;
    bool m_applyingFix = false;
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
