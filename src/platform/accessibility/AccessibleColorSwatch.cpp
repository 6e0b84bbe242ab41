#include "AccessibleColorSwatch.h"

#include "colour/CssColor.h"
#include "platform/widgets/ColorSwatch.h"

AccessibleColorSwatch::AccessibleColorSwatch(ColorSwatch* box) : QAccessibleWidget(box) {}

ColorSwatch* AccessibleColorSwatch::box() const
{
    return static_cast<ColorSwatch*>(widget());
}

QString AccessibleColorSwatch::colorText() const
{
    return colour::cssHexText(box()->backColor());
}

QAccessible::Role AccessibleColorSwatch::role() const
{
    return box()->accessibleRole();
}

QString AccessibleColorSwatch::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return colorText();
    if (kind != QAccessible::Description)
        return QAccessibleWidget::text(kind);
    // Each part reads as a sentence of its own; only the last may bring its full stop. A tool tip that starts
    // with the colour already says it.
    const QString toolTip = box()->toolTip();
    QStringList parts;
    if (!toolTip.startsWith(colorText()))
        parts << colorText();
    for (const QString& part : {toolTip, box()->accessibleDescription()}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QStringLiteral(". "));
}

QStringList AccessibleColorSwatch::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleColorSwatch::doAction(const QString& name)
{
    if (name == pressAction())
        box()->press();
    else
        QAccessibleWidget::doAction(name);
}
