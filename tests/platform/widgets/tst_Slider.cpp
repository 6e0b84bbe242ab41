#include "platform/widgets/Slider.h"

#include <QSignalSpy>
#include <QTest>

class tst_Slider : public QObject
{
    Q_OBJECT
private slots:
    void codeSetRaisesOneChangeBeforeReturning();
    void settingTheSameValueRaisesNothing();
    void nestedSetsFromInsideChangeRun();
    void dragRaisesScrollsThenOneChangeAtRelease();
    void codeSetDuringDragIsAChange();
    void keysAndTrackClicksRaiseChange();
    void pressAndReleaseWithoutMoveRaiseNothing();
};

void tst_Slider::codeSetRaisesOneChangeBeforeReturning()
{
    // GIVEN a slider at 0
    Slider slider;
    int valueSeenInHandler = -1;
    QObject::connect(&slider, &Slider::changed, [&] { valueSeenInHandler = slider.value(); });
    QSignalSpy changes(&slider, &Slider::changed);
    QSignalSpy scrolls(&slider, &Slider::scrolled);
    // WHEN code sets it to 100
    slider.setValue(100);
    // THEN the change ran once, synchronously, with the value already in place
    QCOMPARE(changes.count(), 1);
    QCOMPARE(scrolls.count(), 0);
    QCOMPARE(valueSeenInHandler, 100);
}

void tst_Slider::settingTheSameValueRaisesNothing()
{
    Slider slider;
    slider.setValue(51);
    QSignalSpy changes(&slider, &Slider::changed);
    slider.setValue(51);
    QCOMPARE(changes.count(), 0);
}

void tst_Slider::nestedSetsFromInsideChangeRun()
{
    // GIVEN a handler that moves a second slider and snaps the first one inside its own change
    Slider first;
    Slider second;
    QSignalSpy secondChanges(&second, &Slider::changed);
    int firstChanges = 0;
    QObject::connect(&first, &Slider::changed, [&] {
        ++firstChanges;
        second.setValue(first.value());
        first.setValue(first.value() / 10 * 10);
    });
    // WHEN the first is set to 37
    first.setValue(37);
    // THEN the nested sets ran before the outer one returned, and the snap's own change stopped at 30
    QCOMPARE(first.value(), 30);
    QCOMPARE(firstChanges, 2);
    QCOMPARE(second.value(), 30);
    QCOMPARE(secondChanges.count(), 2);
}

void tst_Slider::dragRaisesScrollsThenOneChangeAtRelease()
{
    // GIVEN a slider the user grabs
    Slider slider;
    QSignalSpy changes(&slider, &Slider::changed);
    QSignalSpy scrolls(&slider, &Slider::scrolled);
    QList<int> valuesWhileScrolling;
    QObject::connect(&slider, &Slider::scrolled, [&] { valuesWhileScrolling << slider.value(); });
    // WHEN the thumb is dragged through 10, 20 and 130 and let go
    slider.setSliderDown(true);
    slider.setSliderPosition(10);
    slider.setSliderPosition(20);
    slider.setSliderPosition(130);
    QCOMPARE(changes.count(), 0);
    slider.setSliderDown(false);
    // THEN every step was a scroll with the value in place, and the release one change
    QCOMPARE(valuesWhileScrolling, (QList<int>{10, 20, 130}));
    QCOMPARE(scrolls.count(), 3);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(slider.value(), 130);
}

void tst_Slider::codeSetDuringDragIsAChange()
{
    Slider slider;
    slider.setSliderDown(true);
    slider.setSliderPosition(5);
    QSignalSpy changes(&slider, &Slider::changed);
    QSignalSpy scrolls(&slider, &Slider::scrolled);
    slider.setValue(40);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(scrolls.count(), 0);
}

void tst_Slider::keysAndTrackClicksRaiseChange()
{
    Slider slider;
    slider.setSingleStep(51);
    slider.setPageStep(51);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    slider.setFocus();
    QSignalSpy changes(&slider, &Slider::changed);
    QSignalSpy scrolls(&slider, &Slider::scrolled);
    QTest::keyClick(&slider, Qt::Key_Right);
    QCOMPARE(slider.value(), 51);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    QCOMPARE(slider.value(), 102);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(scrolls.count(), 0);
}

void tst_Slider::pressAndReleaseWithoutMoveRaiseNothing()
{
    Slider slider;
    slider.setValue(60);
    QSignalSpy changes(&slider, &Slider::changed);
    slider.setSliderDown(true);
    slider.setSliderDown(false);
    QCOMPARE(changes.count(), 0);
}

QTEST_MAIN(tst_Slider)
#include "tst_Slider.moc"
