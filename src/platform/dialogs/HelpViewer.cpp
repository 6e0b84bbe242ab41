#include "HelpViewer.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/drawing/ProgramIcon.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QUrl usingHelpPage(QStringLiteral("qrc:/viewer/UsingHelp.html"));

QPointer<HelpViewer> viewer;

QString unreadableText(const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    return QFileInfo::exists(path) ? QStringLiteral("The help file %1 could not be read.").arg(name)
                                   : QStringLiteral("The help file %1 was not found.").arg(name);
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

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    m_browser->setOpenExternalLinks(true);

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

void HelpViewer::show(const QString& helpFile, HelpCommand command)
{
    if (!viewer) {
        viewer = new HelpViewer;
        // A window without a parent outlives the editor; it goes before the application does.
        connect(qApp, &QCoreApplication::aboutToQuit, viewer, [] { delete viewer; });
    }
    viewer->m_contents = command == HelpCommand::HelpOnHelp ? usingHelpPage : QUrl::fromLocalFile(helpFile);
    viewer->showContents();
    viewer->QWidget::show();
    viewer->raise();
    viewer->activateWindow();
}

void HelpViewer::showContents()
{
    if (m_contents.isLocalFile()) {
        QFile file(m_contents.toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) {
            // A sentence in place of the page has no history to go back through.
            m_browser->clearHistory();
            m_browser->setHtml(QStringLiteral("<p>%1</p>").arg(unreadableText(file.fileName()).toHtmlEscaped()));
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
