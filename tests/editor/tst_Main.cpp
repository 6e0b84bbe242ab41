#include "editor/Main.h"

#include "colour/SafetySnap.h"

#include "platform/Line.h"
#include "platform/PictureBox.h"
#include "platform/Slider.h"
#include "platform/Twips.h"
#include "support/FakeDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One Main with scripted dialogs, and its controls found by name.
struct Editor
{
    FakeDialogs dialogs;
    WindowRegistry registry;
    QTemporaryDir folder;
    Main main{dialogs, registry, ProgramFolder(folder.path())};

    template <typename T> T* find(const char* name)
    {
        auto* w = main.findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control named %s", name);
        return w;
    }
    Slider* red() { return find<Slider>("RedSlide"); }
    Slider* green() { return find<Slider>("GreenSlide"); }
    Slider* blue() { return find<Slider>("BlueSlide"); }
    QLineEdit* hex() { return find<QLineEdit>("HexValue"); }
    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
    QCheckBox* independent() { return find<QCheckBox>("Independent"); }
    QCheckBox* safety() { return find<QCheckBox>("Safety"); }
    PictureBox* colorBox() { return find<PictureBox>("ColorBox"); }

    QList<int> sliders() { return {red()->value(), green()->value(), blue()->value()}; }
    QStringList fields()
    {
        return {field("RedValue")->text(), field("GreenValue")->text(), field("BlueValue")->text(), hex()->text()};
    }
    void setSliders(int r, int g, int b)
    {
        red()->setValue(r);
        green()->setValue(g);
        blue()->setValue(b);
    }
    // The user drags the thumb through the given positions and lets go.
    void drag(Slider* slider, QList<int> positions, const std::function<void()>& whileDown = {})
    {
        slider->setSliderDown(true);
        for (int p : positions)
            slider->setSliderPosition(p);
        if (whileDown)
            whileDown();
        slider->setSliderDown(false);
    }
    // The user types the text into an emptied field and presses Enter.
    void enter(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The display agrees with the sliders as updateColor leaves it.
    bool displayAgrees()
    {
        const int r = red()->value(), g = green()->value(), b = blue()->value();
        return colorBox()->backColor() == colour::composeColor(r, g, b) &&
               fields() == QStringList{QString::number(r), QString::number(g), QString::number(b),
                                       colour::hexText({r, g, b})} &&
               main.linkingSliders() == 0;
    }
};

QList<int> rgb(int r, int g, int b)
{
    return {r, g, b};
}

} // namespace

class tst_Main : public QObject
{
    Q_OBJECT
private slots:
    void startsBlackWithTheLockOffAndSafetyUnchecked();
    void layout_data();
    void layout();
    void windowHasAFixedClientArea();
    void updateColorWritesAllFields();
    void unlockedDragMovesOneSlider();
    void lockedDragDragsTheFollowersInOrder();
    void safetySnap_data();
    void safetySnap();
    void snapToACandidateRaisesNoSecondChange();
    void noSnapWhileDraggingOnlyAtRelease();
    void checkingSafetySnapsAndSetsSteps();
    void checkingSafetyWithTheLockOnFollowsRed();
    void uncheckingSafetyRestoresStepsAndKeepsValues();
    void decimalEntry_data();
    void decimalEntry();
    void decimalEntryWithTheLockOnMovesAll();
    void decimalEntryOfTheSameValueLinksNothing();
    void unconfirmedTextStaysUntilTheNextUpdate();
    void hexEntry_data();
    void hexEntry();
    void hexEntryInLowerCaseOfTheCurrentColorStaysUnrefreshed();
    void hexEntryWithTheLockOnFollowsTheBluePair();
    void anyTypedTextEndsInAValidColor();
    void selectColorCancelStillSwitchesTheBoxes();
    void selectColorTakesTheChosenColorExactly();
    void activationFocusesColorBoxAndStretchesLines();
    void returnFromAProgramWindowRefocusesButADialogDoesNot();
    void exitClosesTheOtherWindows();
};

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
    QCOMPARE(e.hex()->maxLength(), 6);
    QCOMPARE(e.field("RedValue")->maxLength(), 3);
    QCOMPARE(e.red()->singleStep(), 1);
    QCOMPARE(e.red()->pageStep(), 15);
    QCOMPARE(e.red()->tickInterval(), 15);
    QCOMPARE(e.red()->maximum(), 255);
    QVERIFY(!e.find<QListWidget>("SafetyList")->isVisibleTo(&e.main));
    QAction* choose = e.main.findChild<QAction*>(QStringLiteral("MChoose"));
    QVERIFY(choose);
    QCOMPARE(choose->text(), QStringLiteral("&Select Color..."));
    QCOMPARE(e.main.findChild<QAction*>(QStringLiteral("MExit"))->text(), QStringLiteral("E&xit"));
}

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

void tst_Main::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsGeometry);
    QFETCH(QString, caption);
    Editor e;
    auto* w = e.main.findChild<QWidget*>(name);
    QVERIFY(w);
    const QRect& t = twipsGeometry;
    QCOMPARE(w->geometry(), twipsRect(t.x(), t.y(), t.width(), t.height()));
    const QVariant text = w->property("text").isValid() ? w->property("text") : w->property("title");
    if (!caption.isEmpty())
        QCOMPARE(text.toString(), caption);
}

void tst_Main::windowHasAFixedClientArea()
{
    Editor e;
    e.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e.main));
    QCOMPARE(e.main.centralWidget()->size(), QSize(481, 261));
    QCOMPARE(e.main.centralWidget()->y(), e.main.menuBar()->height());
    QCOMPARE(e.main.minimumSize(), e.main.maximumSize());
    QVERIFY(!(e.main.windowFlags() & Qt::WindowMaximizeButtonHint));
}

void tst_Main::updateColorWritesAllFields()
{
    Editor e;
    e.setSliders(255, 128, 0);
    e.main.updateColor();
    QCOMPARE(e.fields(), (QStringList{"255", "128", "0", "FF8000"}));
    QCOMPARE(e.colorBox()->backColor(), colour::ColorValue(0x0080FF));
}

void tst_Main::unlockedDragMovesOneSlider()
{
    Editor e;
    e.drag(e.green(), {40, 100});
    QCOMPARE(e.sliders(), rgb(0, 100, 0));
    QCOMPARE(e.hex()->text(), QStringLiteral("006400"));
    QVERIFY(e.displayAgrees());
}

void tst_Main::lockedDragDragsTheFollowersInOrder()
{
    // GIVEN the lock on
    Editor e;
    e.independent()->setChecked(false);
    QStringList order;
    for (Slider* s : {e.red(), e.green(), e.blue()})
        connect(s, &Slider::changed, s, [&order, s] { order << s->objectName(); });
    // WHEN the user drags red to 90
    QList<int> duringDrag;
    e.drag(e.red(), {30, 90}, [&] { duringDrag = e.sliders(); });
    // THEN blue then green followed while dragging, and all stay together after the release
    QCOMPARE(duringDrag, rgb(90, 90, 90));
    QCOMPARE(order.mid(0, 2), (QStringList{"BlueSlide", "GreenSlide"}));
    QCOMPARE(e.sliders(), rgb(90, 90, 90));
    QVERIFY(e.displayAgrees());
    QCOMPARE(e.hex()->text(), QStringLiteral("5A5A5A"));
}

void tst_Main::safetySnap_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    const int rows[][2] = {{0, 0},     {25, 0},    {26, 51},   {76, 51},   {77, 102},  {127, 102},
                           {128, 153}, {178, 153}, {179, 204}, {229, 204}, {230, 255}, {255, 255}};
    for (const auto& row : rows)
        QTest::addRow("%d", row[0]) << row[0] << row[1];
}

void tst_Main::safetySnap()
{
    QFETCH(int, value);
    QFETCH(int, snapped);
    Editor e;
    e.safety()->setChecked(true);
    e.setSliders(200, 200, 200);
    e.red()->setValue(value);
    QCOMPARE(e.red()->value(), snapped);
    QVERIFY(e.displayAgrees());
    // The list holds the keys of the last snap, the winner first.
    auto* list = e.find<QListWidget>("SafetyList");
    QCOMPARE(list->count(), 6);
    QCOMPARE(colour::snapKeyCandidate(list->item(0)->text()), snapped);
}

void tst_Main::snapToACandidateRaisesNoSecondChange()
{
    Editor e;
    e.safety()->setChecked(true);
    QSignalSpy changes(e.red(), &Slider::changed);
    e.red()->setValue(153);
    QCOMPARE(changes.count(), 1);
    e.red()->setValue(130); // snaps to 153: the set, then the snap's own change
    QCOMPARE(changes.count(), 3);
    QCOMPARE(e.red()->value(), 153);
}

void tst_Main::noSnapWhileDraggingOnlyAtRelease()
{
    Editor e;
    e.safety()->setChecked(true);
    QString shownWhileDragging;
    e.drag(e.red(), {60, 130}, [&] { shownWhileDragging = e.field("RedValue")->text(); });
    QCOMPARE(shownWhileDragging, QStringLiteral("130"));
    QCOMPARE(e.red()->value(), 153);
    QVERIFY(e.displayAgrees());
    e.drag(e.red(), {127});
    QCOMPARE(e.red()->value(), 102);
}

void tst_Main::checkingSafetySnapsAndSetsSteps()
{
    Editor e;
    e.setSliders(10, 200, 130);
    e.safety()->setChecked(true);
    QCOMPARE(e.sliders(), rgb(0, 204, 153));
    QVERIFY(e.displayAgrees());
    for (Slider* s : {e.red(), e.green(), e.blue()}) {
        QCOMPARE(s->singleStep(), 51);
        QCOMPARE(s->pageStep(), 51);
        QCOMPARE(s->tickInterval(), 51);
    }
    e.main.show();
    e.red()->setFocus();
    QTest::keyClick(e.red(), Qt::Key_Right);
    QCOMPARE(e.red()->value(), 51);
}

void tst_Main::checkingSafetyWithTheLockOnFollowsRed()
{
    Editor e;
    e.setSliders(130, 130, 130);
    e.independent()->setChecked(false);
    e.safety()->setChecked(true);
    QCOMPARE(e.sliders(), rgb(153, 153, 153));
    QVERIFY(e.displayAgrees());

    // The snapped red drags the others along even where they stood apart.
    Editor f;
    f.setSliders(130, 10, 250);
    f.independent()->setChecked(false);
    f.safety()->setChecked(true);
    QCOMPARE(f.sliders(), rgb(153, 153, 153));
}

void tst_Main::uncheckingSafetyRestoresStepsAndKeepsValues()
{
    Editor e;
    e.setSliders(10, 200, 130);
    e.safety()->setChecked(true);
    e.safety()->setChecked(false);
    QCOMPARE(e.sliders(), rgb(0, 204, 153));
    QCOMPARE(e.green()->singleStep(), 1);
    QCOMPARE(e.green()->pageStep(), 15);
    QCOMPARE(e.green()->tickInterval(), 15);

    // With the lock on, unchecking only links: all take the red value.
    e.independent()->setChecked(false);
    e.safety()->setChecked(true);
    e.safety()->setChecked(false);
    QCOMPARE(e.sliders(), rgb(0, 0, 0));
}

void tst_Main::decimalEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("300") << "300" << 255;
    QTest::newRow("999") << "999" << 255;
    QTest::newRow("-1") << "-1" << 0;
    QTest::newRow("-5") << "-5" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("2.5") << "2.5" << 2;
    QTest::newRow("3.5") << "3.5" << 4;
    QTest::newRow(".5") << ".5" << 0;
    QTest::newRow(".51") << ".51" << 1;
    QTest::newRow("abc") << "abc" << 0;
    QTest::newRow("&HF") << "&HF" << 15;
    QTest::newRow("1e2") << "1e2" << 100;
    QTest::newRow("9e9") << "9e9" << 255;
    QTest::newRow("7") << "7" << 7;
}

void tst_Main::decimalEntry()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    Editor e;
    e.setSliders(40, 50, 60);
    e.enter(e.field("GreenValue"), typed);
    QCOMPARE(e.sliders(), rgb(40, value, 60));
    QVERIFY(e.displayAgrees());
}

void tst_Main::decimalEntryWithTheLockOnMovesAll()
{
    Editor e;
    e.independent()->setChecked(false);
    e.enter(e.field("BlueValue"), QStringLiteral("100"));
    QCOMPARE(e.sliders(), rgb(100, 100, 100));
    QVERIFY(e.displayAgrees());
}

void tst_Main::decimalEntryOfTheSameValueLinksNothing()
{
    // GIVEN the lock on and unequal sliders
    Editor e;
    e.setSliders(10, 20, 30);
    e.independent()->setChecked(false);
    QSignalSpy changes(e.red(), &Slider::changed);
    // WHEN the red field gets its own value again
    e.enter(e.field("RedValue"), QStringLiteral("10"));
    // THEN nothing moved and the companions show their own sliders again
    QCOMPARE(changes.count(), 0);
    QCOMPARE(e.sliders(), rgb(10, 20, 30));
    QCOMPARE(e.fields(), (QStringList{"10", "20", "30", "0A141E"}));
}

void tst_Main::unconfirmedTextStaysUntilTheNextUpdate()
{
    Editor e;
    e.field("RedValue")->setFocus();
    QTest::keyClicks(e.field("RedValue"), QStringLiteral("12"));
    QTest::keyClicks(e.hex(), QStringLiteral("zz"));
    QCOMPARE(e.field("RedValue")->text(), QStringLiteral("012"));
    e.blue()->setValue(3);
    QCOMPARE(e.fields(), (QStringList{"0", "0", "3", "000003"}));
}

void tst_Main::hexEntry_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("components");
    QTest::newRow("FF8000") << "FF8000" << rgb(255, 128, 0);
    QTest::newRow("ABC") << "ABC" << rgb(171, 171, 188);
    QTest::newRow("xyz") << "xyz" << rgb(0, 0, 0);
    QTest::newRow("12345") << "12345" << rgb(18, 35, 69);
    QTest::newRow("a0b0c0") << "a0b0c0" << rgb(160, 176, 192);
    QTest::newRow("empty") << "" << rgb(0, 0, 0);
}

void tst_Main::hexEntry()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, components);
    Editor e;
    e.setSliders(1, 2, 3);
    e.enter(e.hex(), typed);
    QCOMPARE(e.sliders(), components);
    QVERIFY(e.displayAgrees());
}

void tst_Main::hexEntryInLowerCaseOfTheCurrentColorStaysUnrefreshed()
{
    Editor e;
    e.enter(e.hex(), QStringLiteral("ff8000"));
    QCOMPARE(e.hex()->text(), QStringLiteral("FF8000"));
    e.enter(e.hex(), QStringLiteral("ff8000"));
    QCOMPARE(e.hex()->text(), QStringLiteral("ff8000"));
    QCOMPARE(e.sliders(), rgb(255, 128, 0));
}

void tst_Main::hexEntryWithTheLockOnFollowsTheBluePair()
{
    Editor e;
    e.independent()->setChecked(false);
    e.enter(e.hex(), QStringLiteral("FF8000"));
    QCOMPARE(e.sliders(), rgb(0, 0, 0));
    QVERIFY(e.displayAgrees());

    e.safety()->setChecked(true);
    e.enter(e.hex(), QStringLiteral("000082"));
    QCOMPARE(e.sliders(), rgb(153, 153, 153));
}

void tst_Main::anyTypedTextEndsInAValidColor()
{
    // Texts of any characters at all, up to the fields' lengths, in every mode.
    Editor e;
    QRandomGenerator random(20261222);
    const QString alphabet = QStringLiteral("0123456789abcdefABCDEF&HhOoEe+-. \t,xyzG\u00e9\u4e2d\U0001F600");
    QLineEdit* fields[] = {e.field("RedValue"), e.field("GreenValue"), e.field("BlueValue"), e.hex()};
    for (int round = 0; round < 400; ++round) {
        e.independent()->setChecked(random.bounded(2) == 0);
        e.safety()->setChecked(random.bounded(3) == 0);
        QLineEdit* edit = fields[random.bounded(4)];
        QString text;
        const int length = random.bounded(edit->maxLength() + 1);
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        // Typed as a paste would put it, since key clicks know only Latin-1 keys.
        edit->setFocus();
        edit->clear();
        edit->insert(text);
        QTest::keyClick(edit, Qt::Key_Return);
        for (int v : e.sliders())
            QVERIFY2(v >= 0 && v <= 255, qPrintable(text));
        if (edit != e.hex())
            QVERIFY2(e.displayAgrees(), qPrintable(text));
        QCOMPARE(e.main.linkingSliders(), 0);
    }
}

void tst_Main::selectColorCancelStillSwitchesTheBoxes()
{
    // GIVEN safety and the lock on, at a safety colour
    Editor e;
    e.independent()->setChecked(false);
    e.safety()->setChecked(true);
    e.red()->setValue(51);
    // WHEN Select Color is cancelled
    e.dialogs.answerColor(std::nullopt);
    e.main.findChild<QAction*>(QStringLiteral("MChoose"))->trigger();
    // THEN the dialog was asked as set up, and only the check boxes changed
    QCOMPARE(e.dialogs.questions().size(), 1);
    const FakeDialogs::Question q = e.dialogs.questions().constFirst();
    QCOMPARE(q.kind, FakeDialogs::Kind::Color);
    QCOMPARE(q.title, QStringLiteral("Color"));
    QCOMPARE(q.flags, 3);
    QCOMPARE(q.initialColor, colour::composeColor(51, 51, 51));
    QVERIFY(e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
    QCOMPARE(e.sliders(), rgb(51, 51, 51));
    QCOMPARE(e.red()->singleStep(), 1);
}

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
    QVERIFY(e.dialogs.allAnswered());
}

void tst_Main::activationFocusesColorBoxAndStretchesLines()
{
    Editor e;
    e.main.show();
    QVERIFY(QTest::qWaitForWindowActive(&e.main));
    QCOMPARE(QApplication::focusWidget(), e.colorBox());
    const int outerWidth = pixelsToTwips(e.main.frameGeometry().width());
    QCOMPARE(e.find<Line>("Line1")->x2(), outerWidth);
    QCOMPARE(e.find<Line>("Line2")->x2(), outerWidth);
}

void tst_Main::returnFromAProgramWindowRefocusesButADialogDoesNot()
{
    Editor e;
    QWidget programWindow;
    e.registry.add(&programWindow);
    QWidget dialog;
    e.main.show();
    QVERIFY(QTest::qWaitForWindowActive(&e.main));

    // GIVEN the focus on HexValue WHEN a dialog comes and goes THEN the focus stays where it was
    e.hex()->setFocus();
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
    Editor e;
    QWidget other;
    e.registry.add(&other);
    e.main.show();
    other.show();
    e.main.findChild<QAction*>(QStringLiteral("MExit"))->trigger();
    QVERIFY(!e.main.isVisible());
    QVERIFY(!other.isVisible());
}

QTEST_MAIN(tst_Main)
#include "tst_Main.moc"
