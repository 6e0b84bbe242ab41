// Runs on the xcb platform in its own Xvfb of 2048 x 1536 (tests/e2e/screen_pick.sh), once at each of the scales 1,
// 1.5 and 2: real pointer and keyboard grabs, real clicks sent to the X server by xdotool at device pixels, and the
// pixel read back from the screen.
#include "platform/screen/ScreenColorPick.h"

#include "platform/screen/ScreenLoupe.h"
#include "platform/screen/ScreenPixels.h"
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

// The screen's size in device pixels, as Xvfb makes it.
const QSize deviceScreen(2048, 1536);
const QColor known(58, 123, 196);
const QRect knownArea(120, 20, 100, 60);
// A pattern at the screen's corner in which every device pixel of a square of 64 has a colour of its own: red
// grows to the right, green downwards.
const QRect patternArea(0, 0, 64, 64);
QColor patternColor(QPoint device)
{
    return QColor(4 * device.x() % 256, 4 * device.y() % 256, 200);
}

// How many device pixels a logical one is across.
qreal scale()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// Where Qt puts a device pixel in its logical coordinates, as a whole point.
QPoint logical(QPoint device)
{
    return (QPointF(device) / scale()).toPoint();
}

// The user's own hand on the X server: pointer moves, clicks and keys, each waited for.
void xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        QFAIL(qPrintable(QStringLiteral("xdotool %1 failed").arg(arguments.join(u' '))));
}

// The user moves the pointer onto the device pixel, and clicks there when asked.
void movePointer(QPoint device, bool click = false)
{
    QStringList steps{"mousemove", QString::number(device.x()), QString::number(device.y())};
    if (click)
        steps << QStringLiteral("click") << QStringLiteral("1");
    xdotool(steps);
}

// The device pixel at the middle of a logical point.
QPoint device(QPoint logicalPoint)
{
    return (QPointF(logicalPoint) * scale()).toPoint();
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

// The pattern, drawn pixel for pixel of the screen at any scale.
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
        QImage pattern(patternArea.size() * devicePixelRatio(), QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixelColor(x, y, patternColor(QPoint(x, y)));
        pattern.setDevicePixelRatio(devicePixelRatio());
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
        // Away from the known colours at every scale.
        main.move(500, 300);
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
    QString loupeText() { return loupe()->findChild<QLabel*>(QStringLiteral("LoupeText"))->text(); }
    // The loupe's magnified pixels as the screen shows them, in device pixels.
    QImage loupeOnScreen()
    {
        auto* pixels = loupe()->findChild<QWidget*>(QStringLiteral("LoupePixels"));
        const QPoint origin = pixels->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), pixels->width(), pixels->height())
            .toImage();
    }
    // Waits until the loupe is shown beside the pointer on the device pixel: 20 logical pixels off it to either
    // side, across and down.
    bool loupeBeside(QPoint devicePointer)
    {
        const QPoint pointer = logical(devicePointer);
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
    void screenPixelsAreTheScreens_data();
    void screenPixelsAreTheScreens();
    void clickTakesThePixelUnderThePointer();
    void everyDevicePixelIsPicked_data();
    void everyDevicePixelIsPicked();
    void escapeCancels();
    void loupeMagnifiesThePixelsAroundThePointer();
    void loupeStaysOnTheScreenBesideThePointer();
    void hidingTheGrabberEndsThePick();
};

void tst_ScreenColorPick::screenPixelsAreTheScreens_data()
{
    QTest::addColumn<QPoint>("centre"); // a device pixel
    QTest::newRow("in the pattern") << QPoint(31, 60);
    QTest::newRow("top left corner") << QPoint(0, 0);
    QTest::newRow("top right corner") << QPoint(2047, 0);
    QTest::newRow("bottom edge") << QPoint(1001, 1535);
    QTest::newRow("bottom right corner") << QPoint(2047, 1535);
    QTest::newRow("near the bottom right corner") << QPoint(2041, 1529);
}

void tst_ScreenColorPick::screenPixelsAreTheScreens()
{
    QFETCH(QPoint, centre);
    // GIVEN the pattern at the screen's top left and bottom right corners, and the whole screen as Qt grabs it,
    // every device pixel of it
    QScreen* screen = QGuiApplication::primaryScreen();
    PatternWindow topLeft;
    PatternWindow bottomRight;
    bottomRight.move(screen->geometry().bottomRight() - patternArea.bottomRight());
    topLeft.show();
    bottomRight.show();
    QVERIFY(QTest::qWaitForWindowExposed(&topLeft) && QTest::qWaitForWindowExposed(&bottomRight));
    QImage whole;
    QTRY_VERIFY((whole = screen->grabWindow(0).toImage()).pixelColor(2047, 1535) != Qt::black);
    QCOMPARE(whole.size(), deviceScreen);
    // WHEN the pixels around a device pixel are read
    const QImage around = screenPixels({screen, centre}, 7);
    // THEN they are the screen's own there, and transparent past its edges
    QCOMPARE(around.size(), QSize(15, 15));
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const QPoint at = centre + QPoint(x - 7, y - 7);
            const QColor expected = whole.rect().contains(at) ? whole.pixelColor(at) : QColor(Qt::transparent);
            QVERIFY2(around.pixelColor(x, y) == expected,
                     qPrintable(QStringLiteral("%1 at %2, %3")
                                    .arg(around.pixelColor(x, y).name(QColor::HexArgb))
                                    .arg(at.x())
                                    .arg(at.y())));
        }
    }
}

void tst_ScreenColorPick::clickTakesThePixelUnderThePointer()
{
    // GIVEN a known colour on the screen, away from the editor, and the lock and the safety palette on
    PickEditor e;
    QVERIFY(!e.main.frameGeometry().intersects(knownArea));
    // WHEN the user picks from the screen, the loupe beside the pointer lying over the known colour
    e.startPick();
    QCOMPARE(QWidget::mouseGrabber(), e.colorBox());
    QCOMPARE(e.status(), QStringLiteral("Click a point of the screen to pick its color; Esc cancels."));
    movePointer(device({130, 30}));
    QVERIFY(e.loupeBeside(device({130, 30})));
    QVERIFY(e.loupe()->frameGeometry().contains(170, 60));
    // AND moves onto a pixel where the loupe was and clicks there at once
    movePointer(device({170, 60}), true);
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

void tst_ScreenColorPick::everyDevicePixelIsPicked_data()
{
    QTest::addColumn<QPoint>("pixel"); // a device pixel of the pattern
    // At scale 2 the odd ones fall between two whole logical points, at 1.5 two of every three.
    QTest::newRow("31, 60") << QPoint(31, 60);
    QTest::newRow("32, 61") << QPoint(32, 61);
    QTest::newRow("33, 62") << QPoint(33, 62);
}

void tst_ScreenColorPick::everyDevicePixelIsPicked()
{
    QFETCH(QPoint, pixel);
    // GIVEN a pick under way
    PickEditor e;
    e.startPick();
    // WHEN the pointer rests on a device pixel of the pattern
    movePointer(pixel);
    QVERIFY(e.loupeBeside(pixel));
    // THEN the loupe names that pixel, and shows it framed at its middle
    const QColor expected = patternColor(pixel);
    QTRY_VERIFY(e.loupeText().startsWith(expected.name().toUpper()));
    QImage shown;
    QTRY_COMPARE((shown = e.loupeOnScreen()).pixelColor(shown.width() / 2, shown.height() / 2), expected);
    // WHEN the user clicks there THEN that pixel's colour comes in
    movePointer(pixel, true);
    QTRY_COMPARE(e.sliders(), (QList<int>{expected.red(), expected.green(), expected.blue()}));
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
    movePointer(device({170, 50}), true);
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
    // WHEN the pointer rests on a pattern whose every device pixel differs
    const QPoint pointer(32, 32);
    movePointer(pointer);
    QVERIFY(e.loupeBeside(pointer));
    QCOMPARE(e.loupe()->pos(), logical(pointer) + QPoint(20, 20));
    // THEN the loupe shows, on the screen, each of the 15 x 15 device pixels around the pointer as a block of 8 x 8
    // logical pixels in its place, the one under the pointer in a black frame within a white one
    auto* pixels = e.loupe()->findChild<QWidget*>(QStringLiteral("LoupePixels"));
    QVERIFY(pixels);
    QCOMPARE(pixels->size(), QSize(120, 120));
    QImage shown;
    QTRY_VERIFY((shown = e.loupeOnScreen()).pixelColor(device({60, 60})) == patternColor(pointer));
    const auto onRing = [](int x, int y, int from, int to) {
        return (x == from || x == to || y == from || y == to) && x >= from && x <= to && y >= from && y <= to;
    };
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            // Where the scale is not 1 the edges of the blocks and the one-pixel frames may fall on either of
            // two device pixels, so there each block is looked at inside its edges.
            if (scale() != 1 && (x % 8 < 2 || x % 8 > 4 || y % 8 < 2 || y % 8 > 4))
                continue;
            QColor expected = patternColor(pointer + QPoint(x / 8 - 7, y / 8 - 7));
            if (onRing(x, y, 55, 64))
                expected = Qt::black;
            else if (onRing(x, y, 54, 65))
                expected = Qt::white;
            // The device pixel at the middle of the logical one.
            const QPoint at(int((x + 0.5) * scale()), int((y + 0.5) * scale()));
            if (shown.pixelColor(at) != expected)
                QFAIL(qPrintable(
                    QStringLiteral("the loupe shows %1 at %2, %3, not %4")
                        .arg(shown.pixelColor(at).name(), QString::number(x), QString::number(y), expected.name())));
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
    // GIVEN a pick under way on a screen of 2048 x 1536 device pixels
    PickEditor e;
    e.startPick();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(screen, QRect(QPoint(0, 0), deviceScreen / scale()));
    const struct
    {
        QPoint pointer; // a device pixel
        bool toTheLeft;
        bool above;
    } places[] = {
        {{600, 400}, false, false}, {{2040, 800}, true, false}, {{1000, 1530}, false, true},
        {{2044, 1532}, true, true}, {{4, 4}, false, false},
    };
    for (const auto& place : places) {
        // WHEN the pointer moves there
        movePointer(place.pointer);
        const QString where = QStringLiteral("at %1, %2").arg(place.pointer.x()).arg(place.pointer.y());
        QVERIFY2(e.loupeBeside(place.pointer), qPrintable(where));
        // THEN the loupe follows it, on the side where the screen has room, whole, and clear of the pixels it shows
        const QRect at = e.loupe()->frameGeometry();
        const QPoint pointer = logical(place.pointer);
        QVERIFY2((at.right() < pointer.x()) == place.toTheLeft, qPrintable(where));
        QVERIFY2((at.bottom() < pointer.y()) == place.above, qPrintable(where));
        QVERIFY2(screen.contains(at), qPrintable(where));
        const QRectF shownPixels(QPointF(place.pointer - QPoint(7, 7)) / scale(), QSizeF(15, 15) / scale());
        QVERIFY2(!at.intersects(shownPixels.toAlignedRect()), qPrintable(where));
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
