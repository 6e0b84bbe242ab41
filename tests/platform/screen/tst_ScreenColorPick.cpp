// Runs on the xcb platform in its own Xvfb (tests/e2e/screen_pick.sh): real pointer and keyboard grabs, real
// clicks sent to the X server by xdotool, and the pixel read back from the screen.
#include "platform/screen/ScreenColorPick.h"

#include "platform/screen/ScreenLoupe.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

namespace {

const QColor known(58, 123, 196);
const QRect knownArea(20, 20, 100, 60);
// A pattern in which every pixel has a colour of its own: red grows to the right, green downwards.
const QRect patternArea(40, 120, 64, 64);
QColor patternColor(QPoint global)
{
    const QPoint p = global - patternArea.topLeft();
    return QColor(4 * p.x(), 4 * p.y(), 200);
}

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

class PatternWindow : public QWidget
{
public:
    PatternWindow() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setGeometry(patternArea);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QImage pattern(patternArea.size(), QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixelColor(x, y, patternColor(patternArea.topLeft() + QPoint(x, y)));
        QPainter(this).drawImage(0, 0, pattern);
    }
};

// The pick's signals in the order they came.
struct PickSignals : QObject
{
    QStringList seen;
    explicit PickSignals(ScreenColorPick* pick)
    {
        connect(pick, &ScreenColorPick::started, this, [this] { seen << QStringLiteral("started"); });
        connect(pick, &ScreenColorPick::ended, this, [this] { seen << QStringLiteral("ended"); });
        connect(pick, &ScreenColorPick::picked, this, [this] { seen << QStringLiteral("picked"); });
        connect(pick, &ScreenColorPick::failed, this, [this] { seen << QStringLiteral("failed"); });
    }
};

// The user moves the pointer there.
void movePointer(QPoint to)
{
    xdotool({"mousemove", QString::number(to.x()), QString::number(to.y())});
}

struct PickEditor : Editor
{
    KnownColorWindow shownColor;
    PatternWindow pattern;
    PickSignals pickSignals{colorBox()->findChild<ScreenColorPick*>()};
    PickEditor()
    {
        shownColor.show();
        pattern.show();
        if (!QTest::qWaitForWindowExposed(&shownColor) || !QTest::qWaitForWindowExposed(&pattern))
            qFatal("the windows of the known colours were not shown");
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
    QString status() { return find<QStatusBar>("StatusBar")->currentMessage(); }
    ScreenLoupe* loupe() { return colorBox()->findChild<ScreenLoupe*>(QStringLiteral("ScreenLoupe")); }
    // Waits until the loupe is shown beside the pointer: 20 pixels off it to either side, across and down.
    bool loupeBeside(QPoint pointer)
    {
        return QTest::qWaitFor([this, pointer] {
            const QRect at = loupe()->frameGeometry();
            return loupe()->isVisible() && (at.left() == pointer.x() + 20 || at.right() == pointer.x() - 21) &&
                   (at.top() == pointer.y() + 20 || at.bottom() == pointer.y() - 21);
        });
    }
};

} // namespace

class tst_ScreenColorPick : public QObject
{
    Q_OBJECT
private slots:
    void clickTakesThePixelUnderThePointer();
    void escapeCancels();
    void loupeMagnifiesThePixelsAroundThePointer();
    void loupeStaysOnTheScreenBesideThePointer();
    void hidingTheGrabberEndsThePick();
};

void tst_ScreenColorPick::clickTakesThePixelUnderThePointer()
{
    // GIVEN a known colour on the screen, away from the editor, and the lock and the safety palette on
    PickEditor e;
    QVERIFY(!e.main.frameGeometry().intersects(knownArea));
    // WHEN the user picks from the screen, the loupe beside the pointer lying over the known colour
    e.startPick();
    QCOMPARE(QWidget::mouseGrabber(), e.colorBox());
    QCOMPARE(e.status(), QStringLiteral("Click a point of the screen to pick its color; Esc cancels."));
    movePointer({30, 30});
    QVERIFY(e.loupeBeside({30, 30}));
    QVERIFY(e.loupe()->frameGeometry().contains(70, 60));
    // AND moves onto a pixel where the loupe was and clicks there at once
    xdotool({"mousemove", "70", "60", "click", "1"});
    // THEN that colour comes in exactly, as a paste brings it, not the loupe's, and the pointer is free again
    QTRY_COMPARE(e.sliders(), (QList<int>{known.red(), known.green(), known.blue()}));
    QVERIFY(e.displayAgrees());
    QVERIFY(e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QCOMPARE(e.shownColor.clicks, 0);
    // AND the loupe is gone, and the pick said once that it began and once that it ended, before its colour
    QVERIFY(!e.loupe()->isVisible());
    QCOMPARE(e.pickSignals.seen, (QStringList{"started", "ended", "picked"}));
    QCOMPARE(e.status(), QStringLiteral("Ready."));
}

void tst_ScreenColorPick::escapeCancels()
{
    // GIVEN a pick under way, its loupe shown
    PickEditor e;
    e.startPick();
    QCOMPARE(QWidget::keyboardGrabber(), e.colorBox());
    QVERIFY(e.loupe()->isVisible());
    QCOMPARE(e.pickSignals.seen, QStringList{"started"});
    // WHEN the user presses Esc
    xdotool({"key", "Escape"});
    // THEN the pointer and the keyboard are free: a click on the known colour reaches its own window
    QTRY_COMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    xdotool({"mousemove", "70", "50", "click", "1"});
    QTRY_COMPARE(e.shownColor.clicks, 1);
    // AND nothing came in, the loupe is gone and the pick ended once
    QCOMPARE(e.sliders(), (QList<int>{0, 0, 0}));
    QVERIFY(!e.independent()->isChecked());
    QVERIFY(e.safety()->isChecked());
    QVERIFY(!e.loupe()->isVisible());
    QCOMPARE(e.pickSignals.seen, (QStringList{"started", "ended"}));
    QCOMPARE(e.status(), QStringLiteral("Ready."));
}

void tst_ScreenColorPick::loupeMagnifiesThePixelsAroundThePointer()
{
    // GIVEN a pick under way
    PickEditor e;
    e.startPick();
    QVERIFY(!e.main.frameGeometry().intersects(patternArea));
    // WHEN the pointer rests on a pattern whose every pixel differs
    const QPoint pointer = patternArea.topLeft() + QPoint(32, 32);
    movePointer(pointer);
    QVERIFY(e.loupeBeside(pointer));
    QCOMPARE(e.loupe()->pos(), pointer + QPoint(20, 20));
    // THEN the loupe shows, on the screen, each of the 15 x 15 pixels around the pointer as a block of 8 x 8 in its
    // place, the one under the pointer in a black frame within a white one
    auto* pixels = e.loupe()->findChild<QWidget*>(QStringLiteral("LoupePixels"));
    QVERIFY(pixels);
    QCOMPARE(pixels->size(), QSize(120, 120));
    const QPoint origin = pixels->mapToGlobal(QPoint(0, 0));
    QImage shown;
    QTRY_VERIFY((shown = QGuiApplication::primaryScreen()->grabWindow(0, origin.x(), origin.y(), 120, 120).toImage())
                    .pixelColor(60, 60) == patternColor(pointer));
    const auto onRing = [](int x, int y, int from, int to) {
        return (x == from || x == to || y == from || y == to) && x >= from && x <= to && y >= from && y <= to;
    };
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            QColor expected = patternColor(pointer + QPoint(x / 8 - 7, y / 8 - 7));
            if (onRing(x, y, 55, 64))
                expected = Qt::black;
            else if (onRing(x, y, 54, 65))
                expected = Qt::white;
            if (shown.pixelColor(x, y) != expected)
                QFAIL(qPrintable(
                    QStringLiteral("the loupe shows %1 at %2, %3, not %4")
                        .arg(shown.pixelColor(x, y).name(), QString::number(x), QString::number(y), expected.name())));
        }
    }
    // AND below them the pixel's #RRGGBB and names, as colorjs.io 0.7.1 measures #8080C8: mediumpurple at
    // 7.654853, #9999CC at 8.882879
    const auto* text = e.loupe()->findChild<QLabel*>(QStringLiteral("LoupeText"));
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("#8080C8\nnear mediumpurple (ΔE 7.7)\nsafety color #9999CC (ΔE 8.9)"));
    QVERIFY(text->isVisible());
    xdotool({"key", "Escape"});
    QTRY_VERIFY(!e.loupe()->isVisible());
}

void tst_ScreenColorPick::loupeStaysOnTheScreenBesideThePointer()
{
    // GIVEN a pick under way on a screen of 1024 x 768
    PickEditor e;
    e.startPick();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(screen, QRect(0, 0, 1024, 768));
    const struct
    {
        QPoint pointer;
        bool toTheLeft;
        bool above;
    } places[] = {
        {{300, 200}, false, false}, {{1020, 400}, true, false}, {{500, 765}, false, true},
        {{1022, 766}, true, true},  {{2, 2}, false, false},
    };
    for (const auto& place : places) {
        // WHEN the pointer moves there
        movePointer(place.pointer);
        const QString where = QStringLiteral("at %1, %2").arg(place.pointer.x()).arg(place.pointer.y());
        QVERIFY2(e.loupeBeside(place.pointer), qPrintable(where));
        // THEN the loupe follows it, on the side where the screen has room, whole, and clear of the pixels it shows
        const QRect at = e.loupe()->frameGeometry();
        QVERIFY2((at.right() < place.pointer.x()) == place.toTheLeft, qPrintable(where));
        QVERIFY2((at.bottom() < place.pointer.y()) == place.above, qPrintable(where));
        QVERIFY2(screen.contains(at), qPrintable(where));
        QVERIFY2(!at.intersects(QRect(place.pointer - QPoint(7, 7), QSize(15, 15))), qPrintable(where));
    }
    xdotool({"key", "Escape"});
    QTRY_VERIFY(!e.loupe()->isVisible());
}

void tst_ScreenColorPick::hidingTheGrabberEndsThePick()
{
    // GIVEN a pick under way
    PickEditor e;
    e.startPick();
    QVERIFY(e.loupe()->isVisible());
    // WHEN the window that holds the grab hides
    e.main.hide();
    // THEN the pick is over: no grab, no loupe, and it said so once
    QVERIFY(!e.colorBox()->findChild<ScreenColorPick*>()->isPicking());
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
    QVERIFY(!e.loupe()->isVisible());
    QCOMPARE(e.pickSignals.seen, (QStringList{"started", "ended"}));
}

QTEST_MAIN(tst_ScreenColorPick)
#include "tst_ScreenColorPick.moc"
