#include "editor/ColorBoxActions.h"

#include "support/EditorFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QImage>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>

namespace {

// An editor shown with the focus on the colour box, the sliders locked and the safety palette on.
struct LockedEditor : Editor
{
    LockedEditor()
    {
        showMain();
        independent()->setChecked(false);
        safety()->setChecked(true);
        colorBox()->setFocus();
    }
    QString status() { return find<QStatusBar>("StatusBar")->currentMessage(); }
    // The colour box's context menu as the user opens it with the right button.
    QMenu* openMenu()
    {
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), colorBox()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(colorBox(), &request);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
};

} // namespace

class tst_ColorBoxActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pasteBringsTheColorInExactly_data();
    void pasteBringsTheColorInExactly();
    void pasteOfNoColorChangesNothing_data();
    void pasteOfNoColorChangesNothing();
    void copyGivesUpperCaseHex();
    void contextMenuOffersCopyPasteAndPick();
    void copyAsOffersEveryFormAndEachPastesBack();
    void shiftF10OpensTheMenuWhereTheMenuKeyDoes();
};

void tst_ColorBoxActions::initTestCase()
{
    // A session bus that cannot be reached: no desktop portal, so nothing here can pick from the screen.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/huebench-test-bus");
}

void tst_ColorBoxActions::pasteBringsTheColorInExactly_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QList<int>>("rgb");
    QTest::newRow("hsl, halves up") << "hsl(30, 100%, 50%)" << QList<int>{255, 128, 0};
    QTest::newRow("hex with blanks") << "  #1A2B3C \n" << QList<int>{26, 43, 60};
    QTest::newRow("named") << "RebeccaPurple" << QList<int>{102, 51, 153};
}

void tst_ColorBoxActions::pasteBringsTheColorInExactly()
{
    QFETCH(QString, clipboard);
    QFETCH(QList<int>, rgb);
    // GIVEN the lock and the safety palette on, which would snap and link what comes in
    LockedEditor e;
    QGuiApplication::clipboard()->setText(clipboard);
    // WHEN the user presses Ctrl+V on the colour box
    QTest::keyClick(e.colorBox(), Qt::Key_V, Qt::ControlModifier);
    // THEN the colour is taken exactly, every field follows, and the two boxes show how it came in
    QCOMPARE(e.sliders(), rgb);
    QVERIFY(e.displayAgrees());
    QVERIFY(e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
}

void tst_ColorBoxActions::pasteOfNoColorChangesNothing_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("status");
    QTest::newRow("transparent") << "transparent"
                                 << "Not a color: transparent";
    QTest::newRow("currentcolor") << "currentColor"
                                  << "Not a color: currentColor";
    QTest::newRow("empty") << ""
                           << "There is no text on the clipboard.";
    QTest::newRow("blanks") << " \n\t"
                            << "There is no text on the clipboard.";
    // A null text stands for a clipboard holding a picture alone.
    QTest::newRow("a picture") << QString() << "There is no text on the clipboard.";
    QTest::newRow("lines") << "red\nblue"
                           << "Not a color: red blue";
    QTest::newRow("long") << QString(70, u'x') << "Not a color: " + QString(60, u'x') + QChar(0x2026);
}

void tst_ColorBoxActions::pasteOfNoColorChangesNothing()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, status);
    // GIVEN a colour set with the lock and the safety palette on
    LockedEditor e;
    e.red()->setValue(200);
    const QList<int> before = e.sliders();
    if (clipboard.isNull())
        QGuiApplication::clipboard()->setImage(QImage(2, 2, QImage::Format_RGB32));
    else
        QGuiApplication::clipboard()->setText(clipboard);
    // WHEN the user pastes what is no colour, from the context menu this time
    QMenu* menu = e.openMenu();
    QVERIFY(menu);
    e.find<QAction>("ColorBoxPaste")->trigger();
    menu->close();
    // THEN nothing changes and the status bar says why
    QCOMPARE(e.sliders(), before);
    QVERIFY(!e.independent()->isChecked());
    QVERIFY(e.safety()->isChecked());
    QCOMPARE(e.status(), status);
}

void tst_ColorBoxActions::copyGivesUpperCaseHex()
{
    // GIVEN a current colour with letters in its hex digits
    LockedEditor e;
    e.independent()->setChecked(true);
    e.safety()->setChecked(false);
    e.setSliders(171, 205, 14);
    // WHEN the user presses Ctrl+C on the colour box
    QTest::keyClick(e.colorBox(), Qt::Key_C, Qt::ControlModifier);
    // THEN the clipboard holds it as upper-case #RRGGBB text and as a colour
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), QStringLiteral("#ABCD0E"));
    QCOMPARE(qvariant_cast<QColor>(data->colorData()), QColor(171, 205, 14));
}

void tst_ColorBoxActions::contextMenuOffersCopyPasteAndPick()
{
    LockedEditor e;
    QMenu* menu = e.openMenu();
    QVERIFY(menu);
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << a->text();
    QCOMPARE(captions, (QStringList{"&Copy", "Copy &As", "&Paste", "Pick from &Screen", "", "Page Pre&view"}));
    QVERIFY(menu->actions()[4]->isSeparator());
    // Offscreen is neither X11 nor a session with a desktop portal.
    QVERIFY(!menu->actions()[3]->isEnabled());
    // The last item shows the Page Preview.
    menu->actions().last()->trigger();
    menu->close();
    auto* preview = e.main.findChild<QWidget*>(QStringLiteral("PagePreview"));
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    preview->hide();
    // The menu adds nothing to the tab order: the colour box still comes between the hex field and the lock.
    QCOMPARE(e.hex()->nextInFocusChain(), e.colorBox());
    QCOMPARE(e.colorBox()->nextInFocusChain(), e.independent());
}

void tst_ColorBoxActions::copyAsOffersEveryFormAndEachPastesBack()
{
    // GIVEN sea green, the colour of the worked example, as the current colour
    LockedEditor e;
    e.independent()->setChecked(true);
    e.safety()->setChecked(false);
    e.setSliders(46, 139, 87);
    e.mixer().updateColor();
    // WHEN the user opens Copy As in the colour box's menu
    QMenu* menu = e.openMenu();
    QVERIFY(menu);
    QMenu* copyAs = menu->actions().at(1)->menu();
    QVERIFY(copyAs);
    QCOMPARE(copyAs->objectName(), QStringLiteral("ColorBoxCopyAs"));
    emit copyAs->aboutToShow();
    // THEN its items are the colour's texts themselves after an access key of their own, the hex digits also in
    // lower case and bare
    QStringList captions;
    for (QAction* a : copyAs->actions())
        captions << a->text();
    const QStringList texts{
        "#2E8B57", "#2e8b57", "2E8B57", "rgb(46 139 87)", "hsl(146.5 50.3% 36.3%)", "oklch(56.85% 0.11871 154.95)"};
    QStringList expected;
    for (qsizetype i = 0; i < texts.size(); ++i)
        expected << QStringLiteral("&%1 %2").arg(i + 1).arg(texts[i]);
    QCOMPARE(captions, expected);
    // AND each puts its text on the clipboard, says so in the status bar, and pastes back as the same colour
    // (the bare digits through the hex field, as it takes them)
    for (int i = 0; i < texts.size(); ++i) {
        copyAs->actions()[i]->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), texts[i]);
        QCOMPARE(e.main.findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage(),
                 QStringLiteral("Copied %1.").arg(texts[i]));
        e.setSliders(0, 0, 0);
        if (i == 2) {
            e.hex()->setFocus();
            e.hex()->clear();
            QTest::keyClick(e.hex(), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(e.hex(), Qt::Key_Return);
        } else {
            e.action("ColorBoxPaste")->trigger();
        }
        QCOMPARE(e.sliders(), (QList<int>{46, 139, 87}));
    }
    menu->close();
}

void tst_ColorBoxActions::shiftF10OpensTheMenuWhereTheMenuKeyDoes()
{
    // GIVEN the focus on the colour box
    LockedEditor e;
    // WHEN the user presses Shift+F10
    QTest::keyClick(e.colorBox(), Qt::Key_F10, Qt::ShiftModifier);
    // THEN the box's menu opens at the middle of its 105 by 65 pixels, as for the Menu key
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 6);
    QCOMPARE(menu->actions().first()->objectName(), QStringLiteral("ColorBoxCopy"));
    QCOMPARE(menu->pos(), e.colorBox()->mapToGlobal(QPoint(52, 32)));
    menu->close();
}

QTEST_MAIN(tst_ColorBoxActions)
#include "tst_ColorBoxActions.moc"
