#include "ProgramIcon.h"

#include "platform/ProgramLog.h"
#include "platform/drawing/Drawing.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// An icon drawn from one of the program's own drawings at whatever size it is asked for, so it stays sharp at
// every scale. Disabled and selected forms are made from it by the style, as for any other icon.
class DrawingIconEngine : public QIconEngine
{
public:
    explicit DrawingIconEngine(drawing::Drawing picture) : m_picture(std::move(picture)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            drawing::paintDrawing(painter, m_picture, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        QPixmap picture = QPixmap::fromImage(std::move(image));
        if (mode == QIcon::Normal || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return picture;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    QIconEngine* clone() const override { return new DrawingIconEngine(*this); }
    bool isNull() override { return m_picture.shapes.isEmpty(); }

private:
    drawing::Drawing m_picture;
};

} // namespace

// Each drawing is read once; the windows and the toolbar ask for the same ones again and again.
QIcon shippedPicture(const QString& resource)
{
    static QHash<QString, QIcon> icons;
    if (const auto known = icons.constFind(resource); known != icons.constEnd())
        return *known;
    QFile file(resource);
    std::optional<drawing::Drawing> picture;
    if (!file.open(QIODevice::ReadOnly))
        qCWarning(programLog, "the picture %s could not be read; it is left blank", qPrintable(resource));
    else if (!(picture = drawing::readDrawing(file.readAll())))
        qCWarning(programLog, "the picture %s holds drawing the program does not read; it is left blank",
                  qPrintable(resource));
    return icons.insert(resource, QIcon(new DrawingIconEngine(picture.value_or(drawing::Drawing{})))).value();
}

QIcon programIcon()
{
    return shippedPicture(QStringLiteral(":/icons/huebench.svg"));
}

QIcon toolbarPicture(ToolbarPicture picture)
{
    switch (picture) {
    case ToolbarPicture::FolderWithRisingArrow:
        return shippedPicture(QStringLiteral(":/icons/folder-rising-arrow.svg"));
    case ToolbarPicture::PageWithGlobe:
        return shippedPicture(QStringLiteral(":/icons/page-globe-arrow.svg"));
    case ToolbarPicture::PageWithMagnifier:
        return shippedPicture(QStringLiteral(":/icons/page-magnifier.svg"));
    case ToolbarPicture::PaletteWithPointer:
        return shippedPicture(QStringLiteral(":/icons/palette-pointer.svg"));
    case ToolbarPicture::PaletteWithPlus:
        return shippedPicture(QStringLiteral(":/icons/palette-plus.svg"));
    case ToolbarPicture::PaletteToSmallPalette:
        return shippedPicture(QStringLiteral(":/icons/palette-to-small-palette.svg"));
    case ToolbarPicture::PaletteToSmallPaletteInGreys:
        return shippedPicture(QStringLiteral(":/icons/palette-to-small-palette-greys.svg"));
    }
    return {};
}

QIcon overflowPicture(Qt::Orientation toolbar)
{
    return shippedPicture(toolbar == Qt::Horizontal ? QStringLiteral(":/icons/overflow-right.svg")
                                                    : QStringLiteral(":/icons/overflow-down.svg"));
}
