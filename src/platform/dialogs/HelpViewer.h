#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QUrl>
#include <QWidget>

class QAction;
class HelpBrowser;
class QKeyEvent;

// The program's help viewer: a window of its own with Contents, Back and Forward, apart from the program's
// windows (it is not registered, so showing it hides none of them, and it never keeps the program running).
// Tab and Shift+Tab go from link to link, Enter follows the link in focus, Esc and Ctrl+W hide the window.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    // A hidden viewer, whose own page on using it is in the language ("de") where it has one, else in English;
    // closed from its title bar, it is deleted.
    explicit HelpViewer(const QString& language = {});

    // Shows the window in front and active: the contents of helpFile for the contents command, the viewer's own
    // page on using it for the help-on-help command. A file that cannot be read is said so in the viewer. Only
    // what lies in helpFile's folder is ever opened. With a topic, the contents open at the anchor of that name.
    void open(const QString& helpFile, HelpCommand command, const QString& topic = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QUrl m_usingHelp;
    // Shows the top of the page last asked for, or the anchor of the topic; a help file that is missing or
    // unreadable gets a sentence instead.
    void showContents(const QString& topic = {});
    void updateTitle();
    // Puts the text cursor at the start of the link's target, so that Tab goes on to the links from there.
    void tabFromTarget(const QUrl& source);
    // Lets Tab and Shift+Tab go on from the text cursor when no link is in focus.
    void tabFromCursor(const QKeyEvent& key);

    HelpBrowser* m_browser;
    QAction* m_back;
    QAction* m_forward;
    QUrl m_contents;
};
