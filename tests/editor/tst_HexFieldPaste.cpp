#include "editor/HexFieldPaste.h"

#include "support/EditorFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

namespace {

// How the text goes into the hex field: pasted by one of the paste keys or the field's context menu, or typed.
enum class Input { CtrlV, ShiftInsert, MenuPaste, Typed };

// An editor shown with a safety colour mixed, the sliders locked and the safety palette on, and the hex field's
// whole text selected.
struct LockedEditor : Editor
{
    LockedEditor()
    {
        showMain();
        setSliders(51, 102, 153);
        safety()->setChecked(true);
        independent()->setChecked(false);
        hex()->setFocus();
        hex()->selectAll();
    }
    QString status() { return find<QStatusBar>("StatusBar")->currentMessage(); }
    // The user pastes the clipboard into the field through its own context menu, opened with the right button;
    // false when no menu with a Paste opened. As a menu does, it closes before its item runs, and the field has
    // the focus back.
    bool pasteFromMenu()
    {
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), hex()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(hex(), &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(),
                                        [](QAction* a) { return a->text().startsWith(QStringLiteral("&Paste")); });
        menu->close();
        if (paste == actions.end())
            return false;
        (*paste)->trigger();
        return true;
    }
};

} // namespace

class tst_HexFieldPaste : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hexDigitsGoInAsTyped_data();
    void hexDigitsGoInAsTyped();
    void aCssColorComesInAsTheColorBoxTakesIt_data();
    void aCssColorComesInAsTheColorBoxTakesIt();
    void otherTextIsRefusedAsTheColorBoxRefusesIt_data();
    void otherTextIsRefusedAsTheColorBoxRefusesIt();
};

void tst_HexFieldPaste::initTestCase()
{
    // A session bus that cannot be reached: no desktop portal for the colour box's Pick from Screen.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/huebench-test-bus");
}

// The user pastes the clipboard's text into the field, or types it.
static void put(LockedEditor& e, const QString& text, Input input)
{
    if (input == Input::Typed) {
        QTest::keyClicks(e.hex(), text);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
    if (input == Input::CtrlV)
        QTest::keyClick(e.hex(), Qt::Key_V, Qt::ControlModifier);
    else if (input == Input::ShiftInsert)
        QTest::keyClick(e.hex(), Qt::Key_Insert, Qt::ShiftModifier);
    else
        QVERIFY(e.pasteFromMenu());
}

void tst_HexFieldPaste::hexDigitsGoInAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("field");
    QTest::newRow("# and six digits, Ctrl+V") << "#336699" << Input::CtrlV << "336699";
    QTest::newRow("# and six digits, Shift+Insert") << "#336699" << Input::ShiftInsert << "336699";
    QTest::newRow("# and six digits, menu") << "#336699" << Input::MenuPaste << "336699";
    QTest::newRow("# and three digits, as written") << "#abc" << Input::CtrlV << "abc";
    QTest::newRow("# with blanks around") << " #1A2b3C\n" << Input::CtrlV << "1A2b3C";
    QTest::newRow("six digits") << "336699" << Input::CtrlV << "336699";
    QTest::newRow("one digit, menu") << "f" << Input::MenuPaste << "f";
    QTest::newRow("digits with blanks around") << " ff8 \n" << Input::ShiftInsert << "ff8";
    QTest::newRow("typed") << "#336699" << Input::Typed << "#33669";
}

void tst_HexFieldPaste::hexDigitsGoInAsTyped()
{
    QFETCH(QString, text);
    QFETCH(Input, input);
    QFETCH(QString, field);
    // GIVEN the lock and the safety palette on, and the field's text selected
    LockedEditor e;
    // WHEN hex digits are pasted or typed over it
    put(e, text, input);
    // THEN the field holds them, and the colour and the two boxes wait for Enter
    QCOMPARE(e.hex()->text(), field);
    QCOMPARE(e.sliders(), (QList<int>{51, 102, 153}));
    QVERIFY(!e.independent()->isChecked());
    QVERIFY(e.safety()->isChecked());
}

void tst_HexFieldPaste::aCssColorComesInAsTheColorBoxTakesIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QList<int>>("rgb");
    // oklch(70% 0.1 150) as Chromium 156 draws it.
    QTest::newRow("oklch, Ctrl+V") << "oklch(70% 0.1 150)" << Input::CtrlV << QList<int>{111, 176, 125};
    QTest::newRow("rgb, menu") << "rgb(255 0 0)" << Input::MenuPaste << QList<int>{255, 0, 0};
    QTest::newRow("named, Shift+Insert") << "red" << Input::ShiftInsert << QList<int>{255, 0, 0};
    QTest::newRow("# and four digits") << "#abcd" << Input::CtrlV << QList<int>{170, 187, 204};
    QTest::newRow("calc, left open") << " hsl(calc(60deg * 2) 100% 25% " << Input::CtrlV << QList<int>{0, 128, 0};
}

void tst_HexFieldPaste::aCssColorComesInAsTheColorBoxTakesIt()
{
    QFETCH(QString, text);
    QFETCH(Input, input);
    QFETCH(QList<int>, rgb);
    // GIVEN the lock and the safety palette on, which would link and snap what comes in
    LockedEditor e;
    // WHEN a CSS colour is pasted into the hex field
    put(e, text, input);
    // THEN the colour comes in exactly, as a paste on the colour box brings it: the boxes show how, and the field
    // shows the colour, nothing of the text pasted
    QCOMPARE(e.sliders(), rgb);
    QVERIFY(e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
    QVERIFY(e.displayAgrees());
}

void tst_HexFieldPaste::otherTextIsRefusedAsTheColorBoxRefusesIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("status");
    QTest::newRow("# and five digits") << "#33669" << Input::CtrlV << "Not a color: #33669";
    QTest::newRow("not hex, menu") << "#GGGGGG" << Input::MenuPaste << "Not a color: #GGGGGG";
    QTest::newRow("seven digits") << "1234567" << Input::ShiftInsert << "Not a color: 1234567";
    QTest::newRow("a word") << "hello" << Input::CtrlV << "Not a color: hello";
    QTest::newRow("cut short") << "oklch(70% 0.1" << Input::CtrlV << "Not a color: oklch(70% 0.1";
    QTest::newRow("blanks") << " \n" << Input::CtrlV << "There is no text on the clipboard.";
}

void tst_HexFieldPaste::otherTextIsRefusedAsTheColorBoxRefusesIt()
{
    QFETCH(QString, text);
    QFETCH(Input, input);
    QFETCH(QString, status);
    // GIVEN the lock and the safety palette on, and the field's text selected
    LockedEditor e;
    // WHEN a text that is neither hex digits nor a colour is pasted
    put(e, text, input);
    // THEN nothing changes, not even the field, and the status bar says why as the colour box's paste says it
    QCOMPARE(e.hex()->text(), QStringLiteral("336699"));
    QCOMPARE(e.sliders(), (QList<int>{51, 102, 153}));
    QVERIFY(!e.independent()->isChecked());
    QVERIFY(e.safety()->isChecked());
    QCOMPARE(e.status(), status);
}

QTEST_MAIN(tst_HexFieldPaste)
#include "tst_HexFieldPaste.moc"
