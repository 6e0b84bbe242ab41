#include "HelpViewer.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/HelpBrowser.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/files/WholeFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QUrl usingHelpPage(QStringLiteral("qrc:/viewer/UsingHelp.html"));

QPointer<HelpViewer> viewer;

QString unreadableText(const QString& path, FileRead::Outcome outcome)
{
    const QString name = QDir::toNativeSeparators(path);
    return outcome == FileRead::Outcome::Missing ? QStringLiteral("The help file %1 was not found.").arg(name)
                                                 : QStringLiteral("The help file %1 could not be read.").arg(name);
}

} // namespace

HelpViewer::HelpViewer()
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    // Help stays open beside the program, but closing the editor still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(560, 480);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("HelpToolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* contents = toolbar->addAction(QStringLiteral("&Contents"));
    contents->setObjectName(QStringLiteral("Contents"));
    m_back = toolbar->addAction(QStringLiteral("&Back"));
    m_back->setObjectName(QStringLiteral("Back"));
    m_back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    m_back->setToolTip(QStringLiteral("Back (Alt+Left)"));
    m_back->setEnabled(false);
    m_forward = toolbar->addAction(QStringLiteral("&Forward"));
    m_forward->setObjectName(QStringLiteral("Forward"));
    m_forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    m_forward->setToolTip(QStringLiteral("Forward (Alt+Right)"));
    m_forward->setEnabled(false);

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpText"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_browser);

    connect(contents, &QAction::triggered, this, &HelpViewer::showContents);
    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::updateTitle);
}

void HelpViewer::show(const QString& helpFile, int command)
{
    if (!viewer) {
        viewer = new HelpViewer;
        // A window without a parent outlives the editor; it goes before the application does.
        connect(qApp, &QCoreApplication::aboutToQuit, viewer, [] { delete viewer; });
    }
    if (command == Dialogs::HelpRequest::helpOnHelp) {
        viewer->m_contents = usingHelpPage;
    } else {
        viewer->m_contents = QUrl::fromLocalFile(helpFile);
        viewer->m_browser->setHelpFolder(QFileInfo(helpFile).absolutePath());
    }
    viewer->showContents();
    viewer->QWidget::show();
    viewer->raise();
    viewer->activateWindow();
}

void HelpViewer::showContents()
{
    if (m_contents.isLocalFile()) {
        const QString path = m_contents.toLocalFile();
        const FileRead file = readWholeFile(path, helpFileMaxBytes);
        if (file.outcome != FileRead::Outcome::Read) {
            // A sentence in place of the page has no history to go back through.
            m_browser->clearHistory();
            m_browser->setHtml(QStringLiteral("<p>%1</p>").arg(unreadableText(path, file.outcome).toHtmlEscaped()));
            updateTitle();
            return;
        }
    }
    m_browser->setSource(m_contents);
}

void HelpViewer::updateTitle()
{
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
}
