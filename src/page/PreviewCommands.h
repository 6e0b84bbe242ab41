#pragma once

#include "page/PreviewDocument.h"

#include <QPointer>

#include <functional>

class ColorEditor;
class CommonDialog;
class HTMLForm;
class QWidget;

// The File menu's page commands: Generate Preview saves the sample page with the page colours where the user
// chooses; View HTML Code shows its BODY tag and the whole page in the HTML code window. Both fill the code
// window's text with the page, which is built afresh each time, dated by the clock.
class PreviewCommands
{
public:
    PreviewCommands(ColorEditor& editor, CommonDialog& dialog, std::function<page::PageColors()> pageColors,
                    QWidget* window);

    void generatePreview();
    void viewHtmlCode();

    // Where the page takes its date and time from; the system clock unless replaced.
    void setClock(page::Clock clock) { m_clock = std::move(clock); }
    // The HTML code window, once one of the commands has made it; null before and after it is closed.
    HTMLForm* htmlForm() const;

private:
    QString document() const;
    HTMLForm* ensureHtmlForm();

    ColorEditor& m_editor;
    CommonDialog& m_dialog;
    std::function<page::PageColors()> m_pageColors;
    QWidget* m_window;
    page::Clock m_clock = &QDateTime::currentDateTime;
    QPointer<HTMLForm> m_htmlForm;
};
