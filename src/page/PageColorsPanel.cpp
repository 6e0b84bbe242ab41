#include "PageColorsPanel.h"

#include "page/PageContrast.h"
#include "platform/widgets/FormLabel.h"
#include "platform/widgets/PictureBox.h"

#include <QKeyEvent>
#include <QPushButton>

PageColorsPanel::PageColorsPanel(std::function<colour::ColorValue()> currentColor, QWidget* window)
    : QGroupBox(QStringLiteral("Web page preview"), window), m_currentColor(std::move(currentColor))
{
    placeControl(this, "Frame", twipsRect(4800, 600, 2295, 2895));
    m_default = placeControl(new QPushButton(QStringLiteral("&Default colors"), this), "Default",
                             twipsRect(480, 2280, 1335, 375));
    static constexpr std::array swatchNames{"BGColor", "TextColor", "LinkColor", "VLinkColor", "ALinkColor"};
    static constexpr std::array swatchRoles{"Background color", "Text color", "Link color", "Visited link color",
                                            "Active link color"};
    for (int i = 0; i < 5; ++i) {
        m_swatch[i] = placeControl(new PictureBox(this), swatchNames[i], twipsRect(1560, 360 + 360 * i, 495, 285));
        m_swatch[i]->setAccessibleName(QString::fromLatin1(swatchRoles[i]));
        m_swatch[i]->setAccessibleRole(QAccessible::Button);
    }
    placeLabel(this, 10, QStringLiteral("Background color:"), twipsRect(120, 375, 1335, 255));
    placeLabel(this, 11, QStringLiteral("Text color:"), twipsRect(480, 735, 975, 255));
    placeLabel(this, 12, QStringLiteral("Link color:"), twipsRect(480, 1095, 975, 255));
    placeLabel(this, 13, QStringLiteral("Visited link color:"), twipsRect(120, 1455, 1335, 255));
    placeLabel(this, 14, QStringLiteral("Active link color:"), twipsRect(120, 1815, 1335, 255));

    for (PictureBox* swatch : m_swatch) {
        connect(swatch, &PictureBox::mouseReleased, this, [this, swatch](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                store(swatch);
            else
                take(swatch);
        });
        connect(swatch, &PictureBox::backColorChanged, this, &PageColorsPanel::showContrast);
        swatch->installEventFilter(this);
    }
    connect(m_default, &QPushButton::clicked, this, &PageColorsPanel::setDefaultColors);
    setDefaultColors();
}

page::PageColors PageColorsPanel::pageColors() const
{
    return {m_swatch[0]->backColor(), m_swatch[1]->backColor(), m_swatch[2]->backColor(), m_swatch[3]->backColor(),
            m_swatch[4]->backColor()};
}

void PageColorsPanel::setDefaultColors()
{
    static constexpr std::array<colour::ColorValue, 5> defaults{colour::lightGrey, 0x000000, 0xEE0000, 0x8B1A55,
                                                                0x0000EE};
    for (std::size_t i = 0; i < defaults.size(); ++i)
        m_swatch[i]->setBackColor(defaults[i]);
}

// From the keyboard, Space or Enter on a swatch stores the current colour in it, as a left click does, and
// with Shift takes the swatch's colour back, as another button does.
bool PageColorsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    auto* swatch = std::find(m_swatch.begin(), m_swatch.end(), watched);
    const bool activates = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (swatch == m_swatch.end() || !activates)
        return QGroupBox::eventFilter(watched, event);
    if (key->modifiers() & Qt::ShiftModifier)
        take(*swatch);
    else
        store(*swatch);
    return true;
}

void PageColorsPanel::store(PictureBox* swatch)
{
    swatch->setBackColor(m_currentColor());
}

void PageColorsPanel::take(PictureBox* swatch)
{
    emit colorTaken(colour::paddedHexComponents(swatch->backColor()));
}

void PageColorsPanel::showContrast()
{
    const std::array<QString, 5> notes = page::contrastNotes(pageColors());
    for (std::size_t i = 0; i < notes.size(); ++i)
        m_swatch[i]->setToolTip(notes[i]);
}
