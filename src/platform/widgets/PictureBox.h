#pragma once

#include "colour/ColorRules.h"

#include <QFrame>

// A sunken box filled with one colour, able to take the focus.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    colour::ColorValue backColor() const { return m_backColor; }
    void setBackColor(colour::ColorValue value);

signals:
    // A mouse button pressed on the box was released.
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    colour::ColorValue m_backColor = 0;
};

// The QColor of a colour value (red in the low byte).
QColor toQColor(colour::ColorValue value);
// The colour value of a QColor.
colour::ColorValue fromQColor(const QColor& color);
