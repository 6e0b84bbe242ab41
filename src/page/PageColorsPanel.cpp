#include "PageColorsPanel.h"

#include "page/PageColorsModel.h"
#include "page/PageColorsSteps.h"
#include "page/PageContrast.h"
#include "platform/widgets/ColorSwatch.h"
#include "platform/widgets/FormLabel.h"
#include "platform/widgets/PlaceControl.h"
#include "platform/windows/StatusHints.h"

#include <QKeyEvent>
#include <QPushButton>

using page::PageRole;

PageColorsPanel::PageColorsPanel(page::PageColorsModel& model, QUndoStack& undoStack,
                                 std::function<colour::ColorValue()> currentColor, StatusHints& hints, QWidget* window)
    : PageColorsPanel(model, undoStack, std::move(currentColor), &hints, window, QString())
{
    setTitle(tr("Web page preview"));
    placeControl(this, "Frame", twipsRect(4800, 600, 2295, 2895));
}

PageColorsPanel::PageColorsPanel(page::PageColorsModel& model, QUndoStack& undoStack,
                                 std::function<colour::ColorValue()> currentColor, QWidget* window)
    : PageColorsPanel(model, undoStack, std::move(currentColor), nullptr, window, QStringLiteral("Preview"))
{
    setObjectName(QStringLiteral("PreviewFrame"));
    setFixedSize(twips(2295), twips(2895));
    setScheme(page::Scheme::Light);
}

PageColorsPanel::PageColorsPanel(page::PageColorsModel& model, QUndoStack& undoStack,
                                 std::function<colour::ColorValue()> currentColor, StatusHints* hints, QWidget* window,
                                 const QString& namePrefix)
    : QGroupBox(window), m_model(model), m_undo(undoStack), m_currentColor(std::move(currentColor))
{
    m_default = placeControl(new QPushButton(tr("&Default colors"), this), namePrefix + QStringLiteral("Default"),
                             twipsRect(480, 2280, 1335, 375));
    const QString swatchHint = tr("Click to set this color or to set the current color.");
    for (PageRole role : page::pageRoles) {
        const int i = static_cast<int>(role);
        ColorSwatch* swatch =
            placeControl(new ColorSwatch(this), namePrefix + QLatin1String(page::swatchObjectName(role)),
                         twipsRect(1560, 360 + 360 * i, 495, 285));
        swatch->setAccessibleName(page::swatchName(role));
        swatch->setAccessibleRole(QAccessible::Button);
        QLabel* caption = placeLabel(this, page::captionIndex(role), page::swatchCaption(role),
                                     twipsRect(page::captionLeft(role), 375 + 360 * i, page::captionWidth(role), 255));
        caption->setObjectName(namePrefix + caption->objectName());
        connect(swatch, &ColorSwatch::mouseReleased, this, [this, role](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                store(role);
            else
                take(role);
        });
        swatch->installEventFilter(this);
        if (hints)
            hints->add(swatch, swatchHint);
        m_swatch[std::size_t(i)] = swatch;
    }
    if (hints)
        hints->add(m_default, tr("Changes the color settings to their default values."));
    for (std::size_t i = 0; i + 1 < m_swatch.size(); ++i)
        setTabOrder(m_swatch[i], m_swatch[i + 1]);
    setTabOrder(m_swatch.back(), m_default);

    connect(&m_model, &page::PageColorsModel::changed, this, &PageColorsPanel::showColor);
    connect(m_default, &QPushButton::clicked, this, &PageColorsPanel::setDefaults);
    showColors();
}

void PageColorsPanel::setScheme(page::Scheme scheme)
{
    m_scheme = scheme;
    setTitle(scheme == page::Scheme::Light ? tr("Light scheme") : tr("Dark scheme"));
    showColors();
}

QWidget* PageColorsPanel::firstInTabChain() const
{
    return m_swatch.front();
}

QWidget* PageColorsPanel::lastInTabChain() const
{
    return m_default;
}

void PageColorsPanel::addColorTargets(
    const std::function<void(QWidget*, std::function<void(colour::Components)>)>& add) const
{
    for (PageRole role : page::pageRoles) {
        add(m_swatch[std::size_t(role)], [this, role](colour::Components color) {
            //: An undo step, as the Edit menu names it: "Undo Drop on Swatch".
            page::recordPageColors(m_undo, m_model, tr("Drop on Swatch"),
                                   [&] { m_model.setColor(role, colour::composeColor(color), m_scheme); });
        });
    }
}

// From the keyboard, Space or Enter on a swatch stores the current colour in it, as a left click does, and
// with Shift takes the swatch's colour back, as another button does.
bool PageColorsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const auto* swatch = std::find(m_swatch.begin(), m_swatch.end(), watched);
    const bool activates = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (swatch == m_swatch.end() || !activates)
        return QGroupBox::eventFilter(watched, event);
    const auto role = static_cast<PageRole>(swatch - m_swatch.begin());
    if (key->modifiers() & Qt::ShiftModifier)
        take(role);
    else
        store(role);
    return true;
}

void PageColorsPanel::store(PageRole role)
{
    //: An undo step, as the Edit menu names it: "Undo Store in Swatch".
    page::recordPageColors(m_undo, m_model, tr("Store in Swatch"),
                           [&] { m_model.setColor(role, m_currentColor(), m_scheme); });
}

void PageColorsPanel::setDefaults()
{
    //: An undo step, as the Edit menu names it: "Undo Default Colors".
    page::recordPageColors(m_undo, m_model, tr("Default Colors"), [this] { m_model.setDefaults(m_scheme); });
}

void PageColorsPanel::take(PageRole role)
{
    emit colorTaken(colour::paddedHexComponents(m_model.color(role, m_scheme)));
}

void PageColorsPanel::showColor(PageRole, page::Scheme scheme)
{
    if (scheme == m_scheme)
        showColors();
}

void PageColorsPanel::showColors()
{
    const page::PageColors& colors = m_model.colors(m_scheme);
    const std::array<QString, 5> notes = page::contrastNotes(colors);
    for (PageRole role : page::pageRoles) {
        ColorSwatch* swatch = m_swatch[std::size_t(role)];
        swatch->setBackColor(colors[role]);
        swatch->setToolTip(notes[std::size_t(role)]);
    }
}
