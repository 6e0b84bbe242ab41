#include "ImageBox.h"

#include "picker/Picture.h"
#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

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
    resize(m_picture.isNull() ? emptySize : m_picture.size());
    update();
}

void ImageBox::paintEvent(QPaintEvent* event)
{
    // A large picture is drawn only where it is exposed: the viewport shows a small part of it.
    const QRect exposed = event->rect();
    QPainter painter(this);
    painter.fillRect(exposed, toQColor(picker::imageBackColor));
    painter.drawImage(exposed.topLeft(), m_picture, exposed);
}

void ImageBox::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held the box keeps getting the moves after the pointer has left it; those belong to
    // whatever the pointer is over now, so they go up to the parents.
    const QPoint pixel = pixelAt(event->position());
    if (!rect().contains(pixel)) {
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
