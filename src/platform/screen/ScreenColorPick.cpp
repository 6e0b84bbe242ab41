#include "ScreenColorPick.h"

#include "platform/screen/ScreenLoupe.h"
#include "platform/screen/ScreenPixels.h"

#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The portal answers within this time or counts as absent: a menu must not wait long for it.
constexpr int portalAskTimeout = 2000;

// The portal's Screenshot interface has PickColor from version 2 on.
bool portalPicksColors()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const bool present = bus.interface()->isServiceRegistered(portalService).value() ||
                         bus.interface()->activatableServiceNames().value().contains(portalService);
    if (!present)
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << screenshotInterface << QStringLiteral("version");
    const QDBusMessage answer = bus.call(ask, QDBus::Block, portalAskTimeout);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return false;
    return answer.arguments().constFirst().value<QDBusVariant>().variant().toUInt() >= 2;
}

int component(double fraction)
{
    return static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * 255.0 + 0.5));
}

} // namespace

ScreenColorPick::ScreenColorPick(QWidget* grabber) : QObject(grabber), m_grabber(grabber) {}

bool ScreenColorPick::available()
{
    if (onX11())
        return true;
    // Asked once: the session's portal stays what it is while the program runs.
    static const bool portal = portalPicksColors();
    return portal;
}

bool ScreenColorPick::picksWithThePointer()
{
    return onX11();
}

void ScreenColorPick::start()
{
    if (m_picking || !available())
        return;
    m_picking = true;
    emit started();
    if (onX11())
        startGrab();
    else
        startPortal();
}

void ScreenColorPick::startGrab()
{
    m_grabbing = true;
    // Moves with no button held reach the filter only while the grabber tracks the mouse; the loupe follows them.
    m_grabberTracked = m_grabber->hasMouseTracking();
    m_grabber->setMouseTracking(true);
    m_grabber->installEventFilter(this);
    // The pointer's events are taken where they reach the program's window: by the time a widget gets one, Qt has
    // rounded its position to a whole logical pixel, which at a scale above 1 is not one device pixel.
    m_pointerWindow = m_grabber->window()->windowHandle();
    if (m_pointerWindow)
        m_pointerWindow->installEventFilter(this);
    m_grabber->grabMouse(Qt::CrossCursor);
    m_grabber->grabKeyboard();
    // Made at the first pick, not with the window.
    if (!m_loupe)
        m_loupe = new ScreenLoupe(m_grabber);
    m_loupe->follow(QCursor::pos());
    m_loupe->show();
}

void ScreenColorPick::endGrab()
{
    m_loupe->hide();
    m_grabber->removeEventFilter(this);
    if (m_pointerWindow)
        m_pointerWindow->removeEventFilter(this);
    m_grabber->releaseMouse();
    m_grabber->releaseKeyboard();
    m_grabber->setMouseTracking(m_grabberTracked);
    m_grabbing = false;
    m_picking = false;
    emit ended();
}

bool ScreenColorPick::eventFilter(QObject* watched, QEvent* event)
{
    if (m_grabbing && watched == m_pointerWindow && pointerEvent(event))
        return true;
    if (m_grabbing && watched == m_grabber)
        return grabberEvent(watched, event);
    return QObject::eventFilter(watched, event);
}

bool ScreenColorPick::pointerEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // The pick ends on the release, so that no window of the program sees a release without its press. The
        // loupe is hidden before the pixel is read.
        const ScreenPixel under = screenPixelAt(static_cast<QMouseEvent*>(event)->globalPosition());
        endGrab();
        const QImage pixel = screenPixels(under, 0);
        if (pixel.isNull()) {
            emit failed();
        } else {
            const QColor color = pixel.pixelColor(0, 0);
            emit picked({color.red(), color.green(), color.blue()});
        }
        return true;
    }
    case QEvent::MouseMove:
        m_loupe->follow(static_cast<QMouseEvent*>(event)->globalPosition());
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool ScreenColorPick::grabberEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            endGrab();
        return true;
    case QEvent::Hide:
        // Qt lets go of the grabs of a widget it hides.
        endGrab();
        return QObject::eventFilter(watched, event);
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void ScreenColorPick::startPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The portal answers on a request object whose path it makes from our bus name and a token of ours; listening
    // there before asking means no answer can come too early to be heard.
    static int requests = 0;
    const QString token = QStringLiteral("huebench%1").arg(++requests);
    const QString sender = bus.baseService().mid(1).replace(u'.', u'_');
    listenForResponse(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    QDBusMessage call =
        QDBusMessage::createMethodCall(portalService, portalPath, screenshotInterface, QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            endPortal();
            emit failed();
        } else if (reply.value().path() != m_requestPath) {
            // An older portal chooses the request path itself.
            listenForResponse(reply.value().path());
        }
    });
}

void ScreenColorPick::listenForResponse(const QString& requestPath)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!m_requestPath.isEmpty())
        bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                       SLOT(portalResponse(uint, QVariantMap)));
    m_requestPath = requestPath;
    bus.connect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                SLOT(portalResponse(uint, QVariantMap)));
}

void ScreenColorPick::endPortal()
{
    QDBusConnection::sessionBus().disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"),
                                             this, SLOT(portalResponse(uint, QVariantMap)));
    m_requestPath.clear();
    m_picking = false;
    emit ended();
}

void ScreenColorPick::portalResponse(uint response, const QVariantMap& results)
{
    endPortal();
    // 0 is a colour, 1 the user's cancel, anything else the portal's failure.
    if (response == 1)
        return;
    const QVariant color = results.value(QStringLiteral("color"));
    if (response != 0 || !color.canConvert<QDBusArgument>()) {
        emit failed();
        return;
    }
    double red = 0, green = 0, blue = 0;
    const QDBusArgument argument = color.value<QDBusArgument>();
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    emit picked({component(red), component(green), component(blue)});
}
