#include "ColorMixer.h"

#include "colour/ColorNames.h"
#include "colour/SafetySnap.h"
#include "editor/ColorBoxActions.h"
#include "editor/ColorMime.h"
#include "editor/HexFieldPaste.h"
#include "platform/widgets/ColorSwatch.h"
#include "platform/widgets/FormLabel.h"
#include "platform/widgets/PlaceControl.h"
#include "platform/widgets/Slider.h"
#include "platform/windows/StatusHints.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The slider moved first, then the two that follow it.
struct Followers
{
    int first;
    int second;
};
constexpr std::array<Followers, 3> sliderFollowers{{{2, 1}, {0, 2}, {0, 1}}};
// For each decimal field, the companion fields that take its text while the sliders are locked.
constexpr std::array<Followers, 3> fieldCompanions{{{2, 1}, {2, 0}, {1, 0}}};

} // namespace

ColorMixer::ColorMixer(QWidget* client, StatusHints& hints) : QObject(client)
{
    // Each channel's row: the caption, the decimal field and the slider, with what a screen reader calls them and
    // their focus hints.
    struct ChannelTexts
    {
        const char* valueName;
        const char* slideName;
        const char* caption;
        const char* valueAccessible;
        const char* slideAccessible;
        const char* valueHint;
        const char* slideHint;
        int captionLeft;
        int captionWidth;
    };
    static constexpr std::array<ChannelTexts, 3> channels{{
        {"RedValue", "RedSlide", QT_TR_NOOP("Red:"), QT_TR_NOOP("Red value"), QT_TR_NOOP("Red slider"),
         QT_TR_NOOP("Enter a value for Red and press [Enter]."),
         QT_TR_NOOP("Adjust the slider to change the value of Red."), 240, 375},
        {"GreenValue", "GreenSlide", QT_TR_NOOP("Green:"), QT_TR_NOOP("Green value"), QT_TR_NOOP("Green slider"),
         QT_TR_NOOP("Enter a value for Green and press [Enter]."),
         QT_TR_NOOP("Adjust the slider to change the value of Green."), 120, 495},
        {"BlueValue", "BlueSlide", QT_TR_NOOP("Blue:"), QT_TR_NOOP("Blue value"), QT_TR_NOOP("Blue slider"),
         QT_TR_NOOP("Enter a value for Blue and press [Enter]."),
         QT_TR_NOOP("Adjust the slider to change the value of Blue."), 240, 375},
    }};
    for (int i = 0; i < 3; ++i) {
        const ChannelTexts& texts = channels[std::size_t(i)];
        placeLabel(client, i, tr(texts.caption), twipsRect(texts.captionLeft, 720 + 600 * i, texts.captionWidth, 255));
        m_value[i] = placeControl(new QLineEdit(client), texts.valueName, twipsRect(720, 705 + 600 * i, 615, 285));
        m_value[i]->setMaxLength(3);
        m_value[i]->setAccessibleName(tr(texts.valueAccessible));
        m_slide[i] = placeControl(new Slider(client), texts.slideName, twipsRect(1560, 675 + 600 * i, 3015, 495));
        m_slide[i]->setSingleStep(colour::freeSteps.smallChange);
        m_slide[i]->setPageStep(colour::freeSteps.largeChange);
        m_slide[i]->setTickInterval(colour::freeSteps.tickFrequency);
        m_slide[i]->setAccessibleName(tr(texts.slideAccessible));
        hints.add(m_value[i], tr(texts.valueHint));
        hints.add(m_slide[i], tr(texts.slideHint));
    }
    placeLabel(client, 3, tr("Hex:"), twipsRect(240, 2520, 375, 255));
    m_hexValue = placeControl(new QLineEdit(client), "HexValue", twipsRect(720, 2505, 855, 285));
    m_hexValue->setMaxLength(6);
    m_hexValue->setAccessibleName(tr("Hex value"));
    hints.add(m_hexValue, tr("Enter a Hex value and press [Enter]."));

    m_colorBox = placeControl(new ColorSwatch(client), "ColorBox", twipsRect(3000, 2520, 1575, 975));
    m_colorBox->setAccessibleName(tr("Current color"));
    m_colorBox->setAccessibleRole(QAccessible::ColorChooser);
    m_independent =
        placeControl(new QCheckBox(tr("Independent sliders"), client), "Independent", twipsRect(240, 3000, 1705, 255));
    m_independent->setChecked(true);
    hints.add(m_independent, tr("Color sliders move independently of each other when checked."));
    m_safety = placeControl(new QCheckBox(tr("Only allow safety palette colors"), client), "Safety",
                            twipsRect(240, 3240, 2535, 255));
    hints.add(m_safety, tr("Only allows you to select colors from the safety palette when checked."));
    // The captions fill their boxes; a narrower gap after the tick box keeps them whole.
    for (QCheckBox* box : {m_independent, m_safety})
        box->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));

    // Row by row down the mixer, then the check boxes.
    const std::array<QWidget*, 10> order{m_value[Red],  m_slide[Red], m_value[Green], m_slide[Green], m_value[Blue],
                                         m_slide[Blue], m_hexValue,   m_colorBox,     m_independent,  m_safety};
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    for (int i = 0; i < 3; ++i) {
        const auto channel = static_cast<Channel>(i);
        connect(m_slide[i], &Slider::changed, this, [this, channel] { sliderChange(channel); });
        connect(m_slide[i], &Slider::scrolled, this, [this, channel] { sliderScroll(channel); });
        connect(m_value[i], &QLineEdit::returnPressed, this, [this, channel] { decimalEntry(channel); });
    }
    connect(m_hexValue, &QLineEdit::returnPressed, this, &ColorMixer::toRGB);
    connect(m_safety, &QCheckBox::toggled, this, &ColorMixer::safetyModeSwitch);
    updateColor();
}

ColorBoxActions* ColorMixer::addColorExchange(ColorEditor& editor, QAction* pagePreview)
{
    new HexFieldPaste(m_hexValue, [&editor](const QMimeData* pasted) { pasteColor(pasted, editor); });
    return new ColorBoxActions(m_colorBox, editor, pagePreview);
}

void ColorMixer::addColorTargets(const std::function<void(QWidget*, std::function<void(colour::Components)>)>& add,
                                 const std::function<void(colour::Components)>& take) const
{
    add(m_colorBox, take);
}

QWidget* ColorMixer::firstInTabChain() const
{
    return m_value[Red];
}

QWidget* ColorMixer::lastInTabChain() const
{
    return m_safety;
}

void ColorMixer::focusColorBox()
{
    m_colorBox->setFocus();
}

void ColorMixer::updateColor()
{
    const auto value = [this](Channel c) { return m_slide[c]->value(); };
    const colour::Components color{value(Red), value(Green), value(Blue)};
    m_colorBox->setBackColor(colour::composeColor(color));
    m_colorBox->setToolTip(colour::colorNameText(color));
    m_hexValue->setText(colour::hexText(color));
    for (int i = 0; i < 3; ++i)
        m_value[i]->setText(colour::decimalText(value(static_cast<Channel>(i))));
}

void ColorMixer::sliderChange(Channel channel)
{
    if (m_safety->isChecked() && !m_linkingSliders)
        m_slide[channel]->setValue(colour::nearestSafetyValue(m_slide[channel]->value()));
    if (!m_independent->isChecked() && !m_linkingSliders)
        linkFollowers(channel);
    updateColor();
}

void ColorMixer::sliderScroll(Channel channel)
{
    if (!m_independent->isChecked() && !m_linkingSliders)
        linkFollowers(channel);
    updateColor();
}

void ColorMixer::linkFollowers(Channel channel)
{
    const Followers followers = sliderFollowers[channel];
    const QScopedValueRollback linking(m_linkingSliders, true);
    m_slide[followers.first]->setValue(m_slide[channel]->value());
    m_slide[followers.second]->setValue(m_slide[channel]->value());
}

void ColorMixer::applySteps(bool safety)
{
    const colour::SliderSteps steps = safety ? colour::safetySteps : colour::freeSteps;
    for (Slider* slide : m_slide) {
        slide->setSingleStep(steps.smallChange);
        slide->setPageStep(steps.largeChange);
        slide->setTickInterval(steps.tickFrequency);
    }
}

void ColorMixer::safetyModeSwitch()
{
    applySteps(m_safety->isChecked());
    for (int i = 0; i < 3; ++i)
        sliderChange(static_cast<Channel>(i));
}

void ColorMixer::decimalEntry(Channel channel)
{
    const colour::DecimalEntry entry = colour::decimalEntry(m_value[channel]->text());
    m_value[channel]->setText(entry.fieldText);
    if (!m_independent->isChecked()) {
        const Followers companions = fieldCompanions[channel];
        m_value[companions.first]->setText(entry.fieldText);
        m_value[companions.second]->setText(entry.fieldText);
    }
    m_slide[channel]->setValue(entry.component);
    updateColor();
}

void ColorMixer::toRGB()
{
    setSliders(colour::pairComponents(colour::hexTextSplit(m_hexValue->text())));
}

void ColorMixer::setSliders(colour::Components components)
{
    m_slide[Red]->setValue(components.red);
    m_slide[Green]->setValue(components.green);
    m_slide[Blue]->setValue(components.blue);
}

void ColorMixer::freeSliders()
{
    m_independent->setChecked(true);
    m_safety->setChecked(false);
}

void ColorMixer::bringInColor(colour::Components components, const QString& stepName)
{
    recordStep(stepName, [this, components] {
        freeSliders();
        setSliders(components);
    });
}

void ColorMixer::recordStep(const QString& stepName, const std::function<void()>& change)
{
    if (m_steps && !stepName.isEmpty())
        m_steps->record(stepName, change);
    else
        change();
}

void ColorMixer::recordStepsIn(QUndoStack& stack)
{
    const MixerSteps::Access access{[this] { return state(); }, [this](const MixerState& s) { restore(s); },
                                    [this] {
                                        return std::any_of(m_slide.begin(), m_slide.end(),
                                                           [](const Slider* slide) { return slide->isSliderDown(); });
                                    }};
    m_steps = new MixerSteps(access, stack, this);
    //: Undo steps, as the Edit menu names them: "Undo Change Red".
    const std::array<QString, 3> channelSteps{tr("Change Red"), tr("Change Green"), tr("Change Blue")};
    for (int i = 0; i < 3; ++i) {
        m_steps->watch(m_slide[i], channelSteps[std::size_t(i)], true);
        m_steps->watch(m_value[i], channelSteps[std::size_t(i)], false);
    }
    m_steps->watch(m_hexValue, tr("Change Hex Value"), false);
    m_steps->watch(m_independent, tr("Independent Sliders"), false);
    m_steps->watch(m_safety, tr("Safety Palette"), false);
}

MixerState ColorMixer::state() const
{
    return {{m_slide[Red]->value(), m_slide[Green]->value(), m_slide[Blue]->value()},
            m_independent->isChecked(),
            m_safety->isChecked()};
}

void ColorMixer::restore(const MixerState& state)
{
    m_independent->setChecked(state.independent);
    {
        const QSignalBlocker quiet(m_safety);
        m_safety->setChecked(state.safety);
    }
    applySteps(state.safety);
    {
        // While linking, a change neither snaps nor links: the sliders take the values as they are.
        const QScopedValueRollback linking(m_linkingSliders, true);
        setSliders(state.color);
    }
    updateColor();
}

colour::ColorValue ColorMixer::currentColor() const
{
    return m_colorBox->backColor();
}

QString ColorMixer::hexValueText() const
{
    return m_hexValue->text();
}

QStringList ColorMixer::decimalTexts() const
{
    return {m_value[Red]->text(), m_value[Green]->text(), m_value[Blue]->text()};
}
