#include "editor/ColorMixer.h"

#include "platform/widgets/ColorSwatch.h"
#include "platform/widgets/Slider.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

QList<int> rgb(int r, int g, int b)
{
    return {r, g, b};
}

} // namespace

class tst_ColorMixer : public QObject
{
    Q_OBJECT
private slots:
    void updateColorWritesAllFields();
    void colorBoxNamesFollowEveryStep();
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
};

void tst_ColorMixer::updateColorWritesAllFields()
{
    Mixer e;
    e.setSliders(255, 128, 0);
    e.mixer().updateColor();
    QCOMPARE(e.fields(), (QStringList{"255", "128", "0", "FF8000"}));
    QCOMPARE(e.colorBox()->backColor(), colour::ColorValue(0x0080FF));
}

void tst_ColorMixer::colorBoxNamesFollowEveryStep()
{
    // GIVEN sea green mixed
    Mixer e;
    e.setSliders(46, 139, 87);
    e.mixer().updateColor();
    QCOMPARE(e.colorBox()->toolTip(),
             QStringLiteral("#2E8B57 \u00B7 seagreen \u00B7 safety color #339966 (\u0394E 5.0)"));
    // WHEN red is dragged one step on THEN the names follow during the drag, before the release
    QString duringDrag;
    e.drag(e.red(), {46, 47}, [&] { duringDrag = e.colorBox()->toolTip(); });
    QVERIFY2(
        duringDrag.startsWith(QStringLiteral("#2F8B57 \u00B7 near seagreen (\u0394E 0.1) \u00B7 safety color #339966")),
        qPrintable(duringDrag));
}

void tst_ColorMixer::unlockedDragMovesOneSlider()
{
    Mixer e;
    e.drag(e.green(), {40, 100});
    QCOMPARE(e.sliders(), rgb(0, 100, 0));
    QCOMPARE(e.hex()->text(), QStringLiteral("006400"));
    QVERIFY(e.displayAgrees());
}

void tst_ColorMixer::lockedDragDragsTheFollowersInOrder()
{
    // GIVEN the lock on
    Mixer e;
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

void tst_ColorMixer::safetySnap_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    const int rows[][2] = {{0, 0},     {25, 0},    {26, 51},   {76, 51},   {77, 102},  {127, 102},
                           {128, 153}, {178, 153}, {179, 204}, {229, 204}, {230, 255}, {255, 255}};
    for (const auto& row : rows)
        QTest::addRow("%d", row[0]) << row[0] << row[1];
}

void tst_ColorMixer::safetySnap()
{
    QFETCH(int, value);
    QFETCH(int, snapped);
    Mixer e;
    e.safety()->setChecked(true);
    e.setSliders(200, 200, 200);
    e.red()->setValue(value);
    QCOMPARE(e.red()->value(), snapped);
    QVERIFY(e.displayAgrees());
}

void tst_ColorMixer::snapToACandidateRaisesNoSecondChange()
{
    Mixer e;
    e.safety()->setChecked(true);
    QSignalSpy changes(e.red(), &Slider::changed);
    e.red()->setValue(153);
    QCOMPARE(changes.count(), 1);
    e.red()->setValue(130); // snaps to 153: the set, then the snap's own change
    QCOMPARE(changes.count(), 3);
    QCOMPARE(e.red()->value(), 153);
}

void tst_ColorMixer::noSnapWhileDraggingOnlyAtRelease()
{
    Mixer e;
    e.safety()->setChecked(true);
    QString shownWhileDragging;
    e.drag(e.red(), {60, 130}, [&] { shownWhileDragging = e.field("RedValue")->text(); });
    QCOMPARE(shownWhileDragging, QStringLiteral("130"));
    QCOMPARE(e.red()->value(), 153);
    QVERIFY(e.displayAgrees());
    e.drag(e.red(), {127});
    QCOMPARE(e.red()->value(), 102);
}

void tst_ColorMixer::checkingSafetySnapsAndSetsSteps()
{
    Mixer e;
    e.setSliders(10, 200, 130);
    e.safety()->setChecked(true);
    QCOMPARE(e.sliders(), rgb(0, 204, 153));
    QVERIFY(e.displayAgrees());
    for (Slider* s : {e.red(), e.green(), e.blue()}) {
        QCOMPARE(s->singleStep(), 51);
        QCOMPARE(s->pageStep(), 51);
        QCOMPARE(s->tickInterval(), 51);
    }
    e.client.show();
    e.red()->setFocus();
    QTest::keyClick(e.red(), Qt::Key_Right);
    QCOMPARE(e.red()->value(), 51);
}

void tst_ColorMixer::checkingSafetyWithTheLockOnFollowsRed()
{
    Mixer e;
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

void tst_ColorMixer::uncheckingSafetyRestoresStepsAndKeepsValues()
{
    Mixer e;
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

void tst_ColorMixer::decimalEntry_data()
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

void tst_ColorMixer::decimalEntry()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    Mixer e;
    e.setSliders(40, 50, 60);
    e.enter(e.field("GreenValue"), typed);
    QCOMPARE(e.sliders(), rgb(40, value, 60));
    QVERIFY(e.displayAgrees());
}

void tst_ColorMixer::decimalEntryWithTheLockOnMovesAll()
{
    Mixer e;
    e.independent()->setChecked(false);
    e.enter(e.field("BlueValue"), QStringLiteral("100"));
    QCOMPARE(e.sliders(), rgb(100, 100, 100));
    QVERIFY(e.displayAgrees());
}

void tst_ColorMixer::decimalEntryOfTheSameValueLinksNothing()
{
    // GIVEN the lock on and unequal sliders
    Mixer e;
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

void tst_ColorMixer::unconfirmedTextStaysUntilTheNextUpdate()
{
    Mixer e;
    e.field("RedValue")->setFocus();
    QTest::keyClicks(e.field("RedValue"), QStringLiteral("12"));
    QTest::keyClicks(e.hex(), QStringLiteral("zz"));
    QCOMPARE(e.field("RedValue")->text(), QStringLiteral("012"));
    e.blue()->setValue(3);
    QCOMPARE(e.fields(), (QStringList{"0", "0", "3", "000003"}));
}

void tst_ColorMixer::hexEntry_data()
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

void tst_ColorMixer::hexEntry()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, components);
    Mixer e;
    e.setSliders(1, 2, 3);
    e.enter(e.hex(), typed);
    QCOMPARE(e.sliders(), components);
    QVERIFY(e.displayAgrees());
}

void tst_ColorMixer::hexEntryInLowerCaseOfTheCurrentColorStaysUnrefreshed()
{
    Mixer e;
    e.enter(e.hex(), QStringLiteral("ff8000"));
    QCOMPARE(e.hex()->text(), QStringLiteral("FF8000"));
    e.enter(e.hex(), QStringLiteral("ff8000"));
    QCOMPARE(e.hex()->text(), QStringLiteral("ff8000"));
    QCOMPARE(e.sliders(), rgb(255, 128, 0));
}

void tst_ColorMixer::hexEntryWithTheLockOnFollowsTheBluePair()
{
    Mixer e;
    e.independent()->setChecked(false);
    e.enter(e.hex(), QStringLiteral("FF8000"));
    QCOMPARE(e.sliders(), rgb(0, 0, 0));
    QVERIFY(e.displayAgrees());

    e.safety()->setChecked(true);
    e.enter(e.hex(), QStringLiteral("000082"));
    QCOMPARE(e.sliders(), rgb(153, 153, 153));
}

void tst_ColorMixer::anyTypedTextEndsInAValidColor()
{
    // Texts of any characters at all, up to the fields' lengths, in every mode.
    Mixer e;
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
        QVERIFY(!e.mixer().isLinkingSliders());
    }
}

QTEST_MAIN(tst_ColorMixer)
#include "tst_ColorMixer.moc"
