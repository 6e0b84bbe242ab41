// Runs on the xcb platform in its own Xvfb (tests/e2e/screen_pick.sh): real pointer and keyboard grabs, real
// clicks sent to the X server by xdotool, and the pixel read back from the screen.
#include "platform/screen/ScreenColorPick.h"

#include "support/EditorFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QProcess>
#include <QTest>

namespace {

const QColor known(58, 123, 196);
const QRect knownArea(20, 20, 100, 60);

// The user's own hand on the X server: pointer moves, clicks and keys, each waited for.
void xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        QFAIL(qPrintable(QStringLiteral("xdotool %1 failed").arg(arguments.join(u' '))));
}

// A window of one known colour at a known place of the screen, which counts the clicks it gets.
class KnownColorWindow : public QWidget
{
public:
    int clicks = 0;
    KnownColorWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, known);
        setPalette(p);
        setAutoFillBackground(true);
        setGeometry(knownArea);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

struct PickEditor : Editor
{
    KnownColorWindow shownColor;
    PickEditor()
    {
        shownColor.show();
        if (!QTest::qWaitForWindowExposed(&shownColor))
            qFatal("the window of the known colour was not shown");
        main.show();
        // Without a window manager a shown window is not active until asked.
        main.activateWindow();
        awaitActive(&main, "the editor window");
        independent()->setChecked(false);
        safety()->setChecked(true);
    }
    // Pick from Screen, chosen from the colour box's context menu.
    void startPick()
    {
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), colorBox()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(colorBox(), &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* pick = action("ColorBoxPick");
        if (!menu || !menu->actions().contains(pick) || !pick->isEnabled())
            qFatal("Pick from Screen is not offered");
        menu->close();
        pick->trigger();
    }
};

} // namespace

class tst_ScreenColorPick : public QObject
{
    Q_OBJECT
private slots:
    void clickTakesThePixelUnderThePointer();
    void escapeCancels();
};

void tst_ScreenColorPick::clickTakesThePixelUnderThePointer()
{
    // GIVEN a known colour on the screen, away from the editor, and the lock and the safety palette on
    PickEditor e;
    QVERIFY(!e.main.frameGeometry().intersects(knownArea));
    // WHEN the user picks from the screen and clicks on that colour
    e.startPick();
    QCOMPARE(QWidget::mouseGrabber(), e.colorBox());
    xdotool({"mousemove", "70", "50", "click", "1"});
    // THEN that colour comes in exactly, as a paste brings it, and the pointer is free again
    QTRY_COMPARE(e.sliders(), (QList<int>{known.red(), known.green(), known.blue()}));
    QVERIFY(e.displayAgrees());
    QVERIFY(e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(e.shownColor.clicks, 0);
}

void tst_ScreenColorPick::escapeCancels()
{
    // GIVEN a pick under way
    PickEditor e;
    e.startPick();
    QCOMPARE(QWidget::keyboardGrabber(), e.colorBox());
    // WHEN the user presses Esc
    xdotool({"key", "Escape"});
    // THEN the pointer and the keyboard are free: a click on the known colour reaches its own window
    QTRY_COMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    xdotool({"mousemove", "70", "50", "click", "1"});
    QTRY_COMPARE(e.shownColor.clicks, 1);
    // AND nothing came in
    QCOMPARE(e.sliders(), (QList<int>{0, 0, 0}));
    QVERIFY(!e.independent()->isChecked());
    QVERIFY(e.safety()->isChecked());
}

QTEST_MAIN(tst_ScreenColorPick)
#include "tst_ScreenColorPick.moc"
