#include "HelpCommands.h"

#include "platform/dialogs/CommonDialog.h"

#include <QFileInfo>

HelpCommands::HelpCommands(CommonDialog& dialog, ProgramFolder folder, QString language)
    : m_dialog(dialog), m_folder(std::move(folder)), m_language(std::move(language))
{
}

void HelpCommands::showContents()
{
    showTopic({});
}

void HelpCommands::showTopic(const QString& topic)
{
    const QString translated = m_folder.file(QStringLiteral("huebench_%1.hlp").arg(m_language));
    m_helpFile = !m_language.isEmpty() && QFileInfo::exists(translated) ? translated
                                                                        : m_folder.file(QStringLiteral("huebench.hlp"));
    m_dialog.showHelp(m_helpFile, HelpCommand::Contents, topic);
}

void HelpCommands::showHelpOnHelp()
{
    m_dialog.showHelp(m_helpFile, HelpCommand::HelpOnHelp);
}
