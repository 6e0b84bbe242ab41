#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QUrl>
#include <QWidget>

class QAction;
class QTextBrowser;

// The program's help viewer: a window of its own with Contents, Back and Forward, apart from the program's
// windows (it is not registered, so showing it hides none of them, and it never keeps the program running).
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    // Shows the one viewer window, created on first use: the contents of helpFile for the contents command, the
    // viewer's own page on using it for the help-on-help command. A file that cannot be read is said so in the
    // viewer.
    static void show(const QString& helpFile, HelpCommand command);

private:
    HelpViewer();
    // Shows the top of the page last asked for; a help file that is missing or unreadable gets a sentence instead.
    void showContents();
    void updateTitle();

    QTextBrowser* m_browser;
    QAction* m_back;
    QAction* m_forward;
    QUrl m_contents;
};
