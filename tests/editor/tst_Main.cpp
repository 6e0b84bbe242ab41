/*
 * Drives the editor's main window the way a user would, through clicks, keys, menu actions and
 * focus changes, and compares what the window shows afterwards with fixed expectations. Tests
 * build a fresh window, mostly through the Editor fixture, so the order in which they run carries
 * no state over. Modal questions go to a scripted FakeDialogs: the answer is queued first, then
 * the command is triggered, then the recorded questions are read back. Colours appear in two
 * notations that must not be mixed: numeric values hold red in the lowest byte, while the hex
 * field and the page's HTML write red first.
 */
#include "editor/Main.h"

#include "colour/SafetySnap.h"

#include "page/HTMLForm.h"
#include "page/PagePreview.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/widgets/ColorSwatch.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Twips.h"
#include "support/EditorFixture.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

namespace {

// Builds the list that is compared with Editor::sliders(), in the order red, green, blue. The
// call's parentheses also keep the commas together inside QCOMPARE, where a bare braced list would
// be split into several macro arguments.
QList<int> rgb(int r, int g, int b)
{
    return {r, g, b};
}

} // namespace

// Qt Test runs the private slots in the order declared and pairs each slot ending in _data with
// the test of the same name, running that test once per row. A new test must be declared here as a
// private slot, or it compiles without ever being run.
class tst_Main : public QObject
{
    Q_OBJECT
public:
    // The page's date and time are written as the system's locale writes them; the tests fix that locale before
    // the application starts.
    static void initMain() { qputenv("LC_ALL", "C"); }

private slots:
    void startsBlackWithTheLockOffAndSafetyUnchecked();
    void layout_data();
    void layout();
    void windowHasAFixedClientArea();
    void frameIsAnEtchedGrooveBelowItsTitle();
    void selectColorCancelStillSwitchesTheBoxes();
    void selectColorTakesTheChosenColorExactly();
    void activationFocusesColorBoxAndStretchesLines();
    void returnFromAProgramWindowRefocusesButADialogDoesNot();
    void exitClosesTheOtherWindows();
    void menuTree_data();
    void menuTree();
    void toolbarButtonsAndDispatchByToolTip();
    void toolbarSeparatorsRunNothing();
    void shortcutsReachTheirCommandsFromAnyControl();
    void listButtonShowsItsPictureForItsState();
    void statusHints_data();
    void statusHints();
    void focusMovingBetweenHintedControlsEndsWithTheNewHint();
    void swatchesStartAtTheirDefaults();
    void leftClickTakesTheCurrentColor();
    void otherButtonsGiveTheSwatchColorBackExactly_data();
    void otherButtonsGiveTheSwatchColorBackExactly();
    void defaultColorsRestoreAllFiveAndLeaveTheCurrentColor();
    void generatePreviewSavesThePageAndFillsTheCode();
    void generatePreviewCancelEndsSilentlyWithTheCodeFilled();
    void generatePreviewWorksFromAnUnwritableFolder();
    void generatePreviewReportsAnUnwritableTarget();
    void f5ShowsThePagePreviewAndTheEditorLeavesItOpen();
    void pagePreviewIsMadeWhileTheProgramWaitsAndDatedWhenShown();
    void pagePreviewFollowsTheSwatchesAndSuggestLeavesTheCurrentColorAlone();
};

// Pins down the state that the other tests start from: black, sliders moving independently, and no
// restriction to the safety palette. The list from fields() holds red, green and blue in decimal,
// then the hex text.
void tst_Main::startsBlackWithTheLockOffAndSafetyUnchecked()
{
    Editor e;
    QCOMPARE(e.main.windowTitle(), QStringLiteral("Huebench"));
    QCOMPARE(e.sliders(), rgb(0, 0, 0));
    QCOMPARE(e.colorBox()->backColor(), colour::ColorValue(0));
    QCOMPARE(e.fields(), (QStringList{"0", "0", "0", "000000"}));
    QVERIFY(e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
    QCOMPARE(e.independent()->text(), QStringLiteral("Independent sliders"));
    QCOMPARE(e.safety()->text(), QStringLiteral("Only allow safety palette colors"));
    // This limit applies to keystrokes: typing "#336699" over the field's text leaves "#33669",
    // because the # takes one of the six places.
    QCOMPARE(e.hex()->maxLength(), 6);
    QCOMPARE(e.field("RedValue")->maxLength(), 3);
    QCOMPARE(e.red()->singleStep(), 1);
    // Fifteen divides 255 exactly, 17 times, so paging up from 0 lands on the maximum and the tick
    // marks fall on both ends of the slider.
    QCOMPARE(e.red()->pageStep(), 15);
    QCOMPARE(e.red()->tickInterval(), 15);
    QCOMPARE(e.red()->maximum(), 255);
    QAction* choose = e.main.findChild<QAction*>(QStringLiteral("MChoose"));
    QVERIFY(choose);
    QCOMPARE(choose->text(), QStringLiteral("&Select Color..."));
    QCOMPARE(e.main.findChild<QAction*>(QStringLiteral("MExit"))->text(), QStringLiteral("E&xit"));
}

// Geometry is written in twips and converted by twipsRect() when compared. At 15 twips to the
// pixel the toolbar's 7215 gives 481 pixels, and the status bar's lower edge, 3630 + 285 = 3915,
// gives 261, which is the client area that windowHasAFixedClientArea() expects. A change of the
// window's size therefore has to be made in both places.
void tst_Main::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsGeometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Toolbar1") << "Toolbar1" << QRect(0, 0, 7215, 390) << "";
    QTest::newRow("HexValue") << "HexValue" << QRect(720, 2505, 855, 285) << "000000";
    QTest::newRow("StatusBar") << "StatusBar" << QRect(0, 3630, 7215, 285) << "";
    QTest::newRow("Frame") << "Frame" << QRect(4800, 600, 2295, 2895) << "Web page preview";
    QTest::newRow("Default") << "Default" << QRect(480, 2280, 1335, 375) << "&Default colors";
    QTest::newRow("BGColor") << "BGColor" << QRect(1560, 360, 495, 285) << "";
    QTest::newRow("TextColor") << "TextColor" << QRect(1560, 720, 495, 285) << "";
    QTest::newRow("LinkColor") << "LinkColor" << QRect(1560, 1080, 495, 285) << "";
    QTest::newRow("VLinkColor") << "VLinkColor" << QRect(1560, 1440, 495, 285) << "";
    QTest::newRow("ALinkColor") << "ALinkColor" << QRect(1560, 1800, 495, 285) << "";
    QTest::newRow("Label10") << "Label10" << QRect(120, 375, 1335, 255) << "Background color:";
    QTest::newRow("Label11") << "Label11" << QRect(480, 735, 975, 255) << "Text color:";
    QTest::newRow("Label12") << "Label12" << QRect(480, 1095, 975, 255) << "Link color:";
    QTest::newRow("Label13") << "Label13" << QRect(120, 1455, 1335, 255) << "Visited link color:";
    QTest::newRow("Label14") << "Label14" << QRect(120, 1815, 1335, 255) << "Active link color:";
    QTest::newRow("Safety") << "Safety" << QRect(240, 3240, 2535, 255) << "Only allow safety palette colors";
    // The width 1705 is the one figure in this table that is not a multiple of 15, so the expected
    // pixel width here depends on how twipsRect() rounds.
    QTest::newRow("Independent") << "Independent" << QRect(240, 3000, 1705, 255) << "Independent sliders";
    QTest::newRow("ColorBox") << "ColorBox" << QRect(3000, 2520, 1575, 975) << "";
    QTest::newRow("RedValue") << "RedValue" << QRect(720, 705, 615, 285) << "0";
    QTest::newRow("GreenValue") << "GreenValue" << QRect(720, 1305, 615, 285) << "0";
    QTest::newRow("BlueValue") << "BlueValue" << QRect(720, 1905, 615, 285) << "0";
    QTest::newRow("RedSlide") << "RedSlide" << QRect(1560, 675, 3015, 495) << "";
    QTest::newRow("GreenSlide") << "GreenSlide" << QRect(1560, 1275, 3015, 495) << "";
    QTest::newRow("BlueSlide") << "BlueSlide" << QRect(1560, 1875, 3015, 495) << "";
    QTest::newRow("Label0") << "Label0" << QRect(240, 720, 375, 255) << "Red:";
    QTest::newRow("Label1") << "Label1" << QRect(120, 1320, 495, 255) << "Green:";
    QTest::newRow("Label2") << "Label2" << QRect(240, 1920, 375, 255) << "Blue:";
    QTest::newRow("Label3") << "Label3" << QRect(240, 2520, 375, 255) << "Hex:";
}

// Looks the control up by object name at any depth, so renaming a control breaks its row.
// QWidget::geometry() is relative to the parent widget: moving a control into another parent needs
// new numbers even if it stays at the same place on the screen.
void tst_Main::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsGeometry);
    QFETCH(QString, caption);
    Editor e;
    auto* w = e.main.findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), twipsRect(twipsGeometry));
    // Labels, buttons and line edits carry their caption in the property "text", a group box in
    // "title". Sliders have neither and give an invalid variant, which is harmless because their
    // rows leave the caption empty.
    const QVariant text = w->property("text").isValid() ? w->property("text") : w->property("title");
    // An empty caption in a row means that the caption is not compared, not that it must be empty.
    if (!caption.isEmpty())
        QCOMPARE(text.toString(), caption);
}

// The window is shown first because a main window lays out its menu bar and central widget on
// being shown. Equal minimum and maximum sizes are what make it impossible to resize.
void tst_Main::windowHasAFixedClientArea()
{
    Editor e;
    e.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.main));
    QCOMPARE(e.main.centralWidget()->size(), QSize(481, 261));
    // The central widget starts directly under the menu bar, so no tool bar area lies between
    // them; this agrees with the Toolbar1 row in layout_data(), which puts the tool bar at 0, 0 of
    // its parent.
    QCOMPARE(e.main.centralWidget()->y(), e.main.menuBar()->height());
    QCOMPARE(e.main.minimumSize(), e.main.maximumSize());
    QVERIFY(!(e.main.windowFlags() & Qt::WindowMaximizeButtonHint));
}

// Renders the frame into an image and samples single pixels at half its height. An etched line is
// a dark pixel with a light one to its right, so the same pair is expected at columns 0 and 1 and
// again at the last two columns. The colours come from the frame's own palette, which keeps the
// test independent of the desktop theme.
void tst_Main::frameIsAnEtchedGrooveBelowItsTitle()
{
    Editor e;
    auto* frame = e.find<QGroupBox>("Frame");
    const QImage image = frame->grab().toImage();
    const QPalette& palette = frame->palette();
    const int middle = image.height() / 2;
    QCOMPARE(image.pixel(0, middle), palette.color(QPalette::Dark).rgb());
    QCOMPARE(image.pixel(1, middle), palette.color(QPalette::Light).rgb());
    QCOMPARE(image.pixel(image.width() - 2, middle), palette.color(QPalette::Dark).rgb());
    QCOMPARE(image.pixel(image.width() - 1, middle), palette.color(QPalette::Light).rgb());
    // Nothing of the groove crosses the title.
    const int titleMiddle = frame->fontMetrics().height() / 2;
    // The last column is light at half height, so finding the plain window colour in it at the
    // level of the title shows that the side of the groove starts lower down.
    QCOMPARE(image.pixel(image.width() - 1, titleMiddle), palette.color(QPalette::Window).rgb());
}

void tst_Main::selectColorCancelStillSwitchesTheBoxes()
{
    // GIVEN safety and the lock on, at a safety colour
    Editor e;
    e.independent()->setChecked(false);
    e.safety()->setChecked(true);
    // With the lock on, moving red from 0 to 51 takes green and blue along, which is why the
    // dialog is later expected to start at 51, 51, 51. As 51 is a level of the safety palette, the
    // palette leaves it as it is.
    e.red()->setValue(51);
    // WHEN Select Color is cancelled
    e.dialogs.answerColor(std::nullopt);
    // The empty answer queued above stands for Cancel. Both boxes must change even so, which means
    // that the command's switching of them does not depend on a colour being chosen.
    e.main.findChild<QAction*>(QStringLiteral("MChoose"))->trigger();
    // THEN the dialog was asked as set up, and only the check boxes changed
    QCOMPARE(e.dialogs.questions().size(), 1);
    const FakeDialogs::Question q = e.dialogs.questions().constFirst();
    QCOMPARE(q.kind, FakeDialogs::Kind::Color);
    QCOMPARE(q.title, QStringLiteral("Color"));
    QCOMPARE(q.colorFlags, ColorDialogFlags(ColorDialogFlag::StartAtColor | ColorDialogFlag::FullOpen));
    QCOMPARE(q.initialColor, colour::composeColor(51, 51, 51));
    QVERIFY(e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
    QCOMPARE(e.sliders(), rgb(51, 51, 51));
    QCOMPARE(e.red()->singleStep(), 1);
}

// The chosen value 0x8B1A55 has red in its low byte: 0x55 is 85, 0x1A is 26 and 0x8B is 139, shown
// in the hex field as 551A8B. None of the three is a multiple of 51 and they differ from each
// other, so a result that was snapped to the palette or moved by the lock would fail here.
void tst_Main::selectColorTakesTheChosenColorExactly()
{
    Editor e;
    e.independent()->setChecked(false);
    e.safety()->setChecked(true);
    e.dialogs.answerColor(0x8B1A55);
    e.main.findChild<QAction*>(QStringLiteral("MChoose"))->trigger();
    QCOMPARE(e.sliders(), rgb(85, 26, 139));
    QCOMPARE(e.hex()->text(), QStringLiteral("551A8B"));
    QVERIFY(e.displayAgrees());
    // Checks that the scripted answer was really used; without it a command that never asked could
    // go unnoticed.
    QVERIFY(e.dialogs.allAnswered());
}

void tst_Main::activationFocusesColorBoxAndStretchesLines()
{
    Editor e;
    e.main.show();
    QVERIFY(QTest::qWaitForWindowActive(&e.main));
    QCOMPARE(QApplication::focusWidget(), e.colorBox());
    // The lines keep their ends in twips while Qt reports pixels, hence the conversion. The width
    // includes the borders drawn by the window system, so it is measured here and cannot be a
    // constant.
    const int outerWidth = pixelsToTwips(e.main.frameGeometry().width());
    QCOMPARE(e.find<Line>("Line1")->x2(), outerWidth);
    QCOMPARE(e.find<Line>("Line2")->x2(), outerWidth);
}

void tst_Main::returnFromAProgramWindowRefocusesButADialogDoesNot()
{
    Editor e;
    QWidget programWindow;
    // Entering the window in the registry is the one thing that sets it apart from the plain
    // widget below, which plays the dialog. Both are ordinary widgets, so a difference in
    // behaviour can come only from the registration.
    e.registry.add(&programWindow);
    QWidget dialog;
    e.main.show();
    QVERIFY(QTest::qWaitForWindowActive(&e.main));

    // GIVEN the focus on HexValue WHEN a dialog comes and goes THEN the focus stays where it was
    e.hex()->setFocus();
    // Activating the editor had put the focus on ColorBox, so it was moved to HexValue beforehand;
    // otherwise a focus that stayed and a focus that was reset would look the same.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.hide();
    e.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.main));
    QCOMPARE(QApplication::focusWidget(), e.hex());

    // WHEN another of the program's windows comes and goes THEN the focus is back on ColorBox
    programWindow.show();
    QVERIFY(QTest::qWaitForWindowActive(&programWindow));
    e.main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.main));
    QCOMPARE(QApplication::focusWidget(), e.colorBox());
}

void tst_Main::exitClosesTheOtherWindows()
{
    // GIVEN the program's other windows open
    Editor e;
    e.main.show();
    e.action("MViewHTML")->trigger();
    e.action("MAbout")->trigger();
    // The command starts disabled while the colour list is empty, as menuTree_data() shows, and
    // triggering a disabled action does nothing. It is enabled by hand so that ListForm opens
    // without a colour having to be added.
    e.action("MModifyList")->setEnabled(true);
    e.action("MModifyList")->trigger();
    // Guarded: a window deleted on closing counts as closed.
    QList<QPointer<QWidget>> others;
    for (const char* name : {"About", "ListForm", "HTMLForm"}) {
        others << e.main.findChild<QWidget*>(QString::fromLatin1(name));
        // Confirms that each window was found and is showing before Exit runs. A name that matched
        // nothing would leave a null pointer, which the final loop would take for a closed window.
        QVERIFY(others.last() && others.last()->isVisible());
    }
    // WHEN Exit is chosen THEN every window is closed
    e.action("MExit")->trigger();
    // Exit is expected to take effect before trigger() returns, as no events are awaited between
    // the command and these checks.
    QVERIFY(!e.main.isVisible());
    for (const QPointer<QWidget>& window : others)
        QVERIFY(!window || !window->isVisible());
}

// A row describes one menu by four parallel lists, in which position i stands for the same entry.
// An empty caption marks a separator, though separators still have an object name and a place in
// every list. Captions include their ampersands because QAction::text() returns them.
void tst_Main::menuTree_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("shortcuts");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("File") << "MFile" << QStringList{"MOpen", "MLine1", "MGenerate", "MViewHTML", "MLine2", "MExit"}
                          << QStringList{"&Open Picture...",   "", "&Generate Preview...",
                                         "&View HTML Code...", "", "E&xit"}
                          << QStringList{"Ctrl+O", "", "Ctrl+G", "", "", ""}
                          << QList<bool>{true, true, true, true, true, true};
    // The list starts without colours: "(Empty)" is a disabled placeholder entry named MColor0,
    // and Modify List is disabled along with it.
    QTest::newRow("Colors") << "MColors" << QStringList{"MChoose", "MAdd", "MModifyList", "MLine3", "MColor0"}
                            << QStringList{"&Select Color...", "&Add Current Color...", "&Modify &List...", "",
                                           "(Empty)"}
                            << QStringList{"", "", "", "", ""} << QList<bool>{true, true, false, true, false};
    QTest::newRow("Help") << "MHelp" << QStringList{"MHuebenchHelp", "MHelpOnHelp", "MLine4", "MAbout"}
                          << QStringList{"&Huebench Help...", "Using H&elp...", "", "&About..."}
                          << QStringList{"F1", "", "", ""} << QList<bool>{true, true, true, true};
}

void tst_Main::menuTree()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, shortcuts);
    QFETCH(QList<bool>, enabled);
    Editor e;
    auto* m = e.main.menuBar()->findChild<QMenu*>(menu);
    QVERIFY(m);
    const QList<QAction*> actions = m->actions();
    // Comparing the lengths first also protects the loop, which uses the index of the actual menu
    // to read the expected lists. A failed QCOMPARE leaves the test, so an extra entry is reported
    // here instead of reading past the end.
    QCOMPARE(actions.size(), entries.size());
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), entries[i]);
        QCOMPARE(actions[i]->isSeparator(), captions[i].isEmpty());
        QCOMPARE(actions[i]->text(), captions[i]);
        QCOMPARE(actions[i]->shortcut().toString(), shortcuts[i]);
        QCOMPARE(actions[i]->isEnabled(), enabled[i]);
    }
}

// Tool bar buttons find their command by the text of their tool tip, so the tip is part of the
// behaviour and rewording one cuts the button off from its command. The indices used below count
// separators too: 1 is Open Picture, 3 Generate Preview, 4 View HTML Code, 6 Select Color and 8
// Modify List.
void tst_Main::toolbarButtonsAndDispatchByToolTip()
{
    Editor e;
    const QList<QAction*> buttons = e.find<QToolBar>("Toolbar1")->actions();
    QCOMPARE(buttons.size(), 9);
    const QStringList tips{
        "",           "Open Picture", "", "Generate Preview", "View HTML Code", "", "Select Color", "Add Current Color",
        "Modify List"};
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->isSeparator(), tips[i].isEmpty());
        if (!tips[i].isEmpty())
            QCOMPARE(buttons[i]->toolTip(), tips[i]);
    }
    QVERIFY(!buttons[8]->isEnabled());

    // GIVEN a scripted colour WHEN the Select Color button is pressed THEN the colour dialog ran
    e.dialogs.answerColor(0x0000FF);
    buttons[6]->trigger();
    // The scripted 0x0000FF is pure red, since red is the low byte.
    QCOMPARE(e.sliders(), rgb(255, 0, 0));
    // WHEN Generate Preview is pressed THEN the save dialog is asked
    e.dialogs.answerFile(FakeDialogs::Kind::SaveFile, std::nullopt);
    buttons[3]->trigger();
    QCOMPARE(e.dialogs.questions().last().title, QStringLiteral("Save As"));
    // WHEN View HTML Code is pressed THEN the window is shown
    buttons[4]->trigger();
    QVERIFY(e.main.htmlForm() && e.main.htmlForm()->isVisible());
    // WHEN Open Picture is pressed THEN the open dialog is asked
    e.dialogs.answerFile(FakeDialogs::Kind::OpenFile, std::nullopt);
    buttons[1]->trigger();
    QCOMPARE(e.dialogs.questions().last().title, QStringLiteral("Open Picture"));

    // A button whose tool tip names no command runs nothing, whatever its place.
    buttons[6]->setToolTip(QStringLiteral("select color"));
    // The new tip differs from "Select Color" in case alone, which shows that the comparison is
    // case-sensitive. No answer is queued for this press because no dialog may open.
    buttons[6]->trigger();
    QVERIFY(e.dialogs.allAnswered());
    // The three questions are the colour, save and open dialogs from above. View HTML Code asks
    // nothing, and the button with the changed tip must not add a fourth.
    QCOMPARE(e.dialogs.questions().size(), 3);
}

// Separators are actions as well and can be triggered from code. Their empty tool tip names no
// command, so no dialog is asked for and the code window, which does not exist until a command
// needs it, is still missing afterwards.
void tst_Main::toolbarSeparatorsRunNothing()
{
    Editor e;
    for (QAction* button : e.find<QToolBar>("Toolbar1")->actions()) {
        if (button->isSeparator())
            button->trigger();
    }
    QVERIFY(e.dialogs.questions().isEmpty());
    QVERIFY(!e.main.htmlForm());
}

// Tries a number field, the hex field and a slider, because a focused control sees a key press
// first and could keep it for itself. Waiting for the window to be active matters: Qt matches
// window shortcuts only in the active window.
void tst_Main::shortcutsReachTheirCommandsFromAnyControl()
{
    Editor e;
    e.main.show();
    QVERIFY(QTest::qWaitForWindowActive(&e.main));
    e.field("GreenValue")->setFocus();
    e.dialogs.answerFile(FakeDialogs::Kind::SaveFile, std::nullopt);
    QTest::keyClick(e.field("GreenValue"), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(e.dialogs.questions().size(), 1);
    QCOMPARE(e.dialogs.questions().last().kind, FakeDialogs::Kind::SaveFile);

    e.hex()->setFocus();
    e.dialogs.answerFile(FakeDialogs::Kind::OpenFile, std::nullopt);
    QTest::keyClick(e.hex(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(e.dialogs.questions().last().title, QStringLiteral("Open Picture"));

    e.blue()->setFocus();
    e.dialogs.expectHelp();
    QTest::keyClick(e.blue(), Qt::Key_F1);
    QCOMPARE(e.dialogs.questions().size(), 3);
    QCOMPARE(e.dialogs.questions().last().helpCommand, HelpCommand::Contents);
    // The help file is expected in the program folder handed to the window, here the fixture's
    // temporary folder, and not in the current directory.
    QCOMPARE(e.dialogs.questions().last().helpFile, ProgramFolder(e.folder.path()).file("huebench.hlp"));
}

void tst_Main::listButtonShowsItsPictureForItsState()
{
    Editor e;
    QAction* button = e.find<QToolBar>("Toolbar1")->actions().at(8);
    // QIcon has no comparison operator, so both icons are drawn at the same size and compared as
    // images.
    const auto picture = [](ToolbarPicture shown) { return toolbarPicture(shown).pixmap(16).toImage(); };
    // Two null images compare equal, so without this check a missing picture on both sides would
    // pass.
    QVERIFY(!picture(ToolbarPicture::PaletteToSmallPaletteInGreys).isNull());
    QCOMPARE(button->icon().pixmap(16).toImage(), picture(ToolbarPicture::PaletteToSmallPaletteInGreys));
    // Open Picture, cancelled, refreshes the picture from the button's state.
    button->setEnabled(true);
    e.dialogs.answerFile(FakeDialogs::Kind::OpenFile, std::nullopt);
    // Enabling the button does not have to change its picture by itself; the command brings
    // picture and state together, even when its dialog is cancelled.
    e.action("MOpen")->trigger();
    QCOMPARE(button->icon().pixmap(16).toImage(), picture(ToolbarPicture::PaletteToSmallPalette));
}

void tst_Main::statusHints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    const QString swatch = QStringLiteral("Click to set this color or to set the current color.");
    for (const char* name : {"BGColor", "TextColor", "LinkColor", "VLinkColor", "ALinkColor"})
        QTest::newRow(name) << name << swatch;
    QTest::newRow("RedSlide") << "RedSlide"
                              << "Adjust the slider to change the value of Red.";
    QTest::newRow("GreenSlide") << "GreenSlide"
                                << "Adjust the slider to change the value of Green.";
    QTest::newRow("BlueSlide") << "BlueSlide"
                               << "Adjust the slider to change the value of Blue.";
    QTest::newRow("RedValue") << "RedValue"
                              << "Enter a value for Red and press [Enter].";
    QTest::newRow("GreenValue") << "GreenValue"
                                << "Enter a value for Green and press [Enter].";
    QTest::newRow("BlueValue") << "BlueValue"
                               << "Enter a value for Blue and press [Enter].";
    QTest::newRow("HexValue") << "HexValue"
                              << "Enter a Hex value and press [Enter].";
    QTest::newRow("Default") << "Default"
                             << "Changes the color settings to their default values.";
    QTest::newRow("Independent") << "Independent"
                                 << "Color sliders move independently of each other when checked.";
    QTest::newRow("Safety") << "Safety"
                            << "Only allows you to select colors from the safety palette when checked.";
}

void tst_Main::statusHints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    Editor e;
    e.main.show();
    QVERIFY(QTest::qWaitForWindowActive(&e.main));
    auto* bar = e.find<QStatusBar>("StatusBar");
    // Activation has already put the focus on ColorBox, yet the bar is still empty: a control
    // without a hint writes nothing. The "Ready." expected at the end comes from the hinted
    // control losing the focus, not from ColorBox gaining it.
    QCOMPARE(bar->currentMessage(), QString());
    e.main.findChild<QWidget*>(control)->setFocus();
    QCOMPARE(bar->currentMessage(), hint);
    e.colorBox()->setFocus();
    QCOMPARE(bar->currentMessage(), QStringLiteral("Ready."));
}

void tst_Main::focusMovingBetweenHintedControlsEndsWithTheNewHint()
{
    // GIVEN the window active with the focus on ColorBox, which has no hint
    Editor e;
    e.main.show();
    QVERIFY(QTest::qWaitForWindowActive(&e.main));
    auto* bar = e.find<QStatusBar>("StatusBar");
    QStringList shown;
    // Records each change of the message, since the last message alone could not show in which
    // order the two controls wrote theirs.
    connect(bar, &QStatusBar::messageChanged, bar, [&shown](const QString& text) { shown << text; });
    // WHEN the focus goes to RedValue and then by Tab on to the next control
    e.field("RedValue")->setFocus();
    // Qt tells the old control that it lost the focus before it tells the new one that it has it.
    // Hints depend on that order: if "Ready." were written last, it would wipe out the hint of the
    // control just entered. The next control in the tab order is RedSlide.
    QTest::keyClick(e.field("RedValue"), Qt::Key_Tab);
    // THEN the old control's "Ready." came before the new control's hint
    QCOMPARE(shown, (QStringList{"Enter a value for Red and press [Enter].", "Ready.",
                                 "Adjust the slider to change the value of Red."}));
    QCOMPARE(bar->currentMessage(), QStringLiteral("Adjust the slider to change the value of Red."));
}

// With red in the low byte, 0xEE0000 is the blue 0, 0, 238 for links and 0x0000EE the red 238, 0,
// 0 for active links. The rows of otherButtonsGiveTheSwatchColorBackExactly_data() repeat these
// defaults as components, so the two change together.
void tst_Main::swatchesStartAtTheirDefaults()
{
    Editor e;
    QCOMPARE(e.swatch("BGColor")->backColor(), colour::ColorValue(0xC0C0C0));
    QCOMPARE(e.swatch("TextColor")->backColor(), colour::ColorValue(0x000000));
    QCOMPARE(e.swatch("LinkColor")->backColor(), colour::ColorValue(0xEE0000));
    QCOMPARE(e.swatch("VLinkColor")->backColor(), colour::ColorValue(0x8B1A55));
    QCOMPARE(e.swatch("ALinkColor")->backColor(), colour::ColorValue(0x0000EE));
}

void tst_Main::leftClickTakesTheCurrentColor()
{
    Editor e;
    // The components are set before the lock goes on, because a locked slider takes the others
    // along when it moves.
    e.setSliders(10, 20, 30);
    e.independent()->setChecked(false);
    e.click(e.swatch("LinkColor"), Qt::LeftButton);
    QCOMPARE(e.swatch("LinkColor")->backColor(), colour::composeColor(10, 20, 30));
    QVERIFY(!e.independent()->isChecked());
    QCOMPARE(e.sliders(), rgb(10, 20, 30));

    // Taking it straight back changes nothing but the check boxes.
    e.safety()->setChecked(false);
    e.setSliders(10, 20, 30);
    // The right button works in the opposite direction from the left one: the swatch's colour goes
    // to the sliders. It also releases the lock, which is why the box ends up checked.
    e.click(e.swatch("LinkColor"), Qt::RightButton);
    QCOMPARE(e.sliders(), rgb(10, 20, 30));
    QVERIFY(e.independent()->isChecked());
}

// Expected components are the default swatch colours in the order red, green, blue. Button and
// modifiers travel as int and are turned back into Qt's types at the click. The row with Shift
// shows that a modifier does not change what the button does.
void tst_Main::otherButtonsGiveTheSwatchColorBackExactly_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QList<int>>("components");
    QTest::newRow("visited link, right") << "VLinkColor" << int(Qt::RightButton) << 0 << rgb(85, 26, 139);
    QTest::newRow("active link, middle") << "ALinkColor" << int(Qt::MiddleButton) << 0 << rgb(238, 0, 0);
    QTest::newRow("link, right with shift")
        << "LinkColor" << int(Qt::RightButton) << int(Qt::ShiftModifier) << rgb(0, 0, 238);
    QTest::newRow("text, right") << "TextColor" << int(Qt::RightButton) << 0 << rgb(0, 0, 0);
    QTest::newRow("background, right") << "BGColor" << int(Qt::RightButton) << 0 << rgb(192, 192, 192);
}

void tst_Main::otherButtonsGiveTheSwatchColorBackExactly()
{
    QFETCH(QString, swatch);
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QList<int>, components);
    // GIVEN the lock and the safety palette on
    Editor e;
    // No row expects 100, so a click that did nothing would fail in every row, the black one
    // included.
    e.setSliders(100, 100, 100);
    e.independent()->setChecked(false);
    e.safety()->setChecked(true);
    // WHEN a button other than the left one is released on the swatch
    e.click(e.swatch(qPrintable(swatch)), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    // THEN the sliders hold its exact components, the lock and the palette are off
    QCOMPARE(e.sliders(), components);
    QVERIFY(e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
    QCOMPARE(e.red()->singleStep(), 1);
    QVERIFY(e.displayAgrees());
}

void tst_Main::defaultColorsRestoreAllFiveAndLeaveTheCurrentColor()
{
    Editor e;
    // The colour 1, 2, 3 equals none of the five defaults, so a swatch that was not restored would
    // show.
    e.setSliders(1, 2, 3);
    for (const char* name : {"BGColor", "TextColor", "LinkColor", "VLinkColor", "ALinkColor"})
        e.click(e.swatch(name), Qt::LeftButton);
    QTest::mouseClick(e.find<QWidget>("Default"), Qt::LeftButton);
    QCOMPARE(e.swatch("BGColor")->backColor(), colour::ColorValue(0xC0C0C0));
    QCOMPARE(e.swatch("TextColor")->backColor(), colour::ColorValue(0x000000));
    QCOMPARE(e.swatch("LinkColor")->backColor(), colour::ColorValue(0xEE0000));
    QCOMPARE(e.swatch("VLinkColor")->backColor(), colour::ColorValue(0x8B1A55));
    QCOMPARE(e.swatch("ALinkColor")->backColor(), colour::ColorValue(0x0000EE));
    QCOMPARE(e.sliders(), rgb(1, 2, 3));
}

namespace {

// Gives the path of the temporary file in the program folder. One test plants an old file there
// and then checks that none is left.
QString previewTmp(const Editor& e)
{
    return ProgramFolder(e.folder.path()).file(QStringLiteral("Preview.tmp"));
}

} // namespace

void tst_Main::generatePreviewSavesThePageAndFillsTheCode()
{
    // GIVEN a stale Preview.tmp in the program folder and a page name chosen in the dialog
    Editor e;
    QFile stale(previewTmp(e));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // The old content is 3000 bytes of a letter so that leftovers would be noticed: if a shorter
    // page were written over it without emptying the file, the tail would still be there and the
    // saved page would not end in </HTML>.
    stale.write(QByteArray(3000, 's'));
    stale.close();
    const QString target = e.folder.filePath(QStringLiteral("preview.html"));
    e.dialogs.answerFile(FakeDialogs::Kind::SaveFile, target);
    e.setSliders(0, 0, 5);
    e.click(e.swatch("BGColor"), Qt::LeftButton);
    // WHEN Generate Preview runs
    e.action("MGenerate")->trigger();
    // THEN the dialog was set up for saving a page
    const FakeDialogs::Question q = e.dialogs.questions().constFirst();
    QCOMPARE(q.kind, FakeDialogs::Kind::SaveFile);
    QCOMPARE(q.title, QStringLiteral("Save As"));
    QCOMPARE(q.fileFlags, FileDialogFlag::LongNames | FileDialogFlag::NoReadOnlyBox | FileDialogFlag::ConfirmReplace);
    QCOMPARE(q.filter, QStringLiteral("Web Documents (*.html; *.htm)|*.html; *.htm|Text Documents (*.txt)|*.txt|"
                                      "All Files (*.*)|*.*"));
    // AND the page holds the document and one more line end, the code window the document
    const QByteArray saved = fileBytes(target);
    QVERIFY(saved.endsWith("</HTML>\r\n\r\n"));
    // Fifteen of these line ends belong to the document and the sixteenth is the extra one added
    // on saving. Adding a line to the generated page changes this count.
    QCOMPARE(saved.count("\r\n"), 16);
    QVERIFY(saved.contains("<BODY bgcolor=\"#000005\" text=\"#000000\""));
    // The stamp is a fixed text, so it relies on the C locale set in initMain() and on a clock
    // that does not follow the system's.
    QVERIFY(saved.contains("<SMALL>22 Dec 2026  13:04:05</SMALL>"));
    // Generating fills the code window's text even though the window is never shown, and that text
    // lacks the extra line end of the saved file.
    QCOMPARE(e.main.htmlForm()->codeText().toUtf8() + "\r\n", saved);
    QVERIFY(!e.main.htmlForm()->isVisible());
    QVERIFY(!QFile::exists(previewTmp(e)));
}

void tst_Main::generatePreviewCancelEndsSilentlyWithTheCodeFilled()
{
    Editor e;
    e.dialogs.answerFile(FakeDialogs::Kind::SaveFile, std::nullopt);
    e.action("MGenerate")->trigger();
    QVERIFY(e.dialogs.allAnswered());
    QCOMPARE(e.dialogs.questions().size(), 1);
    QVERIFY(e.main.htmlForm()->codeText().endsWith(QStringLiteral("</HTML>\r\n")));
    // The empty listing covers the temporary file too: cancelling must not leave it in the program
    // folder.
    QCOMPARE(QDir(e.folder.path()).entryList(QDir::Files), QStringList());
}

void tst_Main::generatePreviewWorksFromAnUnwritableFolder()
{
    // A program folder whose path runs through a regular file can hold no file, whoever runs the test.
    FakeDialogs dialogs;
    WindowRegistry registry;
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Main is built directly here, since this test needs a program folder of its own choosing. The
    // dialogs and the registry are declared earlier and so outlive the window that uses them.
    Main main({dialogs, registry, ProgramFolder(plain.fileName())});
    const QString target = dir.filePath(QStringLiteral("page.htm"));
    dialogs.answerFile(FakeDialogs::Kind::SaveFile, target);
    main.findChild<QAction*>(QStringLiteral("MGenerate"))->trigger();
    QVERIFY(fileBytes(target).endsWith("</HTML>\r\n\r\n"));
}

void tst_Main::generatePreviewReportsAnUnwritableTarget()
{
    Editor e;
    // A target inside a folder that does not exist cannot be written.
    const QString target = e.folder.filePath(QStringLiteral("gone/page.htm"));
    e.dialogs.answerFile(FakeDialogs::Kind::SaveFile, target);
    e.dialogs.expectError();
    e.action("MGenerate")->trigger();
    QVERIFY(e.dialogs.allAnswered());
    const FakeDialogs::Question message = e.dialogs.questions().last();
    QCOMPARE(message.kind, FakeDialogs::Kind::Error);
    // Only the beginning is compared, because the reason after the colon is worded by the system.
    // The path is expected with the platform's own separators.
    QVERIFY2(message.text.startsWith(QStringLiteral("Could not save %1: ").arg(QDir::toNativeSeparators(target))),
             qPrintable(message.text));
}

void tst_Main::f5ShowsThePagePreviewAndTheEditorLeavesItOpen()
{
    // GIVEN the editor, WHEN the user presses F5 THEN the Page Preview is shown, a dialog of the editor
    Editor e;
    e.showMain();
    QTest::keyClick(&e.main, Qt::Key_F5);
    auto* preview = e.main.findChild<PagePreview*>();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Page Preview"));
    QCOMPARE(preview->windowType(), Qt::Dialog);
    Editor::awaitActive(preview, "the Page Preview");
    // WHEN the user goes back to the editor THEN the preview stays open
    e.main.activateWindow();
    Editor::awaitActive(&e.main, "the editor window");
    QVERIFY(preview->isVisible());
    // WHEN F5 comes again THEN the same window comes to the front
    QTest::keyClick(&e.main, Qt::Key_F5);
    Editor::awaitActive(preview, "the Page Preview");
    // Counting the windows shows that the second F5 reused the first one instead of stacking
    // another on top.
    QCOMPARE(e.main.findChildren<PagePreview*>().size(), 1);
}

void tst_Main::pagePreviewIsMadeWhileTheProgramWaitsAndDatedWhenShown()
{
    // GIVEN the editor on screen an hour before the user asks for the preview
    Editor e;
    const QDateTime started(QDate(2026, 3, 14), QTime(9, 26, 53));
    const QDateTime asked = started.addSecs(3600);
    // The clock is replaced before the window is shown, because the preview is built as soon as
    // the event loop is idle and must not pick up another time.
    e.main.setClock([&] { return started; });
    e.showMain();
    // THEN the preview is made, hidden, while the program waits
    QTRY_VERIFY(e.main.findChild<PagePreview*>());
    auto* preview = e.main.findChild<PagePreview*>();
    // The pointer taken here is used again after F5, so the visible window checked later is the
    // very one that was prepared in advance.
    QVERIFY(preview->isHidden());
    // WHEN the user presses F5 an hour later THEN the page shown is dated then, not when the window was made
    e.main.setClock([&] { return asked; });
    QTest::keyClick(&e.main, Qt::Key_F5);
    QVERIFY(preview->isVisible());
    const QString text = preview->findChild<QTextBrowser*>(QStringLiteral("PageView"))->toPlainText();
    // The expected text is built from the later time with the same formatting function and the
    // system locale; a page dated when the window was made would be an hour behind.
    QVERIFY2(text.contains(page::previewTimeText(asked, QLocale::system())), qPrintable(text));
}

void tst_Main::pagePreviewFollowsTheSwatchesAndSuggestLeavesTheCurrentColorAlone()
{
    // GIVEN the Page Preview open, and a current colour of the user's own with the sliders locked
    Editor e;
    e.showMain();
    QTest::keyClick(&e.main, Qt::Key_F5);
    auto* preview = e.main.findChild<PagePreview*>();
    // Reads the label afresh at each call, so the same helper serves before and after the colours
    // change.
    const auto row = [preview] { return preview->findChild<QLabel*>(QStringLiteral("ActiveLinkRow"))->text(); };
    // WHEN the user stores white in the background swatch THEN the preview's rows read the contrast with white
    e.setSliders(255, 255, 255);
    e.click(e.swatch("BGColor"), Qt::LeftButton);
    // The active link is 238, 0, 0 with a relative luminance of about 0.182. Against white that
    // gives 1.05 / 0.232, about 4.53, just above the 4.5 that AA asks for and below the 7 of AAA.
    QCOMPARE(row(), QStringLiteral("Active link: 4.5:1, passes AA, fails AAA · APCA Lc 68"));
    // WHEN Default colors is pressed, a colour of the user's own is mixed and Suggest runs on the active link
    QTest::mouseClick(e.find<QPushButton>("Default"), Qt::LeftButton);
    e.setSliders(10, 20, 30);
    e.independent()->setChecked(false);
    const QList<int> sliders = e.sliders();
    const QStringList fields = e.fields();
    ColorSwatch* active = e.swatch("ALinkColor");
    const colour::ColorValue own = active->backColor();
    // With the default grey 0xC0C0C0 back, whose luminance is about 0.527, the same link reaches
    // only 0.577 / 0.232, about 2.5. That is below AA, so Suggest has a better colour to look for.
    QTest::mouseClick(preview->findChild<QPushButton*>(QStringLiteral("ActiveLinkRowSuggest")), Qt::LeftButton);
    // THEN the swatch takes the colour found, and the current colour, its fields and the check boxes stay
    QTRY_VERIFY_WITH_TIMEOUT(active->backColor() != own, 60000);
    // Read only once the swatch has changed: the search may go on after the click returns, so the
    // wait above allows it up to a minute and ends as soon as the colour differs.
    QVERIFY(row().contains(QStringLiteral("passes AA")));
    QCOMPARE(e.sliders(), sliders);
    QCOMPARE(e.fields(), fields);
    QVERIFY(!e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
    QVERIFY(e.displayAgrees());
}

// The generated main() calls initMain() before it creates the application, which is what lets the
// locale take effect in time. The moc output is included below because the test class is declared
// in a source file, not a header.
QTEST_MAIN(tst_Main)
#include "tst_Main.moc"
