/*
 * Checks that a caption too wide for its control is fitted by changing the control's font, and
 * that one with room keeps its font. Each test builds controls inside a parent window, calls
 * fitCaptions on that window, then reads the result from the control.
 */
#include "platform/widgets/CaptionFit.h"

#include "platform/drawing/ProgramStyle.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class tst_CaptionFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { applyProgramLook(); }
    void aCaptionTooLongIsDrawnNarrowerUntilItFits_data();
    void aCaptionTooLongIsDrawnNarrowerUntilItFits();
    void aCaptionThatFitsKeepsItsFont();
};

void tst_CaptionFit::aCaptionTooLongIsDrawnNarrowerUntilItFits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("label") << "label";
    QTest::newRow("check box") << "check box";
    QTest::newRow("button") << "button";
}

void tst_CaptionFit::aCaptionTooLongIsDrawnNarrowerUntilItFits()
{
    QFETCH(QString, kind);
    // GIVEN a window whose control is a little too narrow for its caption
    QWidget window;
    const QString caption = QStringLiteral("Farbschieber unabh\u00e4ngig");
    // The casts give the three branches one common type. The window is parent to the control, so
    // it owns it and fitCaptions can reach it.
    QWidget* control = kind == u"label"       ? static_cast<QWidget*>(new QLabel(caption, &window))
                       : kind == u"check box" ? static_cast<QWidget*>(new QCheckBox(caption, &window))
                                              : static_cast<QWidget*>(new QPushButton(caption, &window));
    control->adjustSize();
    // Integer arithmetic: a natural width of 150 becomes 135.
    control->resize(control->width() * 9 / 10, control->height());
    // The caption must overflow first, or fitting it would prove nothing.
    QVERIFY(captionOverflow(control) > 0);
    const QFont before = control->font();
    // WHEN the window's captions are fitted THEN it fits, drawn narrower: closer letters, then a smaller font
    fitCaptions(&window);
    QVERIFY(captionOverflow(control) <= 0);
    const QFont after = control->font();
    QVERIFY(after.letterSpacing() < 100 || after.pixelSize() < before.pixelSize());
    // pixelSize() is -1 for a font sized in points, so this also needs a pixel size.
    QVERIFY(after.pixelSize() >= 9);
}

void tst_CaptionFit::aCaptionThatFitsKeepsItsFont()
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Red:"), &window);
    label->resize(200, 20);
    const QFont before = label->font();
    fitCaptions(&window);
    QCOMPARE(label->font(), before);
}

QTEST_MAIN(tst_CaptionFit)
#include "tst_CaptionFit.moc"
