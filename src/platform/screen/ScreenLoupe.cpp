#include "ScreenLoupe.h"

#include "colour/ColorNames.h"
#include "platform/screen/ScreenPixels.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// Pixels shown on each side of the one under the pointer, and how large each is drawn.
constexpr int radius = 7;
constexpr int across = 2 * radius + 1;
constexpr int magnification = 8;
// How far the loupe keeps from the pointer: beyond the pixels it shows, so that it never shows itself.
constexpr int offset = 20;
static_assert(offset > radius);

} // namespace

// The magnified pixels, over the dark colour where the screen ends.
class LoupePixels : public QWidget
{
public:
    explicit LoupePixels(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("LoupePixels"));
        setFixedSize(across * magnification, across * magnification);
    }
    void setPixels(QImage pixels)
    {
        m_pixels = std::move(pixels);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        // Without smooth scaling each pixel becomes a square block of one colour.
        painter.drawImage(rect(), m_pixels);
        // A black line round the pixel under the pointer and a white one round that show on any colour.
        const QRect under(radius * magnification, radius * magnification, magnification, magnification);
        painter.setPen(Qt::black);
        painter.drawRect(under.adjusted(-1, -1, 0, 0));
        painter.setPen(Qt::white);
        painter.drawRect(under.adjusted(-2, -2, 1, 1));
    }

private:
    QImage m_pixels;
};

ScreenLoupe::ScreenLoupe(QWidget* owner)
    : QFrame(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                        Qt::WindowTransparentForInput),
      m_pixels(new LoupePixels(this)), m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("ScreenLoupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // It reads as a tool tip does.
    QPalette colors = palette();
    colors.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
    colors.setColor(QPalette::WindowText, QToolTip::palette().color(QPalette::ToolTipText));
    setPalette(colors);
    m_text->setObjectName(QStringLiteral("LoupeText"));
    m_text->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pixels);
    layout->addWidget(m_text);
}

void ScreenLoupe::follow(QPointF global)
{
    const QImage pixels = screenPixels(screenPixelAt(global), radius);
    if (pixels.isNull()) {
        m_text->clear();
    } else {
        const QColor under = pixels.pixelColor(radius, radius);
        m_text->setText(colour::colorNameText({under.red(), under.green(), under.blue()})
                            .replace(colour::colorNameSeparator.toString(), QStringLiteral("\n")));
    }
    m_pixels->setPixels(pixels);
    // The size follows the text now, so that the loupe is placed by the size it will have.
    layout()->activate();

    const QPoint pointer = global.toPoint();
    QScreen* screen = QGuiApplication::screenAt(pointer);
    const QRect bounds = screen ? screen->geometry() : QRect(pointer, QSize(1, 1));
    QPoint at = pointer + QPoint(offset, offset);
    if (at.x() + width() > bounds.x() + bounds.width())
        at.setX(pointer.x() - offset - width());
    if (at.y() + height() > bounds.y() + bounds.height())
        at.setY(pointer.y() - offset - height());
    move(at);
}
