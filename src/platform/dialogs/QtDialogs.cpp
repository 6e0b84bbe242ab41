#include "QtDialogs.h"

#include "platform/dialogs/HelpViewer.h"
#include "platform/widgets/QtColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Qt leaves no window active after a modal dialog closes; the window that asked takes the focus back, so that
// the rules that hide windows on deactivation keep working.
template <typename Modal> int runModal(Modal& dialog, QWidget* parent)
{
    const int result = dialog.exec();
    if (parent)
        parent->activateWindow();
    return result;
}

// The position of the filter's pair that the dialog gives back as chosen: Qt gives it as it shows it, which is the
// description alone while the details are hidden.
int chosenFilter(const QString& filter, const QStringList& nameFilters, const QString& chosen)
{
    if (const qsizetype shown = nameFilters.indexOf(chosen); shown >= 0)
        return int(shown);
    const QStringList items = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        if (items[i].simplified() == chosen.simplified())
            return int(i / 2);
    }
    return 0;
}

// The chosen file, and the filter the dialog showed when it was chosen.
std::optional<Dialogs::SaveChoice> runFileDialog(const Dialogs::FileRequest& request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(request.parent, request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The filter's own descriptions are what the user sees; the pattern lists Qt needs are kept out of sight.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (mode == QFileDialog::AcceptSave && !request.flags.testFlag(FileDialogFlag::ConfirmReplace))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (runModal(dialog, request.parent) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return Dialogs::SaveChoice{dialog.selectedFiles().constFirst(),
                               chosenFilter(request.filter, filters, dialog.selectedNameFilter())};
}

} // namespace

QStringList qtNameFilters(const QString& filter)
{
    QStringList result;
    const QStringList items = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        QStringList patterns = items[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        patterns.removeAll(QString());
        // Qt takes the last bracketed group as the patterns, so this group wins even when the description
        // carries brackets of its own.
        result << items[i] + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return result;
}

std::optional<QString> QtDialogs::openFile(const FileRequest& request)
{
    const auto chosen = runFileDialog(request, QFileDialog::AcceptOpen);
    return chosen ? std::optional(chosen->path) : std::nullopt;
}

std::optional<QString> QtDialogs::saveFile(const FileRequest& request)
{
    const auto chosen = saveFileWithFilter(request);
    return chosen ? std::optional(chosen->path) : std::nullopt;
}

std::optional<Dialogs::SaveChoice> QtDialogs::saveFileWithFilter(const FileRequest& request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<colour::ColorValue> QtDialogs::chooseColor(const ColorRequest& request)
{
    // Qt's own dialog always shows the custom colours, so "open fully" needs nothing more.
    QColorDialog dialog(request.parent);
    dialog.setWindowTitle(request.title);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (request.flags.testFlag(ColorDialogFlag::StartAtColor))
        dialog.setCurrentColor(toQColor(request.initial));
    if (runModal(dialog, request.parent) != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

void QtDialogs::showHelp(const HelpRequest& request)
{
    if (!m_helpViewer) {
        m_helpViewer = new HelpViewer(m_language);
        // A window without a parent outlives the editor; it goes before the application does.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, m_helpViewer,
                         [viewer = m_helpViewer] { delete viewer; });
    }
    m_helpViewer->open(request.helpFile, request.command, request.topic);
}

void QtDialogs::showError(const MessageRequest& request)
{
    QMessageBox box(QMessageBox::Warning, request.title, request.text, QMessageBox::Ok, request.parent);
    runModal(box, request.parent);
}

void QtDialogs::showInformation(const MessageRequest& request)
{
    QMessageBox box(QMessageBox::Information, request.title, request.text, QMessageBox::Ok, request.parent);
    runModal(box, request.parent);
}

bool QtDialogs::askYesNo(const MessageRequest& request)
{
    QMessageBox box(QMessageBox::Question, request.title, request.text, QMessageBox::Yes | QMessageBox::No,
                    request.parent);
    box.setDefaultButton(QMessageBox::Yes);
    return runModal(box, request.parent) == QMessageBox::Yes;
}

QString QtDialogs::askText(const TextRequest& request)
{
    QInputDialog dialog(request.parent);
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.initial);
    return runModal(dialog, request.parent) == QDialog::Accepted ? dialog.textValue() : QString();
}
