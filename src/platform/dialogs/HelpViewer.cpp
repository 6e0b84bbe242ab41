#include "HelpViewer.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/HelpBrowser.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/files/FilePaths.h"
#include "platform/files/WholeFile.h"
#include "platform/windows/WindowKeys.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The viewer's own page on using it, in the language where there is one.
QUrl usingHelpPage(const QString& language)
{
    const QString translated = QStringLiteral(":/viewer/UsingHelp_%1.html").arg(language);
    return QUrl(QStringLiteral("qrc") + (!language.isEmpty() && QFile::exists(translated)
                                             ? translated
                                             : QStringLiteral(":/viewer/UsingHelp.html")));
}

// Where the anchor of that name starts in the document; the start for a name that is not there.
int anchorPosition(const QTextDocument& document, const QString& name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            if (part.fragment().charFormat().anchorNames().contains(name))
                return part.fragment().position();
        }
    }
    return 0;
}

QString unreadableText(const QString& path, FileRead::Outcome outcome)
{
    const QString name = shownPath(path);
    return outcome == FileRead::Outcome::Missing ? HelpViewer::tr("The help file %1 was not found.").arg(name)
                                                 : HelpViewer::tr("The help file %1 could not be read.").arg(name);
}

} // namespace

HelpViewer::HelpViewer(const QString& language) : m_usingHelp(usingHelpPage(language))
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
    QAction* contents = toolbar->addAction(tr("&Contents"));
    contents->setObjectName(QStringLiteral("Contents"));
    m_back = toolbar->addAction(tr("&Back"));
    m_back->setObjectName(QStringLiteral("Back"));
    m_back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    m_back->setToolTip(tr("Back (Alt+Left)"));
    m_back->setEnabled(false);
    m_forward = toolbar->addAction(tr("&Forward"));
    m_forward->setObjectName(QStringLiteral("Forward"));
    m_forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    m_forward->setToolTip(tr("Forward (Alt+Right)"));
    m_forward->setEnabled(false);

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpText"));
    m_browser->setAccessibleName(tr("Help text"));
    m_browser->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_browser);

    connect(contents, &QAction::triggered, this, [this] { showContents(); });
    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::updateTitle);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::tabFromTarget);
    onWindowKeys(this, {escapeKey, closeWindowKey}, [this] { hide(); });
}

void HelpViewer::open(const QString& helpFile, HelpCommand command, const QString& topic)
{
    if (command == HelpCommand::HelpOnHelp) {
        m_contents = m_usingHelp;
    } else {
        m_contents = QUrl::fromLocalFile(helpFile);
        m_browser->setHelpFolder(QFileInfo(helpFile).absolutePath());
    }
    showContents(command == HelpCommand::Contents ? topic : QString());
    show();
    raise();
    activateWindow();
}

void HelpViewer::showContents(const QString& topic)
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
    QUrl page = m_contents;
    if (!topic.isEmpty())
        page.setFragment(topic);
    m_browser->setSource(page);
}

// Left where it was, the cursor would send Tab back to the links after the one followed. Back and Forward put
// the link they return to in focus afterwards.
void HelpViewer::tabFromTarget(const QUrl& source)
{
    QTextCursor cursor(m_browser->document());
    cursor.setPosition(anchorPosition(*m_browser->document(), source.fragment()));
    m_browser->setTextCursor(cursor);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_browser && event->type() == QEvent::KeyPress)
        tabFromCursor(*static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// The browser moves the focus from the link in focus to the next or the previous one, and with no link in focus
// starts again from the top or the end of the page. A one-character selection that ends (or, going back, starts)
// at the text cursor makes it go on from the cursor instead; the move replaces the selection at once.
void HelpViewer::tabFromCursor(const QKeyEvent& key)
{
    QTextCursor cursor = m_browser->textCursor();
    if (cursor.hasSelection() || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return;
    const int at = cursor.position();
    const bool back = key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && key.modifiers() & Qt::ShiftModifier);
    if (key.key() == Qt::Key_Tab && !back && at > 0)
        cursor.setPosition(at - 1);
    else if (back && at < m_browser->document()->characterCount() - 1)
        cursor.setPosition(at + 1);
    else
        return;
    cursor.setPosition(at, QTextCursor::KeepAnchor);
    m_browser->setTextCursor(cursor);
}

void HelpViewer::updateTitle()
{
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Help") : title);
}
