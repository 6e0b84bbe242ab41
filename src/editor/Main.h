#pragma once

#include "editor/ColorEditor.h"
#include "editor/ProgramContext.h"
#include "editor/RecentColors.h"

#include "help/HelpCommands.h"
#include "page/HTMLForm.h"
#include "page/PreviewCommands.h"
#include "platform/dialogs/CommonDialog.h"

#include <QMainWindow>
#include <QPointer>

class About;
class ColorMixer;
class EditorDrops;
class HTMLForm;
class Line;
class ListForm;
class MainActions;
class PageColorsPanel;
class PagePreview;
class PicForm;
class QAction;
class QStatusBar;
class QUndoStack;
class StatusHints;
namespace colorlist {
class SavedColorItems;
class SavedColors;
} // namespace colorlist
namespace page {
class PageColorsModel;
}

// The colour editor, the program's start-up window: the mixer, the page colours, the menus and toolbar and the
// status bar, bound to the commands and the other windows. It owns the page colours and the saved colours, which
// its views and the other windows show. Closing it ends the program.
class Main : public QMainWindow, public ColorEditor
{
    Q_OBJECT
public:
    explicit Main(ProgramContext context, QWidget* parent = nullptr);
    ~Main() override;

    void bringInColor(colour::Components components, ColorSource source) override;
    QString hexValueText() const override;
    QStringList decimalTexts() const override;
    void showStatusText(const QString& text) override;

    // Where the preview page and the Page Preview take their date and time from; the system clock unless replaced.
    void setClock(page::Clock clock)
    {
        m_clock = clock;
        m_preview.setClock(std::move(clock));
    }
    // The HTML code window, once one of its commands has made it; null before and after it is closed.
    HTMLForm* htmlForm() const { return m_preview.htmlForm(); }
    // Opens the picture in the Color Picker as a drop of it does, saying so in the status bar when it is none.
    void openPictureFile(const QString& path);
    // The Modify Color List window, made hidden the first time it is needed.
    ListForm* listForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildClient();
    void importColors();
    void importPageTheme();
    void showHelpFor(const QWidget* window);
    PagePreview& pagePreview();
    void bindCommands();
    void addColorExchange();
    void load();
    void activate();
    void showListState();
    void selectColor();
    PicForm* picForm();
    void showAbout();
    void showPagePreview();
    void addRecentColor(colour::Components color);
    void fillRecentColors();

    ProgramContext m_context;
    CommonDialog m_dialog;
    page::PageColorsModel* m_pageColors;
    colorlist::SavedColors* m_saved;
    QAction* m_pagePreviewAction;
    QUndoStack* m_undo;
    RecentColors m_recent;

    QStatusBar* m_statusBar = nullptr;
    StatusHints* m_hints = nullptr;
    ColorMixer* m_mixer = nullptr;
    PageColorsPanel* m_pageColorsPanel = nullptr;
    MainActions* m_actions = nullptr;
    Line* m_line1 = nullptr;
    Line* m_line2 = nullptr;

    PreviewCommands m_preview;
    HelpCommands m_help;
    colorlist::SavedColorItems* m_savedItems = nullptr;
    ListForm* m_listForm = nullptr;
    EditorDrops* m_drops = nullptr;
    QPointer<PicForm> m_picForm;
    QPointer<About> m_about;
    QPointer<PagePreview> m_pagePreview;
    page::Clock m_clock = &QDateTime::currentDateTime;
};
