#include "EditorDrops.h"

#include "editor/ColorMime.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

EditorDrops::EditorDrops(QWidget* window, std::function<void(const QString&)> openPicture)
    : QObject(window), m_window(window), m_openPicture(std::move(openPicture))
{
    // The window alone takes drops, so every drop over it comes here and the target is told by the position.
    m_window->setAcceptDrops(true);
    m_window->installEventFilter(this);
}

void EditorDrops::addColorTarget(QWidget* target, TakeColor take)
{
    m_colorTargets.insert(target, std::move(take));
}

bool EditorDrops::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter: {
        // Taken on entry whenever some place of the window could use the data; each move then tells the place.
        auto* enter = static_cast<QDragEnterEvent*>(event);
        const QMimeData* data = enter->mimeData();
        enter->setAccepted(data && (mimeColor(*data) || mimeLocalFile(*data)));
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
    for (QWidget* w = m_window->childAt(drop.position().toPoint()); w && w != m_window; w = w->parentWidget()) {
        const auto target = m_colorTargets.constFind(w);
        if (target == m_colorTargets.constEnd())
            continue;
        if (const std::optional<colour::Components> color = mimeColor(*data)) {
            if (run)
                (*target)(*color);
            return true;
        }
        break;
    }
    const std::optional<QString> file = mimeLocalFile(*data);
    if (file && run)
        m_openPicture(*file);
    return file.has_value();
}
