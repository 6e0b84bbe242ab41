/*
 * Measures how far captions stick out of their controls and tightens the font of those that do.
 * fitCaptions asks captionOverflow again after each font change and stops at the first fit, so a
 * caption is squeezed no further than it needs. The room comes from the control's style, or for a
 * label from its contents rectangle.
 */
#include "CaptionFit.h"

#include "platform/widgets/AccessMarks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace {

// Measures the painted glyphs rather than the text's advance width, with the access marks taken
// out since they are not drawn.
int ink(const QWidget* control, const QString& caption)
{
    return control->fontMetrics().tightBoundingRect(withoutAccessMarks(caption)).width();
}

// The narrowest a caption is drawn: letters nine tenths apart, then down to nine pixels high.
constexpr int leastSpacing = 90;
constexpr int leastPixelSize = 9;

} // namespace

int captionOverflow(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // Wrapped or rich text has no single line whose width could be compared with the room.
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            return 0;
        return ink(label, label->text()) - label->contentsRect().width();
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return ink(box, box->text()) - box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return ink(button, button->text()) -
               button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // QRect's right() is the last column inside, hence the 1: a title ending in column 99 of a
        // group 90 wide overflows by 10.
        return title.right() + 1 - group->width();
    }
    return 0;
}

void fitCaptions(QWidget* window)
{
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (captionOverflow(control) <= 0)
            continue;
        QFont font = control->font();
        for (int spacing = 99; spacing >= leastSpacing && captionOverflow(control) > 0; --spacing) {
            font.setLetterSpacing(QFont::PercentageSpacing, spacing);
            control->setFont(font);
        }
        // Reached still overflowing only at 90 percent spacing, which the font keeps: 12 pixels
        // then goes to 11, 10 and at last 9.
        for (int size = font.pixelSize() - 1; size >= leastPixelSize && captionOverflow(control) > 0; --size) {
            font.setPixelSize(size);
            control->setFont(font);
        }
    }
}
