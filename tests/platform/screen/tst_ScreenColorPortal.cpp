// Runs on a session bus of its own (dbus-run-session) with a desktop portal played by the test: the colour picker
// of a session without X11 goes through the portal's PickColor and its Request's Response.
#include "platform/screen/ScreenColorPick.h"

#include "support/EditorFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QStatusBar>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

const QString busName = QStringLiteral("fake-portal");

// The portal's Screenshot interface, version 2: PickColor answers with the request's path, then the request's
// Response carries the answer set for it.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)
public:
    std::atomic<uint> response = 0;
    std::atomic<int> picks = 0;
    uint version() const { return 2; }

public slots:
    QDBusObjectPath PickColor(const QString&, const QVariantMap& options, const QDBusMessage& call)
    {
        ++picks;
        const QString sender = call.service().mid(1).replace(u'.', u'_');
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        QMetaObject::invokeMethod(
            this, [this, path] { respond(path); }, Qt::QueuedConnection);
        return QDBusObjectPath(path);
    }

private:
    void respond(const QString& path)
    {
        QDBusArgument color;
        color.beginStructure();
        color << 0.5 << 0.25 << 1.0;
        color.endStructure();
        QDBusMessage answer = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        answer << uint(response) << QVariantMap{{QStringLiteral("color"), QVariant::fromValue(color)}};
        QDBusConnection(busName).send(answer);
    }
};

// The portal answers from a thread of its own, as another process would, so that a call waiting for it in the
// test's thread is answered.
struct PortalThread
{
    QThread thread;
    FakePortal portal;
    PortalThread()
    {
        portal.moveToThread(&thread);
        thread.start();
        bool registered = false;
        QMetaObject::invokeMethod(
            &portal,
            [this, &registered] {
                QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, busName);
                registered =
                    bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) &&
                    bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
            },
            Qt::BlockingQueuedConnection);
        if (!registered)
            qFatal("the fake portal could not take its name on the session bus");
    }
    ~PortalThread()
    {
        QMetaObject::invokeMethod(
            &portal, [] { QDBusConnection::disconnectFromBus(busName); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
};

} // namespace

class tst_ScreenColorPortal : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pickGoesThroughThePortal_data();
    void pickGoesThroughThePortal();

private:
    std::unique_ptr<PortalThread> m_portal;
};

void tst_ScreenColorPortal::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QFAIL("no session bus: run under dbus-run-session");
    m_portal = std::make_unique<PortalThread>();
}

void tst_ScreenColorPortal::cleanupTestCase()
{
    m_portal.reset();
}

void tst_ScreenColorPortal::pickGoesThroughThePortal_data()
{
    QTest::addColumn<uint>("response");
    QTest::addColumn<QList<int>>("rgb");
    QTest::addColumn<QString>("status");
    QTest::newRow("picked, halves up") << 0u << QList<int>{128, 64, 255} << "";
    QTest::newRow("cancelled") << 1u << QList<int>{0, 0, 0} << "";
    QTest::newRow("failed") << 2u << QList<int>{0, 0, 0} << "Could not read the color from the screen.";
}

void tst_ScreenColorPortal::pickGoesThroughThePortal()
{
    QFETCH(uint, response);
    QFETCH(QList<int>, rgb);
    QFETCH(QString, status);
    // GIVEN a portal that gives that answer, and the lock and the safety palette on
    m_portal->portal.response = response;
    const int picksBefore = m_portal->portal.picks;
    Editor e;
    e.showMain();
    e.independent()->setChecked(false);
    e.safety()->setChecked(true);
    // WHEN the user chooses Pick from Screen in the colour box's context menu
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), e.colorBox()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(e.colorBox(), &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* pick = e.action("ColorBoxPick");
    QVERIFY(pick->isEnabled());
    menu->close();
    pick->trigger();
    // THEN the portal is asked once, and its answer is taken as a paste takes a colour
    QTRY_COMPARE(m_portal->portal.picks, picksBefore + 1);
    auto* pickImpl = e.colorBox()->findChild<ScreenColorPick*>();
    QTRY_VERIFY(!pickImpl->isPicking());
    QCOMPARE(e.sliders(), rgb);
    QCOMPARE(e.independent()->isChecked(), response == 0);
    QCOMPARE(e.safety()->isChecked(), response != 0);
    QCOMPARE(e.find<QStatusBar>("StatusBar")->currentMessage(), status);
}

QTEST_MAIN(tst_ScreenColorPortal)
#include "tst_ScreenColorPortal.moc"
