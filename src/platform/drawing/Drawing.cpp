#include "Drawing.h"

#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

namespace drawing {
namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// Numbers, flags and command letters of an attribute, in the order SVG writes them.
class Scanner
{
public:
    explicit Scanner(QByteArrayView text) : m_text(text) {}

    bool atEnd()
    {
        skipSeparators();
        return m_at == m_text.size();
    }
    // The command letter at the reading place, taken; 0 when a number or the end is there.
    char command()
    {
        skipSeparators();
        if (m_at == m_text.size() || !std::isalpha(static_cast<unsigned char>(m_text[m_at])))
            return 0;
        return m_text[m_at++];
    }
    bool number(qreal& value)
    {
        skipSeparators();
        qsizetype at = m_at;
        if (at < m_text.size() && m_text[at] == '+')
            ++at;
        const char* begin = m_text.data() + at;
        const char* end = m_text.data() + m_text.size();
        double read = 0;
        const auto [stop, error] = std::from_chars(begin, end, read);
        if (error != std::errc() || !std::isfinite(read))
            return false;
        value = read;
        m_at = stop - m_text.data();
        return true;
    }
    // An arc's flag is one digit, which may run straight into what follows it.
    bool flag(bool& value)
    {
        skipSeparators();
        if (m_at == m_text.size() || (m_text[m_at] != '0' && m_text[m_at] != '1'))
            return false;
        value = m_text[m_at++] == '1';
        return true;
    }
    bool point(QPointF& p)
    {
        qreal x = 0;
        qreal y = 0;
        if (!number(x) || !number(y))
            return false;
        p = QPointF(x, y);
        return true;
    }

private:
    void skipSeparators()
    {
        while (m_at < m_text.size() && isSeparator(m_text[m_at]))
            ++m_at;
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

// The elliptical arc from the current point to `to`, as cubic curves of at most a quarter turn each. An SVG arc
// is given by its end points, so its centre, start angle and sweep are worked out from them first, the radii
// growing evenly when they are too small to reach.
void arcTo(QPainterPath& path, QPointF to, qreal rx, qreal ry, qreal rotationDegrees, bool large, bool sweep)
{
    const QPointF from = path.currentPosition();
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return;
    }
    const qreal phi = rotationDegrees * std::numbers::pi / 180;
    const qreal c = std::cos(phi);
    const qreal s = std::sin(phi);
    const QPointF half = (from - to) / 2;
    const qreal x1 = c * half.x() + s * half.y();
    const qreal y1 = -s * half.x() + c * half.y();
    const qreal lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const qreal numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const qreal denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    qreal k = std::sqrt(std::max<qreal>(0, numerator / denominator));
    if (large == sweep)
        k = -k;
    const qreal cx1 = k * rx * y1 / ry;
    const qreal cy1 = -k * ry * x1 / rx;
    const QPointF centre = QPointF(c * cx1 - s * cy1, s * cx1 + c * cy1) + (from + to) / 2;

    const auto angle = [](qreal ux, qreal uy, qreal vx, qreal vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const qreal ux = (x1 - cx1) / rx;
    const qreal uy = (y1 - cy1) / ry;
    const qreal start = angle(1, 0, ux, uy);
    qreal turn = angle(ux, uy, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    if (!sweep && turn > 0)
        turn -= 2 * std::numbers::pi;
    else if (sweep && turn < 0)
        turn += 2 * std::numbers::pi;

    const auto at = [&](qreal a) {
        return centre +
               QPointF(rx * std::cos(a) * c - ry * std::sin(a) * s, rx * std::cos(a) * s + ry * std::sin(a) * c);
    };
    const auto tangent = [&](qreal a) {
        return QPointF(-rx * std::sin(a) * c - ry * std::cos(a) * s, -rx * std::sin(a) * s + ry * std::cos(a) * c);
    };
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / (std::numbers::pi / 2) - 1e-9)));
    const qreal step = turn / pieces;
    const qreal handle = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const qreal a1 = start + step * i;
        const qreal a2 = a1 + step;
        const QPointF end = i + 1 == pieces ? to : at(a2);
        path.cubicTo(at(a1) + handle * tangent(a1), end - handle * tangent(a2), end);
    }
}

std::optional<QPainterPath> readPath(QByteArrayView data)
{
    Scanner scan(data);
    QPainterPath path;
    char command = 0;
    while (!scan.atEnd()) {
        if (const char letter = scan.command())
            command = letter;
        else if (command == 0 || command == 'Z')
            return std::nullopt;
        QPointF p;
        QPointF c1;
        QPointF c2;
        qreal value = 0;
        if (path.elementCount() == 0 && command != 'M')
            return std::nullopt; // a path begins with M
        switch (command) {
        case 'M':
            if (!scan.point(p))
                return std::nullopt;
            path.moveTo(p);
            command = 'L'; // further pairs draw lines
            break;
        case 'L':
            if (!scan.point(p))
                return std::nullopt;
            path.lineTo(p);
            break;
        case 'H':
            if (!scan.number(value))
                return std::nullopt;
            path.lineTo(value, path.currentPosition().y());
            break;
        case 'V':
            if (!scan.number(value))
                return std::nullopt;
            path.lineTo(path.currentPosition().x(), value);
            break;
        case 'C':
            if (!scan.point(c1) || !scan.point(c2) || !scan.point(p))
                return std::nullopt;
            path.cubicTo(c1, c2, p);
            break;
        case 'A': {
            qreal rx = 0;
            qreal ry = 0;
            bool large = false;
            bool sweep = false;
            if (!scan.number(rx) || !scan.number(ry) || !scan.number(value) || !scan.flag(large) || !scan.flag(sweep) ||
                !scan.point(p))
                return std::nullopt;
            arcTo(path, p, rx, ry, value, large, sweep);
            break;
        }
        case 'Z':
            path.closeSubpath(); // the next subpath starts where this one did
            break;
        default:
            return std::nullopt;
        }
    }
    return path;
}

std::optional<qreal> readNumber(QStringView text)
{
    const QByteArray latin = text.toLatin1();
    Scanner scan(latin);
    qreal value = 0;
    if (!scan.number(value) || !scan.atEnd())
        return std::nullopt;
    return value;
}

// The numbers of a geometry attribute, each given or 0.
std::optional<QList<qreal>> readNumbers(const QXmlStreamAttributes& attributes, std::span<const char* const> names)
{
    QList<qreal> values;
    for (const char* name : names) {
        const QStringView text = attributes.value(QLatin1String(name));
        if (text.isNull()) {
            values << 0;
            continue;
        }
        const std::optional<qreal> value = readNumber(text);
        if (!value)
            return std::nullopt;
        values << *value;
    }
    return values;
}

std::optional<std::optional<QColor>> readPaint(QStringView text)
{
    if (text == u"none")
        return std::optional<QColor>();
    const QColor color = QColor::fromString(text);
    if (!color.isValid())
        return std::nullopt;
    return std::optional<QColor>(color);
}

// The setting a keyword names; false when it names none of them.
template <typename T>
bool readKeyword(QStringView text, std::initializer_list<std::pair<const char*, T>> keywords, T& setting)
{
    for (const auto& [keyword, value] : keywords) {
        if (text == QLatin1String(keyword)) {
            setting = value;
            return true;
        }
    }
    return false;
}

// The painting attributes of a shape; false when an attribute is neither one of them nor one of the shape's
// geometry, or holds what the reader does not know.
bool readStyle(const QXmlStreamAttributes& attributes, std::span<const char* const> geometry, Shape& shape)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        const QStringView name = attribute.name();
        const QStringView value = attribute.value();
        if (std::any_of(geometry.begin(), geometry.end(), [&](const char* g) { return name == QLatin1String(g); })) {
            continue;
        } else if (name == u"fill" || name == u"stroke") {
            const auto paint = readPaint(value);
            if (!paint)
                return false;
            (name == u"fill" ? shape.fill : shape.stroke) = *paint;
        } else if (name == u"stroke-width") {
            const std::optional<qreal> width = readNumber(value);
            if (!width || *width < 0)
                return false;
            shape.strokeWidth = *width;
        } else if (name == u"stroke-linecap") {
            if (!readKeyword(value, {{"butt", Qt::FlatCap}, {"round", Qt::RoundCap}, {"square", Qt::SquareCap}},
                             shape.cap))
                return false;
        } else if (name == u"stroke-linejoin") {
            if (!readKeyword(value, {{"miter", Qt::SvgMiterJoin}, {"round", Qt::RoundJoin}, {"bevel", Qt::BevelJoin}},
                             shape.join))
                return false;
        } else if (name == u"fill-rule") {
            Qt::FillRule rule = Qt::WindingFill;
            if (!readKeyword(value, {{"nonzero", Qt::WindingFill}, {"evenodd", Qt::OddEvenFill}}, rule))
                return false;
            shape.outline.setFillRule(rule);
        } else {
            return false;
        }
    }
    return true;
}

// The attributes that place each kind of shape, in the order their readers take them.
constexpr std::array<const char*, 1> pathGeometry{"d"};
constexpr std::array<const char*, 6> rectGeometry{"x", "y", "width", "height", "rx", "ry"};
constexpr std::array<const char*, 3> circleGeometry{"cx", "cy", "r"};

std::optional<QPainterPath> readRect(const QXmlStreamAttributes& attributes)
{
    const auto n = readNumbers(attributes, rectGeometry);
    if (!n)
        return std::nullopt;
    const QRectF rect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
    // A corner radius given alone stands for both, and neither is more than half the side.
    const bool hasRx = attributes.hasAttribute(QLatin1String("rx"));
    const bool hasRy = attributes.hasAttribute(QLatin1String("ry"));
    const qreal rx = std::min(hasRx ? (*n)[4] : (*n)[5], rect.width() / 2);
    const qreal ry = std::min(hasRy ? (*n)[5] : (*n)[4], rect.height() / 2);
    QPainterPath outline;
    if (rx > 0 && ry > 0)
        outline.addRoundedRect(rect, rx, ry);
    else
        outline.addRect(rect);
    return outline;
}

std::optional<QPainterPath> readCircle(const QXmlStreamAttributes& attributes)
{
    const auto n = readNumbers(attributes, circleGeometry);
    if (!n)
        return std::nullopt;
    QPainterPath outline;
    outline.addEllipse(QPointF((*n)[0], (*n)[1]), (*n)[2], (*n)[2]);
    return outline;
}

std::optional<Shape> readShape(QStringView element, const QXmlStreamAttributes& attributes)
{
    std::optional<QPainterPath> outline;
    std::span<const char* const> geometry;
    if (element == u"path") {
        outline = readPath(attributes.value(QLatin1String("d")).toLatin1());
        geometry = pathGeometry;
    } else if (element == u"rect") {
        outline = readRect(attributes);
        geometry = rectGeometry;
    } else if (element == u"circle") {
        outline = readCircle(attributes);
        geometry = circleGeometry;
    }
    if (!outline)
        return std::nullopt;
    Shape shape;
    shape.outline = *outline;
    shape.outline.setFillRule(Qt::WindingFill); // SVG fills by the non-zero rule unless told otherwise
    if (!readStyle(attributes, geometry, shape))
        return std::nullopt;
    return shape;
}

std::optional<QRectF> readViewBox(const QXmlStreamAttributes& attributes)
{
    const QStringView viewBox = attributes.value(QLatin1String("viewBox"));
    if (viewBox.isNull()) {
        static constexpr std::array<const char*, 2> size{"width", "height"};
        const auto n = readNumbers(attributes, size);
        return n ? std::optional<QRectF>(QRectF(0, 0, (*n)[0], (*n)[1])) : std::nullopt;
    }
    const QByteArray latin = viewBox.toLatin1();
    Scanner scan(latin);
    qreal x = 0;
    qreal y = 0;
    qreal width = 0;
    qreal height = 0;
    if (!scan.number(x) || !scan.number(y) || !scan.number(width) || !scan.number(height) || !scan.atEnd())
        return std::nullopt;
    return QRectF(x, y, width, height);
}

} // namespace

std::optional<Drawing> readDrawing(QByteArrayView svg)
{
    QXmlStreamReader xml(svg.toByteArray());
    Drawing drawing;
    bool inSvg = false;
    while (xml.readNextStartElement()) {
        if (!inSvg) {
            if (xml.name() != u"svg")
                return std::nullopt;
            const std::optional<QRectF> viewBox = readViewBox(xml.attributes());
            if (!viewBox || viewBox->isEmpty())
                return std::nullopt;
            drawing.viewBox = *viewBox;
            inSvg = true;
            continue;
        }
        const std::optional<Shape> shape = readShape(xml.name(), xml.attributes());
        if (!shape)
            return std::nullopt;
        drawing.shapes << *shape;
        xml.skipCurrentElement();
    }
    if (!inSvg || xml.hasError())
        return std::nullopt;
    return drawing;
}

void paintDrawing(QPainter& painter, const Drawing& drawing, const QRectF& target)
{
    const QRectF& box = drawing.viewBox;
    if (box.isEmpty())
        return;
    const qreal scale = std::min(target.width() / box.width(), target.height() / box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-box.center());
    for (const Shape& shape : drawing.shapes) {
        painter.setBrush(shape.fill ? QBrush(*shape.fill) : QBrush());
        if (shape.stroke && shape.strokeWidth > 0) {
            QPen pen(*shape.stroke, shape.strokeWidth, Qt::SolidLine, shape.cap, shape.join);
            pen.setMiterLimit(4); // SVG's default, where Qt's is 2
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.drawPath(shape.outline);
    }
    painter.restore();
}

} // namespace drawing
