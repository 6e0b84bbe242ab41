#include "CommonDialog.h"

QString fileFilter(std::initializer_list<FileFilterPair> pairs)
{
    QStringList items;
    for (const FileFilterPair& pair : pairs)
        items << pair.description + u' ' + QLatin1String(pair.shownPatterns) << QLatin1String(pair.patterns);
    return items.join(u'|');
}

CommonDialog::CommonDialog(Dialogs& dialogs, QWidget* owner) : m_dialogs(dialogs), m_owner(owner) {}

colour::ColorValue CommonDialog::chooseColor(colour::ColorValue initial)
{
    return askColor(initial).value_or(initial);
}

std::optional<colour::ColorValue> CommonDialog::askColor(colour::ColorValue initial)
{
    const ColorDialogFlags flags = ColorDialogFlag::StartAtColor | ColorDialogFlag::FullOpen;
    return m_dialogs.chooseColor({m_owner, tr("Color"), flags, initial});
}

std::optional<QString> CommonDialog::showOpen(const QString& title, const QString& filter, FileDialogFlags flags)
{
    return m_dialogs.openFile({m_owner, title, filter, flags});
}

std::optional<QString> CommonDialog::showSave(const QString& title, const QString& filter, FileDialogFlags flags)
{
    return m_dialogs.saveFile({m_owner, title, filter, flags});
}

std::optional<Dialogs::SaveChoice> CommonDialog::showSaveWithFilter(const QString& title, const QString& filter,
                                                                    FileDialogFlags flags)
{
    return m_dialogs.saveFileWithFilter({m_owner, title, filter, flags});
}

void CommonDialog::showHelp(const QString& helpFile, HelpCommand command, const QString& topic)
{
    m_dialogs.showHelp({m_owner, helpFile, command, topic});
}
