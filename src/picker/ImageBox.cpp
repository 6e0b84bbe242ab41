#include "ImageBox.h"

#include "picker/Picture.h"
#include "platform/widgets/QtColor.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize emptySize(1, 1);

// The picture pixel under a pointer position; on a high-DPI screen the position can fall between whole units.
QPoint pixelAt(const QPointF& position)
{
    return QPoint(static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())));
}

} // namespace

ImageBox::ImageBox(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(emptySize);
}

void ImageBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_keyPoint = QPoint();
    m_keyPointShown = false;
    resize(m_picture.isNull() ? emptySize : m_picture.size());
    update();
}

void ImageBox::paintEvent(QPaintEvent* event)
{
    // A large picture is drawn only where it is exposed: the viewport shows a small part of it.
    const QRect exposed = event->rect();
    QPainter painter(this);
    painter.fillRect(exposed, toQColor(colour::lightGrey));
    painter.drawImage(exposed.topLeft(), m_picture, exposed);
    if (m_keyPointShown && hasFocus()) {
        // A small cross that shows on any colour: drawn in the inverse of what lies under it.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.setPen(Qt::white);
        painter.drawLine(m_keyPoint + QPoint(-4, 0), m_keyPoint + QPoint(-2, 0));
        painter.drawLine(m_keyPoint + QPoint(2, 0), m_keyPoint + QPoint(4, 0));
        painter.drawLine(m_keyPoint + QPoint(0, -4), m_keyPoint + QPoint(0, -2));
        painter.drawLine(m_keyPoint + QPoint(0, 2), m_keyPoint + QPoint(0, 4));
    }
}

void ImageBox::keyPressEvent(QKeyEvent* event)
{
    if (m_picture.isNull()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint moved = m_keyPoint;
    switch (event->key()) {
    case Qt::Key_Left:
        moved.rx() -= step;
        break;
    case Qt::Key_Right:
        moved.rx() += step;
        break;
    case Qt::Key_Up:
        moved.ry() -= step;
        break;
    case Qt::Key_Down:
        moved.ry() += step;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit pressed(m_keyPoint);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    m_keyPoint =
        QPoint(std::clamp(moved.x(), 0, m_picture.width() - 1), std::clamp(moved.y(), 0, m_picture.height() - 1));
    m_keyPointShown = true;
    update();
    emit keyPointMoved(m_keyPoint);
    emit pointerMoved(m_keyPoint);
}

void ImageBox::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held the box keeps getting the moves after the pointer has left the part of it the
    // viewport shows; those belong to whatever the pointer is over now, so they go up to the parents.
    const QPoint pixel = pixelAt(event->position());
    if (!visibleRegion().contains(pixel)) {
        event->ignore();
        return;
    }
    emit pointerMoved(pixel);
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(pixelAt(event->position()));
}

void ImageBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit focusEntered();
}

void ImageBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    emit focusLeft();
}
