#include "ProgramStyle.h"

#include "platform/drawing/ProgramIcon.h"
#include "platform/drawing/UiFont.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_Menu_Scrollable)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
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

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return overflowPicture(Qt::Horizontal);
    if (icon == SP_ToolBarVerticalExtensionButton)
        return overflowPicture(Qt::Vertical);
    return QProxyStyle::standardIcon(icon, option, widget);
}

void applyProgramLook()
{
    // Over the style the application chose, which the user may have picked with -style or QT_STYLE_OVERRIDE.
    if (!qobject_cast<ProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new ProgramStyle(QStyleFactory::create(QApplication::style()->name())));
    QApplication::setFont(uiFont());
}
