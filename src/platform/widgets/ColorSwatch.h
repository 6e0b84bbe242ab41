#pragma once

#include "colour/ColorRules.h"

#include <QAccessible>
#include <QFrame>

// A sunken box filled with one colour, able to take the focus. It carries the role a screen reader gives it (an
// image unless set); the program's accessible interfaces read its colour, tool tip and description.
class ColorSwatch : public QFrame
{
    Q_OBJECT
public:
    explicit ColorSwatch(QWidget* parent = nullptr);

    colour::ColorValue backColor() const { return m_backColor; }
    void setBackColor(colour::ColorValue value);

    QAccessible::Role accessibleRole() const { return m_accessibleRole; }
    void setAccessibleRole(QAccessible::Role role) { m_accessibleRole = role; }

    // What a left click does: takes the focus where a click would, then reports the left button's release.
    void press();

signals:
    // A mouse button pressed on the box was released.
    void mouseReleased(Qt::MouseButton button);
    // The colour changed, by any means.
    void backColorChanged(colour::ColorValue value);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void describedTextChanged();

    colour::ColorValue m_backColor = 0;
    QAccessible::Role m_accessibleRole = QAccessible::Graphic;
};
