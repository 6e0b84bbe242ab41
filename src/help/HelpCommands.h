#pragma once

#include "platform/files/ProgramFolder.h"

#include <QString>

class CommonDialog;

// The Help menu's two help commands, through the window's common dialog: Huebench Help opens the help file in the
// program folder at its contents, "huebench.hlp" or, where there is one, the help file in the program's language
// beside it ("huebench_de.hlp"); Using Help opens the viewer's own help on using help, naming the help file only
// when Huebench Help has named it before.
class HelpCommands
{
public:
    // The language is the one the program speaks, empty for English.
    HelpCommands(CommonDialog& dialog, ProgramFolder folder, QString language);

    void showContents();
    // Huebench Help, opened at the topic's anchor.
    void showTopic(const QString& topic);
    void showHelpOnHelp();

private:
    CommonDialog& m_dialog;
    ProgramFolder m_folder;
    QString m_language;
    QString m_helpFile; // the help file last named, none at first
};
