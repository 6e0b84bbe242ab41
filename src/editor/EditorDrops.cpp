#include "EditorDrops.h"

#include "editor/ColorEditor.h"
#include "editor/ColorMime.h"
#include "platform/files/FilePaths.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

EditorDrops::EditorDrops(QWidget* window, ColorEditor& editor, OpenPicture openPicture)
    : QObject(window), m_window(window), m_editor(editor), m_openPicture(std::move(openPicture))
{
    // The window alone takes drops, so every drop over it comes here and the target is told by the position.
    m_window->setAcceptDrops(true);
    m_window->installEventFilter(this);
}

void EditorDrops::addColorTarget(QWidget* target, const TakeColor& take)
{
    m_colorTargets.insert(target, take);
}

bool EditorDrops::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter: {
        // Taken on entry whenever some place of the window could use the data, or say why it cannot; each move
        // then tells the place.
        auto* enter = static_cast<QDragEnterEvent*>(event);
        const QMimeData* data = enter->mimeData();
        enter->setAccepted(data && (mimeColor(*data) || mimeLocalFile(*data) || !shownText(*data).isEmpty()));
        if (enter->isAccepted())
            enter->setDropAction(Qt::CopyAction);
        return true;
    }
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->setAccepted(handle(*drop, event->type() == QEvent::Drop));
        if (drop->isAccepted())
            drop->setDropAction(Qt::CopyAction);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool EditorDrops::handle(const QDropEvent& drop, bool run)
{
    const QMimeData* data = drop.mimeData();
    if (!data)
        return false;
    const TakeColor* take = nullptr;
    for (QWidget* w = m_window->childAt(drop.position().toPoint()); w && w != m_window && !take;
         w = w->parentWidget()) {
        const auto target = m_colorTargets.constFind(w);
        if (target != m_colorTargets.constEnd())
            take = &*target;
    }
    if (const std::optional<colour::Components> color = take ? mimeColor(*data) : std::nullopt) {
        if (run)
            (*take)(*color);
        return true;
    }
    if (const std::optional<QString> file = mimeLocalFile(*data)) {
        if (run)
            openPicture(*file);
        return true;
    }
    // A text that is no colour is taken where a colour would be, so that the status bar can say what it is.
    const QString text = shownText(*data);
    if (!take || text.isEmpty())
        return false;
    if (run)
        m_editor.showStatusText(notAColorMessage(text));
    return true;
}

void EditorDrops::openPicture(const QString& file)
{
    if (!m_openPicture(file))
        m_editor.showStatusText(tr("Not a picture: %1").arg(shownPath(file)));
}
