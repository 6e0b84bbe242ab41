#include "HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

HelpViewer::HelpViewer()
{
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(true);
    resize(560, 480);
}

void HelpViewer::show(const QString& helpFile, int command)
{
    static QPointer<HelpViewer> viewer;
    if (!viewer)
        viewer = new HelpViewer;
    if (command == helpOnHelpCommand)
        viewer->showHelpOnHelp();
    else
        viewer->showContents(helpFile);
    viewer->QTextBrowser::show();
    viewer->raise();
    viewer->activateWindow();
}

void HelpViewer::showContents(const QString& helpFile)
{
    setWindowTitle(tr("Help"));
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly)) {
        setPlainText(tr("The help file %1 could not be opened: %2.")
                         .arg(QDir::toNativeSeparators(helpFile), file.errorString()));
        return;
    }
    setSearchPaths({QFileInfo(helpFile).absolutePath()});
    setHtml(QString::fromUtf8(file.readAll()));
}

void HelpViewer::showHelpOnHelp()
{
    setWindowTitle(tr("Using Help"));
    setHtml(tr("<h2>Using Help</h2>"
               "<p>The help window shows one help file at a time. Scroll with the scroll bar, the mouse wheel or "
               "the Page Up and Page Down keys.</p>"
               "<p>Click an underlined link to go to the topic it names. Alt+Left goes back to the topic you came "
               "from, Alt+Right forward again.</p>"
               "<p>Select text with the mouse and press Ctrl+C to copy it. Close the window when you are done; "
               "the program goes on as before.</p>"));
}
