#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>

#include <optional>

class QPainter;

// A picture made of filled and stroked shapes, read from the small SVG files the program's pictures are drawn in,
// and painted to scale at any size. It reads what those files use and nothing more: rect, circle and path
// elements; the absolute path commands M, L, H, V, C, A and Z; fill, fill-rule, stroke, stroke-width,
// stroke-linecap and stroke-linejoin, with the defaults SVG gives them. The pictures are read here, not by Qt's
// SVG renderer, which would cost the start-up time and draws their arcs a little apart from these.
namespace drawing {

struct Shape
{
    QPainterPath outline;
    std::optional<QColor> fill = QColor(Qt::black);
    std::optional<QColor> stroke;
    qreal strokeWidth = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::SvgMiterJoin;
};

struct Drawing
{
    QRectF viewBox;
    QList<Shape> shapes;
};

// The drawing in an SVG text, or nothing when the text holds anything the reader does not know.
std::optional<Drawing> readDrawing(QByteArrayView svg);

// Paints the drawing over the target, its view box scaled evenly and centred as SVG does by default.
void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target);

} // namespace drawing
