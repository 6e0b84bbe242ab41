#pragma once

#include "page/PreviewDocument.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/files/ProgramFolder.h"

#include <QCoreApplication>
#include <QPointer>

class HTMLForm;
class QAction;
class WindowRegistry;

namespace page {
class PageColorsModel;
}

// The File menu's page commands: Generate Preview saves the sample page with the page colours where the user
// chooses; View HTML Code shows its BODY tag and the whole page in the HTML code window. Both fill the code
// window's text with the page, which is built afresh each time, dated by the clock, and pass it through
// "Preview.tmp" in the data folder.
class PreviewCommands
{
    Q_DECLARE_TR_FUNCTIONS(PreviewCommands)

public:
    // The dialogs are modal to the window, which also owns the HTML code window; that window registers in the
    // registry and offers the Page Preview action in its menu.
    PreviewCommands(const page::PageColorsModel& colors, Dialogs& dialogs, WindowRegistry& registry,
                    QAction* pagePreview, ProgramFolder folder, QWidget* window);

    void generatePreview();
    void viewHtmlCode();

    // Where the page takes its date and time from; the system clock unless replaced.
    void setClock(page::Clock clock) { m_clock = std::move(clock); }
    // The HTML code window, once one of the commands has made it; null before and after it is closed.
    HTMLForm* htmlForm() const { return m_htmlForm; }

private:
    HTMLForm* ensureHtmlForm();
    QString freshPage();

    const page::PageColorsModel& m_colors;
    Dialogs& m_dialogs;
    CommonDialog m_dialog;
    WindowRegistry& m_registry;
    QAction* m_pagePreview;
    ProgramFolder m_folder;
    QWidget* m_window;
    page::Clock m_clock = &QDateTime::currentDateTime;
    QPointer<HTMLForm> m_htmlForm;
};
