#include "PreviewCommands.h"

#include "page/HTMLForm.h"
#include "page/PageColorsModel.h"
#include "page/PreviewFile.h"

namespace {

// The code window shows the page without the line end that closes its last line.
QString withoutFinalLineEnd(QString document)
{
    if (document.endsWith(QStringLiteral("\r\n")))
        document.chop(2);
    return document;
}

// The Save As dialog's filter: the descriptions in the user's language, the patterns as the file system has them.
QString documentFilter()
{
    return fileFilter({
        {PreviewCommands::tr("Web Documents"), "(*.html; *.htm)", "*.html; *.htm"},
        {PreviewCommands::tr("Text Documents"), "(*.txt)", "*.txt"},
        {PreviewCommands::tr("All Files"), "(*.*)", "*.*"},
    });
}

} // namespace

PreviewCommands::PreviewCommands(const page::PageColorsModel& colors, Dialogs& dialogs, WindowRegistry& registry,
                                 QAction* pagePreview, ProgramFolder folder, QWidget* window)
    : m_colors(colors), m_dialogs(dialogs), m_dialog(dialogs, window), m_registry(registry), m_pagePreview(pagePreview),
      m_folder(std::move(folder)), m_window(window)
{
}

HTMLForm* PreviewCommands::ensureHtmlForm()
{
    if (!m_htmlForm)
        m_htmlForm = new HTMLForm(m_dialogs, m_registry, m_pagePreview, m_window);
    return m_htmlForm;
}

// Both commands start alike: the page built afresh, passed through the data folder's file, and the code window
// given the theme it was built from.
QString PreviewCommands::freshPage()
{
    QString page = page::datedPreviewDocument(m_colors.colors(), m_clock());
    page::passThroughPreviewFile(m_folder, page);
    ensureHtmlForm()->setPageTheme(m_colors.theme());
    return page;
}

void PreviewCommands::generatePreview()
{
    const QString page = freshPage();
    ensureHtmlForm()->setCodeText(page);
    const auto file =
        m_dialog.showSave(tr("Save As"), documentFilter(),
                          FileDialogFlag::LongNames | FileDialogFlag::NoReadOnlyBox | FileDialogFlag::ConfirmReplace);
    if (!file)
        return;
    if (const auto failure = page::savePreviewPage(*file, page))
        m_dialogs.showError({m_window, tr("Generate Preview"), *failure});
}

void PreviewCommands::viewHtmlCode()
{
    const QString page = freshPage();
    HTMLForm* form = ensureHtmlForm();
    form->setCodeText(withoutFinalLineEnd(page));
    form->setColorText(page::buildBodyTag(m_colors.colors()));
    form->showWindow();
}
