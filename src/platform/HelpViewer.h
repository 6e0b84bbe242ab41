#pragma once

#include <QTextBrowser>

// The program's help viewer: a window of its own, apart from the program's windows, showing a help file.
class HelpViewer : public QTextBrowser
{
    Q_OBJECT
public:
    static constexpr int contentsCommand = 3;
    static constexpr int helpOnHelpCommand = 4;

    // Shows the one viewer window, created on first use: the contents of helpFile for command 3, the viewer's
    // own page on using it for command 4. A file that cannot be read is said so in the viewer.
    static void show(const QString& helpFile, int command);

private:
    HelpViewer();
    void showContents(const QString& helpFile);
    void showHelpOnHelp();
};
