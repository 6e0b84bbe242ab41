#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QPointer>
#include <QWidget>

// The open, save, colour and help dialogs of one window, set up through members and shown by the Show
// operations. Each Show is modal and re-activates the owner afterwards. A cancel makes it return false when
// cancelError is true (the caller treats it as a failure of its command); otherwise a cancel returns true and
// changes no member.
class CommonDialog
{
public:
    CommonDialog(Dialogs& dialogs, QWidget* owner);

    bool cancelError = false;
    FileDialogFlags fileFlags;   // for showOpen and showSave
    ColorDialogFlags colorFlags; // for showColor
    QString dialogTitle;
    QString filter;
    QString fileName;
    colour::ColorValue color = 0;
    QString helpFile;
    HelpCommand helpCommand = HelpCommand::Contents;

    [[nodiscard]] bool showOpen();
    [[nodiscard]] bool showSave();
    [[nodiscard]] bool showColor();
    void showHelp();

private:
    bool takeFile(const std::optional<QString>& chosen);
    void reactivateOwner();

    Dialogs& m_dialogs;
    QPointer<QWidget> m_owner;
};
