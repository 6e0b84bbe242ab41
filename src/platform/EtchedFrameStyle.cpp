#include "EtchedFrameStyle.h"

#include <QStyleOption>
#include <qdrawutil.h>

void EtchedFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The groove starts below the title, where the usual frame starts.
    static constexpr int titleGap = 3;
    const int top = std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
    qDrawShadeRect(painter, option->rect.adjusted(0, top + titleGap, 0, 0), option->palette, true, 1, 0);
}
