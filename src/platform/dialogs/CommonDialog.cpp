#include "CommonDialog.h"

CommonDialog::CommonDialog(Dialogs& dialogs, QWidget* owner) : m_dialogs(dialogs), m_owner(owner) {}

bool CommonDialog::showOpen()
{
    const auto chosen = m_dialogs.openFile({m_owner, dialogTitle, filter, fileFlags});
    reactivateOwner();
    return takeFile(chosen);
}

bool CommonDialog::showSave()
{
    const auto chosen = m_dialogs.saveFile({m_owner, dialogTitle, filter, fileFlags});
    reactivateOwner();
    return takeFile(chosen);
}

bool CommonDialog::showColor()
{
    const auto chosen = m_dialogs.chooseColor({m_owner, dialogTitle, colorFlags, color});
    reactivateOwner();
    if (chosen)
        color = *chosen;
    return chosen || !cancelError;
}

void CommonDialog::showHelp()
{
    m_dialogs.showHelp({m_owner, helpFile, helpCommand});
}

bool CommonDialog::takeFile(const std::optional<QString>& chosen)
{
    if (chosen)
        fileName = *chosen;
    return chosen || !cancelError;
}

void CommonDialog::reactivateOwner()
{
    // Qt leaves no window active after a modal dialog closes; the rules that hide windows on deactivation
    // need the owner active again.
    if (m_owner)
        m_owner->activateWindow();
}
