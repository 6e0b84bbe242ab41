#include "PreviewCommands.h"

#include "page/HTMLForm.h"
#include "page/PreviewFile.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/windows/ColorEditor.h"
#include "platform/windows/ProgramContext.h"

#include <QLocale>

namespace {

// The code window shows the page without the line end that closes its last line.
QString withoutFinalLineEnd(QString document)
{
    if (document.endsWith(QStringLiteral("\r\n")))
        document.chop(2);
    return document;
}

} // namespace

PreviewCommands::PreviewCommands(ColorEditor& editor, CommonDialog& dialog,
                                 std::function<page::PageColors()> pageColors, QWidget* window)
    : m_editor(editor), m_dialog(dialog), m_pageColors(std::move(pageColors)), m_window(window)
{
}

QString PreviewCommands::document() const
{
    const QDateTime now = m_clock();
    const QLocale locale = QLocale::system();
    return page::buildPreviewDocument(m_pageColors(), page::previewDateText(now, locale),
                                      page::previewTimeText(now, locale));
}

HTMLForm* PreviewCommands::htmlForm() const
{
    return m_htmlForm;
}

HTMLForm* PreviewCommands::ensureHtmlForm()
{
    if (!m_htmlForm)
        m_htmlForm = new HTMLForm(m_editor, m_window);
    return m_htmlForm;
}

void PreviewCommands::generatePreview()
{
    const QString page = document();
    page::passThroughPreviewFile(m_editor.context().folder, page);
    ensureHtmlForm()->setCodeText(page);
    m_htmlForm->setPageColors(m_pageColors());
    const auto file = m_dialog.showSave(
        QStringLiteral("Save As"),
        QStringLiteral("Web Documents (*.html; *.htm)|*.html; *.htm|Text Documents (*.txt)|*.txt|All Files (*.*)|*.*"),
        FileDialogFlag::LongNames | FileDialogFlag::NoReadOnlyBox | FileDialogFlag::ConfirmReplace);
    if (!file)
        return;
    if (const auto failure = page::savePreviewPage(*file, page))
        m_editor.context().dialogs.showError({m_window, QStringLiteral("Generate Preview"), *failure});
}

void PreviewCommands::viewHtmlCode()
{
    const QString page = document();
    page::passThroughPreviewFile(m_editor.context().folder, page);
    HTMLForm* form = ensureHtmlForm();
    form->setCodeText(withoutFinalLineEnd(page));
    form->setColorText(page::buildBodyTag(m_pageColors()));
    form->setPageColors(m_pageColors());
    form->showWindow();
}
