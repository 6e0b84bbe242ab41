#include "platform/drawing/Drawing.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// The drawings are checked against Qt's SVG renderer, the reference for what an SVG text means.
namespace {

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage ours(const QByteArray& svg, QSize size)
{
    QImage image = blank(size);
    const std::optional<drawing::Drawing> d = drawing::readDrawing(svg);
    if (!d)
        return QImage();
    QPainter painter(&image);
    drawing::paintDrawing(painter, *d, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage reference(const QByteArray& svg, QSize size)
{
    QImage image = blank(size);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The largest difference in any channel of any pixel, and how many pixels differ by more than a little.
struct Difference
{
    int largest = 0;
    int marked = 0;
};

Difference difference(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int most = std::max({std::abs(qRed(p[x]) - qRed(q[x])), std::abs(qGreen(p[x]) - qGreen(q[x])),
                                       std::abs(qBlue(p[x]) - qBlue(q[x])), std::abs(qAlpha(p[x]) - qAlpha(q[x]))});
            d.largest = std::max(d.largest, most);
            d.marked += most > 24 ? 1 : 0;
        }
    }
    return d;
}

QByteArray svg16(const char* body)
{
    return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)") + body +
           "</svg>";
}

} // namespace

class tst_Drawing : public QObject
{
    Q_OBJECT
private slots:
    void paintsAsTheSvgRendererDoes_data();
    void paintsAsTheSvgRendererDoes();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
};

void tst_Drawing::paintsAsTheSvgRendererDoes_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QSize>("size");

    const QStringList pictures = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    QVERIFY(pictures.size() >= 10);
    for (const QString& name : pictures) {
        QFile file(QStringLiteral(":/icons/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        for (const int side : {16, 32, 48})
            QTest::addRow("%s at %d", qPrintable(name), side) << svg << QSize(side, side);
    }

    const QSize size(32, 32);
    QTest::newRow("fill is black unless given") << svg16(R"(<rect x="2" y="2" width="12" height="12"/>)") << size;
    QTest::newRow("stroke only") << svg16(R"(<path d="M2 2L14 14" fill="none" stroke="#ff0000" stroke-width="2"/>)")
                                 << size;
    QTest::newRow("open path is filled as if closed")
        << svg16(R"(<path d="M2 2H14V14" fill="#00ff00" stroke="#0000ff"/>)") << size;
    QTest::newRow("round caps")
        << svg16(R"(<path d="M3 8H13" stroke="#000000" stroke-width="4" stroke-linecap="round"/>)") << size;
    QTest::newRow("square caps")
        << svg16(R"(<path d="M3 8H13" stroke="#000000" stroke-width="4" stroke-linecap="square"/>)") << size;
    QTest::newRow("corner keeps its point within the miter limit")
        << svg16(R"(<path d="M1 14L8 2L10 14" fill="none" stroke="#000000" stroke-width="2"/>)") << size;
    QTest::newRow("sharper corner is bevelled past the miter limit")
        << svg16(R"(<path d="M6 14L8 2L10 14" fill="none" stroke="#000000" stroke-width="2"/>)") << size;
    QTest::newRow("round joins")
        << svg16(R"(<path d="M1 14L8 2L15 14" fill="none" stroke="#000000" stroke-width="3" stroke-linejoin="round"/>)")
        << size;
    QTest::newRow("bevel joins")
        << svg16(R"(<path d="M2 14V2H14" fill="none" stroke="#000000" stroke-width="3" stroke-linejoin="bevel"/>)")
        << size;
    QTest::newRow("even-odd leaves a hole")
        << svg16(R"(<path d="M1 1H15V15H1Z M4 4H12V12H4Z" fill="#123456" fill-rule="evenodd"/>)") << size;
    QTest::newRow("non-zero fills the inner ring")
        << svg16(R"(<path d="M1 1H15V15H1Z M4 4H12V12H4Z" fill="#123456"/>)") << size;
    for (const char* flags : {"0 0", "0 1", "1 0", "1 1"}) {
        const QByteArray arc =
            QByteArray(R"(<path d="M4 8A5 4 0 )") + flags + R"( 12 8" fill="#ff8800" stroke="#000000"/>)";
        QTest::addRow("arc with flags %s", flags) << svg16(arc.constData()) << size;
    }
    QTest::newRow("arc too small for its ends grows to fit")
        << svg16(R"(<path d="M2 8A1 1 0 0 1 14 8Z" fill="#ff0000"/>)") << size;
    QTest::newRow("rotated arc") << svg16(R"(<path d="M3 5A6 3 30 1 0 13 11Z" fill="#3366ff" stroke="#000000"/>)")
                                 << size;
    QTest::newRow("arc flags run into the numbers after them")
        << svg16(R"(<path d="M3 8A5 5 0 0113 8" fill="none" stroke="#000000"/>)") << size;
    QTest::newRow("curves") << svg16(R"(<path d="M1 8C1 1 15 1 15 8C15 15 1 15 1 8Z" fill="#884400"/>)") << size;
    QTest::newRow("pairs after M draw lines, commas and exponents")
        << svg16(R"(<path d="M2,2 14,2 8,1.4e1Z" fill="#008800"/>)") << size;
    QTest::newRow("a line after Z starts at the subpath's start")
        << svg16(R"(<path d="M4 4H12V8ZL4 14" fill="none" stroke="#000000"/>)") << size;
    QTest::newRow("rounded rectangle with one radius")
        << svg16(R"(<rect x="1" y="3" width="14" height="10" rx="3" fill="#cc00cc"/>)") << size;
    QTest::newRow("radius larger than half the side")
        << svg16(R"(<rect x="1" y="3" width="14" height="10" rx="9" fill="#cc00cc"/>)") << size;
    QTest::newRow("circle") << svg16(R"(<circle cx="8" cy="8" r="6" fill="#00cccc" stroke="#000000"/>)") << size;
    QTest::newRow("view box away from the origin, in a wide target")
        << QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 20 16 8">)"
                      R"(<rect x="10" y="20" width="16" height="8" fill="#ff0000"/>)"
                      R"(<circle cx="18" cy="24" r="3" fill="#0000ff"/></svg>)")
        << QSize(40, 24);
}

void tst_Drawing::paintsAsTheSvgRendererDoes()
{
    QFETCH(QByteArray, svg);
    QFETCH(QSize, size);
    const QImage drawn = ours(svg, size);
    QVERIFY2(!drawn.isNull(), "the drawing was not read");
    const Difference d = difference(drawn, reference(svg, size));
    QVERIFY2(d.largest <= 64 && d.marked <= size.width() / 8,
             qPrintable(QStringLiteral("largest difference %1, %2 pixels apart").arg(d.largest).arg(d.marked)));
}

void tst_Drawing::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("M0 0L1 1");
    QTest::newRow("unclosed") << QByteArray(R"(<svg viewBox="0 0 16 16"><rect width="2" height="2"/>)");
    QTest::newRow("root is not svg") << QByteArray(R"(<html><rect width="2" height="2"/></html>)");
    QTest::newRow("no size") << QByteArray(R"(<svg><rect width="2" height="2"/></svg>)");
    QTest::newRow("bad view box") << QByteArray(R"(<svg viewBox="0 0 16"></svg>)");
    QTest::newRow("group") << svg16(R"(<g><rect width="2" height="2"/></g>)");
    QTest::newRow("ellipse") << svg16(R"(<ellipse cx="8" cy="8" rx="4" ry="2"/>)");
    QTest::newRow("relative command") << svg16(R"(<path d="M2 2l4 4"/>)");
    QTest::newRow("quadratic curve") << svg16(R"(<path d="M2 2Q4 4 6 2"/>)");
    QTest::newRow("path not begun with M") << svg16(R"(<path d="L2 2H4"/>)");
    QTest::newRow("number missing") << svg16(R"(<path d="M2 2L4"/>)");
    QTest::newRow("numbers after Z") << svg16(R"(<path d="M2 2H4V4Z 6 6"/>)");
    QTest::newRow("bad arc flag") << svg16(R"(<path d="M2 2A2 2 0 2 1 6 6"/>)");
    QTest::newRow("transform") << svg16(R"svg(<rect width="2" height="2" transform="rotate(45)"/>)svg");
    QTest::newRow("opacity") << svg16(R"(<rect width="2" height="2" opacity="0.5"/>)");
    QTest::newRow("bad colour") << svg16(R"(<rect width="2" height="2" fill="#12345g"/>)");
    QTest::newRow("gradient paint") << svg16(R"svg(<rect width="2" height="2" fill="url(#g)"/>)svg");
    QTest::newRow("bad number") << svg16(R"(<rect width="2px" height="2"/>)");
    QTest::newRow("infinite number") << svg16(R"(<circle cx="8" cy="8" r="inf"/>)");
    QTest::newRow("unknown cap") << svg16(R"(<path d="M2 2H6" stroke="#000000" stroke-linecap="pointed"/>)");
}

void tst_Drawing::refusesWhatItCannotRead()
{
    QFETCH(QByteArray, svg);
    QVERIFY(!drawing::readDrawing(svg));
}

QTEST_MAIN(tst_Drawing)
#include "tst_Drawing.moc"
