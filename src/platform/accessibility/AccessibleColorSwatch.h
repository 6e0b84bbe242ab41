#pragma once

#include <QAccessibleWidget>

class ColorSwatch;

// A colour swatch for a screen reader: the role it was given, its accessible name, its colour as "#RRGGBB" for
// its value, and for its description the colour, the tool tip and its accessible description, each a sentence of
// its own (a tool tip that starts with the colour says it for both); its Press action is a left click.
class AccessibleColorSwatch : public QAccessibleWidget
{
public:
    explicit AccessibleColorSwatch(ColorSwatch* box);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    ColorSwatch* box() const;
    QString colorText() const;
};
