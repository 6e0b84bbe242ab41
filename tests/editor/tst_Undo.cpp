#include "editor/Main.h"

#include "colorlist/ColorListFile.h"
#include "colorlist/ListForm.h"
#include "support/EditorFixture.h"
#include "support/TestFiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QUndoStack>

using Kind = FakeDialogs::Kind;

namespace {

const QByteArray twoEntries = "\"Sea green\",\"2E8B57\"\r\n\"Brick\",\"B22222\"\r\n";

// The editor as the user meets Undo and Redo: the Edit menu's entries, named after their steps.
struct UndoEditor : Editor
{
    using Editor::Editor;

    QAction* undo() { return action("MUndo"); }
    QAction* redo() { return action("MRedo"); }
    QUndoStack& stack() { return *main.findChild<QUndoStack*>(); }
    // The user presses Ctrl+Z, or Ctrl+Y, in the editor window.
    void pressUndo() { QTest::keyClick(&main, Qt::Key_Z, Qt::ControlModifier); }
    void pressRedo() { QTest::keyClick(&main, Qt::Key_Y, Qt::ControlModifier); }

    // The user drags the thumb of the slider from where it is to the position with the mouse, and lets go.
    void dragThumb(Slider* slider, int to)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        const QRect thumb =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        const QRect groove =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
        const int span = groove.width() - thumb.width();
        const QPoint start = thumb.center();
        const int x = groove.left() + thumb.width() / 2 +
                      QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), to, span);
        QTest::mousePress(slider, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(slider, QPoint(start.x() + (x - start.x()) * step / 4, start.y()));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(x, start.y()));
    }

    struct Shown
    {
        QList<int> sliders;
        bool independent;
        bool safety;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown shown() { return {sliders(), independent()->isChecked(), safety()->isChecked()}; }

    QStringList pageColors()
    {
        QStringList colors;
        for (const char* name : {"BGColor", "TextColor", "LinkColor", "VLinkColor", "ALinkColor"})
            colors << QString::number(swatch(name)->backColor(), 16);
        return colors;
    }
};

} // namespace

class tst_Undo : public QObject
{
    Q_OBJECT
private slots:
    void mixerEditsAreStepsAsTheUserMadeThem_data();
    void mixerEditsAreStepsAsTheUserMadeThem();
    void keysOnOneSliderMergeOnlyWithinASecond();
    void colorsBroughtInAreStepsNamedForTheirSource();
    void pageColorStepsPutEverySwatchBack();
    void listStepsRewriteTheFileBackAndForth_data();
    void listStepsRewriteTheFileBackAndForth();
    void aListChangedByAnotherProgramIsNotUndone();
    void theStackKeepsTheLastHundredSteps();
};

void tst_Undo::mixerEditsAreStepsAsTheUserMadeThem_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("a drag from press to release") << "drag"
                                                  << "&Undo Change Red";
    QTest::newRow("three keys in a row") << "keys"
                                         << "&Undo Change Red";
    QTest::newRow("a value typed and Enter") << "enter"
                                             << "&Undo Change Green";
    QTest::newRow("a hex value typed and Enter") << "hex"
                                                 << "&Undo Change Hex Value";
    QTest::newRow("the safety check box") << "safety"
                                          << "&Undo Safety Palette";
    QTest::newRow("the lock check box") << "lock"
                                        << "&Undo Independent Sliders";
}

void tst_Undo::mixerEditsAreStepsAsTheUserMadeThem()
{
    QFETCH(QString, edit);
    QFETCH(QString, undoText);
    // GIVEN the editor with a colour that is not a safety colour, the sliders free
    UndoEditor e;
    e.showMain();
    e.setSliders(10, 100, 200);
    const UndoEditor::Shown before = e.shown();
    QCOMPARE(e.undo()->isEnabled(), false);
    // WHEN the user makes one edit
    if (edit == u"drag") {
        e.dragThumb(e.red(), 180);
    } else if (edit == u"keys") {
        e.red()->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(e.red(), Qt::Key_Right);
    } else if (edit == u"enter") {
        e.enter(e.field("GreenValue"), QStringLiteral("55"));
    } else if (edit == u"hex") {
        e.enter(e.hex(), QStringLiteral("336699"));
    } else if (edit == u"safety") {
        e.click(e.safety(), Qt::LeftButton);
    } else {
        e.click(e.independent(), Qt::LeftButton);
    }
    const UndoEditor::Shown after = e.shown();
    QVERIFY(after != before);
    // THEN it is one step, named in the Edit menu
    QCOMPARE(e.stack().count(), 1);
    QCOMPARE(e.undo()->text(), undoText);
    QVERIFY(e.undo()->isEnabled());
    // AND Undo puts the mixer back as it was, every field with it, and Redo makes the edit again
    e.pressUndo();
    QCOMPARE(e.shown(), before);
    QVERIFY(e.displayAgrees());
    QCOMPARE(e.redo()->text(), QString(undoText).replace(QStringLiteral("&Undo"), QStringLiteral("&Redo")));
    e.pressRedo();
    QCOMPARE(e.shown(), after);
    QVERIFY(e.displayAgrees());
    QCOMPARE(e.undo()->text(), undoText);
}

void tst_Undo::keysOnOneSliderMergeOnlyWithinASecond()
{
    // GIVEN the editor at black
    UndoEditor e;
    e.showMain();
    e.red()->setFocus();
    // WHEN the user presses a key on Red, another on Green at once, then one on Red again after more than a second
    QTest::keyClick(e.red(), Qt::Key_Right);
    QTest::keyClick(e.red(), Qt::Key_Right);
    e.green()->setFocus();
    QTest::keyClick(e.green(), Qt::Key_Right);
    QTest::qWait(1100);
    e.red()->setFocus();
    QTest::keyClick(e.red(), Qt::Key_Right);
    // THEN the keys on Red make one step, the key on Green another, and the late key a third
    QCOMPARE(e.stack().count(), 3);
    e.pressUndo();
    QCOMPARE(e.sliders(), (QList<int>{2, 1, 0}));
    e.pressUndo();
    QCOMPARE(e.sliders(), (QList<int>{2, 0, 0}));
    e.pressUndo();
    QCOMPARE(e.sliders(), (QList<int>{0, 0, 0}));
}

void tst_Undo::colorsBroughtInAreStepsNamedForTheirSource()
{
    // GIVEN the editor with a colour and the safety palette on
    UndoEditor e;
    e.showMain();
    e.setSliders(0, 51, 102);
    e.click(e.safety(), Qt::LeftButton);
    const UndoEditor::Shown before = e.shown();
    // WHEN a colour is chosen with Select Color, then one is pasted
    e.dialogs.answerColor(colour::composeColor(0x12, 0x34, 0x56));
    e.action("MChoose")->trigger();
    QCOMPARE(e.undo()->text(), QStringLiteral("&Undo Select Color"));
    QGuiApplication::clipboard()->setText(QStringLiteral("#ABCDEF"));
    e.action("ColorBoxPaste")->trigger();
    QCOMPARE(e.sliders(), (QList<int>{0xAB, 0xCD, 0xEF}));
    // THEN each is one step of its own name, and the first Undo takes back the paste only
    QCOMPARE(e.undo()->text(), QStringLiteral("&Undo Paste"));
    e.pressUndo();
    QCOMPARE(e.sliders(), (QList<int>{0x12, 0x34, 0x56}));
    // AND the second puts back the safety palette the colour dialog unchecked
    e.pressUndo();
    QCOMPARE(e.shown(), before);
    QVERIFY(e.dialogs.allAnswered());
}

void tst_Undo::pageColorStepsPutEverySwatchBack()
{
    // GIVEN the editor at its default page colours, the current colour teal
    UndoEditor e;
    e.showMain();
    const QStringList defaults = e.pageColors();
    e.setSliders(0, 0x80, 0x80);
    // WHEN the user stores it on two swatches, then presses Default colors
    e.click(e.swatch("BGColor"), Qt::LeftButton);
    e.click(e.swatch("LinkColor"), Qt::LeftButton);
    const QStringList stored = e.pageColors();
    e.find<QPushButton>("Default")->click();
    QCOMPARE(e.pageColors(), defaults);
    // THEN Undo brings back both stores, one at a time, and Redo does them again
    QCOMPARE(e.undo()->text(), QStringLiteral("&Undo Default Colors"));
    e.pressUndo();
    QCOMPARE(e.pageColors(), stored);
    QCOMPARE(e.undo()->text(), QStringLiteral("&Undo Store in Swatch"));
    e.pressUndo();
    e.pressUndo();
    QCOMPARE(e.pageColors(), defaults);
    e.pressRedo();
    e.pressRedo();
    QCOMPARE(e.pageColors(), stored);
    // AND none of it touched the current colour
    QCOMPARE(e.sliders(), (QList<int>{0, 0x80, 0x80}));
}

void tst_Undo::listStepsRewriteTheFileBackAndForth_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QStringList>("names");
    // A name's "&" is shown as it stands, not taken for an access key.
    QTest::newRow("add") << "add"
                         << "&Undo Add \"Salt && pepper\"" << QStringList{"Sea green", "Brick", "Salt & pepper"};
    QTest::newRow("delete") << "delete"
                            << "&Undo Delete \"Sea green\"" << QStringList{"Brick"};
    QTest::newRow("rename") << "rename"
                            << "&Undo Rename \"Sea green\"" << QStringList{"Sea", "Brick"};
    QTest::newRow("change") << "change"
                            << "&Undo Change \"Sea green\"" << QStringList{"Sea green", "Brick"};
    QTest::newRow("import") << "import"
                            << "&Undo Import of 2 Colors" << QStringList{"Sea green", "Brick", "Red", "Blue"};
}

void tst_Undo::listStepsRewriteTheFileBackAndForth()
{
    QFETCH(QString, command);
    QFETCH(QString, undoText);
    QFETCH(QStringList, names);
    // GIVEN the editor on a list of two, written by hand with LF line ends
    const QByteArray handWritten = "\"Sea green\",\"2E8B57\"\n\"Brick\",\"B22222\"\n";
    UndoEditor e(handWritten);
    QTemporaryDir palettes;
    const QString palette = palettes.filePath(QStringLiteral("two.gpl"));
    writeFileBytes(palette, "GIMP Palette\n255 0 0 Red\n0 0 255 Blue\n");
    e.showMain();
    // WHEN the user runs the command
    if (command == u"add") {
        e.dialogs.answerText(names.last());
        e.action("MAdd")->trigger();
    } else if (command == u"import") {
        e.dialogs.answerFile(Kind::OpenFile, palette);
        e.action("MImport")->trigger();
    } else {
        e.main.listForm()->showWindow();
        e.main.listForm()->findChild<ListBox*>(QStringLiteral("VisibleColorList"))->setCurrentRow(0);
        if (command == u"delete") {
            e.dialogs.answerYesNo(true);
            e.main.listForm()->findChild<QPushButton*>(QStringLiteral("DeleteBtn"))->click();
        } else if (command == u"rename") {
            e.dialogs.answerText(QStringLiteral("Sea"));
            e.main.listForm()->findChild<QPushButton*>(QStringLiteral("RenameBtn"))->click();
        } else {
            e.dialogs.answerColor(colour::composeColor(0x10, 0x20, 0x30));
            e.main.listForm()->findChild<QPushButton*>(QStringLiteral("ChangeColor"))->click();
        }
    }
    QVERIFY(e.dialogs.allAnswered());
    const QByteArray done = e.colorsFile();
    QCOMPARE(namesIn(done), names);
    // THEN it is one step of its name; Undo writes back the very bytes the file held and reloads the list
    QCOMPARE(e.undo()->text(), undoText);
    e.undo()->trigger();
    QCOMPARE(e.colorsFile(), handWritten);
    QCOMPARE(e.menuItems(), (QStringList{"Sea green", "Brick"}));
    // AND Redo writes the command's list again
    e.redo()->trigger();
    QCOMPARE(e.colorsFile(), done);
    QCOMPARE(e.menuItems(), names);
    QVERIFY(e.dialogs.allAnswered());
}

void tst_Undo::aListChangedByAnotherProgramIsNotUndone()
{
    // GIVEN a colour the first program added, and a second program started on the same colours file
    UndoEditor one(twoEntries);
    one.dialogs.answerText(QStringLiteral("Teal"));
    one.action("MAdd")->trigger();
    SecondProgram two(one.folder.path());
    // WHEN the second program deletes Brick, and the first one's user presses Undo
    two.main.listForm()->findChild<ListBox*>(QStringLiteral("VisibleColorList"))->setCurrentRow(1);
    two.dialogs.answerYesNo(true);
    two.main.listForm()->findChild<QPushButton*>(QStringLiteral("DeleteBtn"))->click();
    const QByteArray changed = one.colorsFile();
    QCOMPARE(namesIn(changed), (QStringList{"Sea green", "Teal"}));
    one.dialogs.expectError();
    one.undo()->trigger();
    // THEN the file keeps the other program's change, the user is told why, and the first program shows the file
    QCOMPARE(one.colorsFile(), changed);
    QCOMPARE(one.dialogs.questions().last().text,
             QStringLiteral("Could not undo: the color list was changed by another program."));
    QCOMPARE(one.menuItems(), (QStringList{"Sea green", "Teal"}));
    // AND the step is gone, so nothing is left to undo or redo
    QCOMPARE(one.stack().count(), 0);
    QVERIFY(!one.undo()->isEnabled());
    QVERIFY(!one.redo()->isEnabled());
    QVERIFY(one.dialogs.allAnswered());
    QVERIFY(two.dialogs.allAnswered());
}

void tst_Undo::theStackKeepsTheLastHundredSteps()
{
    // GIVEN the editor, and 101 values typed into Red
    UndoEditor e;
    for (int value = 1; value <= 101; ++value)
        e.enter(e.field("RedValue"), QString::number(value));
    // WHEN the user undoes all there is
    QCOMPARE(e.stack().count(), 100);
    while (e.undo()->isEnabled())
        e.undo()->trigger();
    // THEN the first value typed stands: the step before it was dropped
    QCOMPARE(e.red()->value(), 1);
}

QTEST_MAIN(tst_Undo)
#include "tst_Undo.moc"
