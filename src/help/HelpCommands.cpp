#include "HelpCommands.h"

#include "platform/dialogs/CommonDialog.h"

HelpCommands::HelpCommands(CommonDialog& dialog, ProgramFolder folder) : m_dialog(dialog), m_folder(std::move(folder))
{
}

void HelpCommands::showContents()
{
    m_helpFile = m_folder.file(QStringLiteral("huebench.hlp"));
    m_dialog.showHelp(m_helpFile, HelpCommand::Contents);
}

void HelpCommands::showHelpOnHelp()
{
    m_dialog.showHelp(m_helpFile, HelpCommand::HelpOnHelp);
}
