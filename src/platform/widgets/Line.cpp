#include "Line.h"

#include "platform/widgets/QtColor.h"
#include "platform/widgets/Twips.h"

#include <QPainter>

Line::Line(colour::ColorValue color, int x1, int y, int x2, QWidget* parent)
    : QWidget(parent), m_color(color), m_x1(x1), m_y(y), m_x2(x2)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void Line::setX2(int x2)
{
    m_x2 = x2;
    place();
}

void Line::place()
{
    setGeometry(twips(m_x1), twips(m_y), twips(m_x2 - m_x1), 1);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_color));
}

EtchedSeparator etchedSeparator(QWidget* parent, int x1, int y, int x2, int gap, const QString& shadowName,
                                const QString& lightName)
{
    EtchedSeparator lines{new Line(0x808080, x1, y, x2, parent), new Line(0xFFFFFF, x1, y + gap, x2, parent)};
    lines.shadow->setObjectName(shadowName);
    lines.light->setObjectName(lightName);
    return lines;
}
