#include "Main.h"

#include "colour/ColorRules.h"
#include "colour/SafetySnap.h"
#include "colorlist/ColorListCommands.h"
#include "colorlist/ColorListFile.h"
#include "colorlist/ListForm.h"
#include "colorlist/SaveMessages.h"
#include "colorlist/SavedColorItems.h"
#include "editor/ColorBoxActions.h"
#include "editor/EditorDrops.h"
#include "help/About.h"
#include "page/HTMLForm.h"
#include "page/PageContrast.h"
#include "page/PreviewFile.h"
#include "picker/PicForm.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/PictureBox.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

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

constexpr colour::ColorValue white = 0xFFFFFF;

QLabel* label(QWidget* parent, int index, const QString& text, QRect geometry)
{
    auto* l = placeControl(new QLabel(text, parent), QStringLiteral("Label%1").arg(index), geometry);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

Main::Main(Dialogs& dialogs, WindowRegistry& registry, ProgramFolder folder, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs), m_registry(registry), m_folder(std::move(folder)), m_dialog(dialogs, this)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Huebench"));
    m_registry.add(this);
    // Only a return from another of the program's windows counts (or the first activation), not one from a
    // dialog or another application.
    connect(&m_registry, &WindowRegistry::activated, this, [this](QWidget*, QWidget* now) {
        if (now == this)
            activate();
    });
    buildLayout();
    buildMenus();
    buildToolbar();
    addHints();
    connectEvents();
    addColorExchange();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    load();
}

void Main::buildLayout()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("Client"));
    m_client->setFixedSize(twips(7215), twips(3915));
    setCentralWidget(m_client);
    QWidget* c = m_client;

    m_toolbar = placeControl(new QToolBar(c), "Toolbar1", twipsRect(0, 0, 7215, 390));
    m_toolbar->setMovable(false);
    m_toolbar->setAccessibleName(QStringLiteral("Toolbar"));
    m_safetyList = placeControl(new QListWidget(c), "SafetyList", twipsRect(1920, 2520, 975, 255));
    m_safetyList->setSortingEnabled(true);
    m_safetyList->hide();

    m_frame =
        placeControl(new QGroupBox(QStringLiteral("Web page preview"), c), "Frame", twipsRect(4800, 600, 2295, 2895));
    m_default = placeControl(new QPushButton(QStringLiteral("&Default colors"), m_frame), "Default",
                             twipsRect(480, 2280, 1335, 375));
    static constexpr std::array swatchNames{"BGColor", "TextColor", "LinkColor", "VLinkColor", "ALinkColor"};
    static constexpr std::array swatchRoles{"Background color", "Text color", "Link color", "Visited link color",
                                            "Active link color"};
    for (int i = 0; i < 5; ++i) {
        m_swatch[i] = placeControl(new PictureBox(m_frame), swatchNames[i], twipsRect(1560, 360 + 360 * i, 495, 285));
        m_swatch[i]->setBackColor(white);
        m_swatch[i]->setAccessibleName(QString::fromLatin1(swatchRoles[i]));
        m_swatch[i]->setAccessibleRole(QAccessible::Button);
    }
    label(m_frame, 10, QStringLiteral("Background color:"), twipsRect(120, 375, 1335, 255));
    label(m_frame, 11, QStringLiteral("Text color:"), twipsRect(480, 735, 975, 255));
    label(m_frame, 12, QStringLiteral("Link color:"), twipsRect(480, 1095, 975, 255));
    label(m_frame, 13, QStringLiteral("Visited link color:"), twipsRect(120, 1455, 1335, 255));
    label(m_frame, 14, QStringLiteral("Active link color:"), twipsRect(120, 1815, 1335, 255));

    m_statusBar = placeControl(new QStatusBar(c), "StatusBar", twipsRect(0, 3630, 7215, 285));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setAccessibleName(QStringLiteral("Status"));

    label(c, 0, QStringLiteral("Red:"), twipsRect(240, 720, 375, 255));
    label(c, 1, QStringLiteral("Green:"), twipsRect(120, 1320, 495, 255));
    label(c, 2, QStringLiteral("Blue:"), twipsRect(240, 1920, 375, 255));
    label(c, 3, QStringLiteral("Hex:"), twipsRect(240, 2520, 375, 255));

    static constexpr std::array valueNames{"RedValue", "GreenValue", "BlueValue"};
    static constexpr std::array slideNames{"RedSlide", "GreenSlide", "BlueSlide"};
    static constexpr std::array channelNames{"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i) {
        m_value[i] =
            placeControl(new QLineEdit(QStringLiteral("0"), c), valueNames[i], twipsRect(720, 705 + 600 * i, 615, 285));
        m_value[i]->setMaxLength(3);
        m_value[i]->setAccessibleName(QStringLiteral("%1 value").arg(QLatin1String(channelNames[i])));
        m_slide[i] = placeControl(new Slider(c), slideNames[i], twipsRect(1560, 675 + 600 * i, 3015, 495));
        m_slide[i]->setSingleStep(colour::freeSteps.smallChange);
        m_slide[i]->setPageStep(colour::freeSteps.largeChange);
        m_slide[i]->setTickInterval(colour::freeSteps.tickFrequency);
        m_slide[i]->setAccessibleName(QStringLiteral("%1 slider").arg(QLatin1String(channelNames[i])));
    }
    m_hexValue = placeControl(new QLineEdit(QStringLiteral("000000"), c), "HexValue", twipsRect(720, 2505, 855, 285));
    m_hexValue->setMaxLength(6);
    m_hexValue->setAccessibleName(QStringLiteral("Hex value"));

    m_colorBox = placeControl(new PictureBox(c), "ColorBox", twipsRect(3000, 2520, 1575, 975));
    m_colorBox->setAccessibleName(QStringLiteral("Current color"));
    m_colorBox->setAccessibleRole(QAccessible::ColorChooser);
    m_independent = placeControl(new QCheckBox(QStringLiteral("Independent sliders"), c), "Independent",
                                 twipsRect(240, 3000, 1705, 255));
    m_independent->setChecked(true);
    m_safety = placeControl(new QCheckBox(QStringLiteral("Only allow safety palette colors"), c), "Safety",
                            twipsRect(240, 3240, 2535, 255));
    // The captions fill their boxes; a narrower gap after the tick box keeps them whole.
    for (QCheckBox* box : {m_independent, m_safety})
        box->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));

    m_line1 = new Line(0x808080, 0, 400, 6480, c);
    m_line1->setObjectName(QStringLiteral("Line1"));
    m_line2 = new Line(white, 0, 420, 6480, c);
    m_line2->setObjectName(QStringLiteral("Line2"));

    // Row by row down the colour editor, then the check boxes, then the page colours.
    QWidget* order[] = {m_value[Red], m_slide[Red], m_value[Green], m_slide[Green], m_value[Blue], m_slide[Blue],
                        m_hexValue,   m_colorBox,   m_independent,  m_safety,       m_swatch[0],   m_swatch[1],
                        m_swatch[2],  m_swatch[3],  m_swatch[4],    m_default};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void Main::buildMenus()
{
    const auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    const auto entry = [](QMenu* m, const char* name, const QString& caption, QKeySequence shortcut = {}) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        return a;
    };
    const auto separator = [](QMenu* m, const char* name) {
        m->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    QMenu* file = menu("MFile", QStringLiteral("&File"));
    m_open = entry(file, "MOpen", QStringLiteral("&Open Picture..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    separator(file, "MLine1");
    m_generate = entry(file, "MGenerate", QStringLiteral("&Generate Preview..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    m_viewHtml = entry(file, "MViewHTML", QStringLiteral("&View HTML Code..."));
    separator(file, "MLine2");
    QAction* exit = entry(file, "MExit", QStringLiteral("E&xit"));

    QMenu* colors = menu("MColors", QStringLiteral("&Colors"));
    m_choose = entry(colors, "MChoose", QStringLiteral("&Select Color..."));
    m_add = entry(colors, "MAdd", QStringLiteral("&Add Current Color..."));
    m_modifyList = entry(colors, "MModifyList", QStringLiteral("&Modify &List..."));
    m_modifyList->setEnabled(false);
    separator(colors, "MLine3");
    m_savedItems = new colorlist::SavedColorItems(colors);
    connect(m_savedItems, &colorlist::SavedColorItems::chosen, this, &Main::chooseSavedColor);

    QMenu* help = menu("MHelp", QStringLiteral("&Help"));
    QAction* contents = entry(help, "MHuebenchHelp", QStringLiteral("&Huebench Help..."), QKeySequence(Qt::Key_F1));
    QAction* helpOnHelp = entry(help, "MHelpOnHelp", QStringLiteral("Using H&elp..."));
    separator(help, "MLine4");
    QAction* about = entry(help, "MAbout", QStringLiteral("&About..."));

    connect(m_open, &QAction::triggered, this, &Main::openPicture);
    connect(m_generate, &QAction::triggered, this, &Main::generatePreview);
    connect(m_viewHtml, &QAction::triggered, this, &Main::viewHtmlCode);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    // Ctrl+Q is Exit from any of the program's windows; the menu entry shows no shortcut of its own.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this, exit, &QAction::trigger, Qt::ApplicationShortcut);
    connect(m_choose, &QAction::triggered, this, &Main::selectColor);
    connect(m_add, &QAction::triggered, this, [this] { colorlist::addCurrentColor(*this, this); });
    connect(m_modifyList, &QAction::triggered, this, [this] { listForm()->showWindow(); });
    connect(contents, &QAction::triggered, this, &Main::showHelpContents);
    connect(helpOnHelp, &QAction::triggered, this, &Main::showHelpOnHelp);
    connect(about, &QAction::triggered, this, &Main::showAbout);
}

void Main::buildToolbar()
{
    m_toolbar->setIconSize(QSize(16, 16));
    const auto button = [this](const QString& toolTip, ToolbarPicture picture) {
        QAction* a = m_toolbar->addAction(toolbarPicture(picture), toolTip);
        a->setToolTip(toolTip);
        return a;
    };
    m_toolbar->addSeparator();
    button(QStringLiteral("Open Picture"), ToolbarPicture::OpenPicture);
    m_toolbar->addSeparator();
    button(QStringLiteral("Generate Preview"), ToolbarPicture::GeneratePreview);
    button(QStringLiteral("View HTML Code"), ToolbarPicture::ViewHtmlCode);
    m_toolbar->addSeparator();
    button(QStringLiteral("Select Color"), ToolbarPicture::SelectColor);
    button(QStringLiteral("Add Current Color"), ToolbarPicture::AddCurrentColor);
    m_listButton = button(QStringLiteral("Modify List"), ToolbarPicture::ModifyListGreyed);
    m_listButton->setEnabled(false);
    connect(m_toolbar, &QToolBar::actionTriggered, this, &Main::buttonClick);
}

void Main::buttonClick(QAction* button)
{
    // The tool tip alone decides, so buttons can be moved or renumbered freely.
    const std::pair<const char*, QAction*> commands[] = {
        {"Open Picture", m_open},   {"Generate Preview", m_generate}, {"View HTML Code", m_viewHtml},
        {"Select Color", m_choose}, {"Add Current Color", m_add},     {"Modify List", m_modifyList},
    };
    for (const auto& [toolTip, entry] : commands) {
        if (button->toolTip() == QLatin1String(toolTip)) {
            entry->trigger();
            return;
        }
    }
}

void Main::addHints()
{
    const QString swatchHint = QStringLiteral("Click to set this color or to set the current color.");
    for (PictureBox* swatch : m_swatch)
        m_hints.insert(swatch, swatchHint);
    m_hints.insert(m_slide[Red], QStringLiteral("Adjust the slider to change the value of Red."));
    m_hints.insert(m_slide[Green], QStringLiteral("Adjust the slider to change the value of Green."));
    m_hints.insert(m_slide[Blue], QStringLiteral("Adjust the slider to change the value of Blue."));
    m_hints.insert(m_value[Red], QStringLiteral("Enter a value for Red and press [Enter]."));
    m_hints.insert(m_value[Green], QStringLiteral("Enter a value for Green and press [Enter]."));
    m_hints.insert(m_value[Blue], QStringLiteral("Enter a value for Blue and press [Enter]."));
    m_hints.insert(m_hexValue, QStringLiteral("Enter a Hex value and press [Enter]."));
    m_hints.insert(m_default, QStringLiteral("Changes the color settings to their default values."));
    m_hints.insert(m_independent, QStringLiteral("Color sliders move independently of each other when checked."));
    m_hints.insert(m_safety, QStringLiteral("Only allows you to select colors from the safety palette when checked."));
    for (auto hint = m_hints.constBegin(); hint != m_hints.constEnd(); ++hint) {
        static_cast<QWidget*>(hint.key())->setAccessibleDescription(hint.value());
        hint.key()->installEventFilter(this);
    }
}

bool Main::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && swatchKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const auto hint = m_hints.constFind(watched);
        if (hint != m_hints.constEnd())
            showStatusText(event->type() == QEvent::FocusIn ? *hint : QStringLiteral("Ready."));
    }
    return QMainWindow::eventFilter(watched, event);
}

// From the keyboard, Space or Enter on a swatch stores the current colour in it, as a left click does, and
// with Shift takes the swatch's colour back, as another button does.
bool Main::swatchKey(QObject* watched, const QKeyEvent* key)
{
    auto* swatch = std::find(m_swatch.begin(), m_swatch.end(), watched);
    const bool activates = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (swatch == m_swatch.end() || !activates)
        return false;
    if (key->modifiers() & Qt::ShiftModifier)
        fromSwatch(*swatch);
    else
        toSwatch(*swatch);
    return true;
}

void Main::connectEvents()
{
    for (int i = 0; i < 3; ++i) {
        const auto channel = static_cast<Channel>(i);
        connect(m_slide[i], &Slider::changed, this, [this, channel] { sliderChange(channel); });
        connect(m_slide[i], &Slider::scrolled, this, [this, channel] { sliderScroll(channel); });
        connect(m_value[i], &QLineEdit::returnPressed, this, [this, channel] { decimalEntry(channel); });
    }
    connect(m_hexValue, &QLineEdit::returnPressed, this, &Main::toRGB);
    connect(m_safety, &QCheckBox::toggled, this, &Main::safetyModeSwitch);
    for (PictureBox* swatch : m_swatch) {
        connect(swatch, &PictureBox::mouseReleased, this, [this, swatch](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                toSwatch(swatch);
            else
                fromSwatch(swatch);
        });
        connect(swatch, &PictureBox::backColorChanged, this, &Main::showContrast);
    }
    connect(m_default, &QPushButton::clicked, this, &Main::setDefaultPageColors);
}

// Colours come and go through the clipboard, the screen and drag and drop; picture files come in by drop.
void Main::addColorExchange()
{
    new ColorBoxActions(m_colorBox, *this);
    auto* drops = new EditorDrops(this, [this](const QString& file) { picForm()->openPictureFile(file); });
    drops->addColorTarget(m_colorBox, [this](colour::Components color) { bringInColor(color); });
    for (PictureBox* swatch : m_swatch) {
        drops->addColorTarget(
            swatch, [swatch](colour::Components color) { swatch->setBackColor(colour::composeColor(color)); });
    }
}

void Main::showContrast()
{
    const std::array<QString, 5> notes = page::contrastNotes(pageColors());
    for (std::size_t i = 0; i < notes.size(); ++i)
        m_swatch[i]->setToolTip(notes[i]);
}

void Main::load()
{
    setDefaultPageColors();
    loadColorList();
    // Said once, as soon as the program runs: every command that would rewrite the file says it again.
    if (m_listOverFull) {
        QTimer::singleShot(0, this, [this] {
            m_dialogs.showError({this, windowTitle(), colorlist::overFullMessage(m_folder.dataPath())});
        });
    }
    setWindowIcon(programIcon());

    const QRect screen = this->screen()->availableGeometry();
    move(screen.center() - QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
}

void Main::setDefaultPageColors()
{
    static constexpr std::array<colour::ColorValue, 5> defaults{0xC0C0C0, 0x000000, 0xEE0000, 0x8B1A55, 0x0000EE};
    for (std::size_t i = 0; i < defaults.size(); ++i)
        m_swatch[i]->setBackColor(defaults[i]);
}

void Main::loadColorList()
{
    colorlist::ColorFileRead file = colorlist::readColorFile(m_folder.dataPath());
    m_listOverFull = file.overFull;
    m_savedEntries = colorlist::loadedEntries(std::move(file.records));
    if (m_listForm)
        m_listForm->setEntries(m_savedEntries);
    m_savedItems->showEntries(m_savedEntries);
    m_modifyList->setEnabled(!m_savedEntries.isEmpty());
    m_listButton->setEnabled(!m_savedEntries.isEmpty());
    refreshListButtonImage();
}

ListForm* Main::listForm()
{
    if (!m_listForm) {
        m_listForm = new ListForm(*this, this);
        m_listForm->setEntries(m_savedEntries);
    }
    return m_listForm;
}

void Main::chooseSavedColor(qsizetype index)
{
    if (index < m_savedEntries.size())
        bringInColor(colorlist::savedColorComponents(m_savedEntries.at(index).value));
}

void Main::refreshListButtonImage()
{
    m_listButton->setIcon(
        toolbarPicture(m_listButton->isEnabled() ? ToolbarPicture::ModifyList : ToolbarPicture::ModifyListGreyed));
}

void Main::activate()
{
    m_colorBox->setFocus();
    const int outerWidth = pixelsToTwips(frameGeometry().width());
    m_line1->setX2(outerWidth);
    m_line2->setX2(outerWidth);
}

void Main::closeEvent(QCloseEvent* event)
{
    const QList<QWidget*> others{m_about.data(), m_listForm, m_htmlForm.data(), m_picForm.data()};
    for (QWidget* window : others) {
        if (window)
            window->close();
    }
    event->accept();
}

void Main::updateColor()
{
    const auto value = [this](Channel c) { return m_slide[c]->value(); };
    m_colorBox->setBackColor(colour::composeColor(value(Red), value(Green), value(Blue)));
    m_hexValue->setText(colour::hexText({value(Red), value(Green), value(Blue)}));
    for (int i = 0; i < 3; ++i)
        m_value[i]->setText(colour::decimalText(value(static_cast<Channel>(i))));
}

void Main::sliderChange(Channel channel)
{
    if (m_safety->isChecked() && m_linkingSliders == 0)
        safetySnap(channel);
    if (!m_independent->isChecked() && m_linkingSliders == 0)
        linkFollowers(channel);
    updateColor();
}

void Main::sliderScroll(Channel channel)
{
    if (!m_independent->isChecked() && m_linkingSliders == 0)
        linkFollowers(channel);
    updateColor();
}

void Main::linkFollowers(Channel channel)
{
    const Followers followers = sliderFollowers[channel];
    m_linkingSliders = 1;
    m_slide[followers.first]->setValue(m_slide[channel]->value());
    m_slide[followers.second]->setValue(m_slide[channel]->value());
    m_linkingSliders = 0;
}

void Main::safetySnap(Channel channel)
{
    // The sorted list puts the nearest candidate first, the smaller one on a tie.
    m_safetyList->clear();
    for (const QString& key : colour::snapKeys(m_slide[channel]->value()))
        m_safetyList->addItem(key);
    m_slide[channel]->setValue(colour::snapKeyCandidate(m_safetyList->item(0)->text()));
}

void Main::safetyModeSwitch()
{
    const colour::SliderSteps steps = m_safety->isChecked() ? colour::safetySteps : colour::freeSteps;
    for (Slider* slide : m_slide) {
        slide->setSingleStep(steps.smallChange);
        slide->setPageStep(steps.largeChange);
        slide->setTickInterval(steps.tickFrequency);
    }
    for (int i = 0; i < 3; ++i)
        sliderChange(static_cast<Channel>(i));
}

void Main::decimalEntry(Channel channel)
{
    QLineEdit* field = m_value[channel];
    double number = colour::leadingNumberParse(field->text());
    field->setText(QString::number(number, 'g', 15));
    if (number < 0) {
        number = 0;
        field->setText(QStringLiteral("0"));
    } else if (number > 255) {
        number = 255;
        field->setText(QStringLiteral("255"));
    }
    if (!m_independent->isChecked()) {
        const Followers companions = fieldCompanions[channel];
        m_value[companions.first]->setText(field->text());
        m_value[companions.second]->setText(field->text());
    }
    m_slide[channel]->setValue(static_cast<int>(colour::halfEvenRounding(number)));
    updateColor();
}

void Main::toRGB()
{
    setSliders(colour::pairComponents(colour::hexTextSplit(m_hexValue->text())));
}

void Main::fromDialog()
{
    setSliders(colour::paddedHexComponents(m_dialog.color));
}

void Main::setSliders(colour::Components components)
{
    m_slide[Red]->setValue(components.red);
    m_slide[Green]->setValue(components.green);
    m_slide[Blue]->setValue(components.blue);
}

void Main::bringInColor(colour::Components components)
{
    m_independent->setChecked(true);
    m_safety->setChecked(false);
    setSliders(components);
}

colour::ColorValue Main::currentColor() const
{
    return m_colorBox->backColor();
}

QString Main::hexValueText() const
{
    return m_hexValue->text();
}

QStringList Main::decimalTexts() const
{
    return {m_value[Red]->text(), m_value[Green]->text(), m_value[Blue]->text()};
}

void Main::showStatusText(const QString& text)
{
    m_statusBar->showMessage(text);
}

void Main::selectColor()
{
    m_independent->setChecked(true);
    m_safety->setChecked(false);
    m_dialog.dialogTitle = QStringLiteral("Color");
    m_dialog.cancelError = false;
    m_dialog.colorFlags = ColorDialogFlag::StartAtColor | ColorDialogFlag::FullOpen;
    m_dialog.color = currentColor();
    if (!m_dialog.showColor())
        return;
    fromDialog();
}

void Main::toSwatch(PictureBox* swatch)
{
    swatch->setBackColor(currentColor());
}

void Main::fromSwatch(PictureBox* swatch)
{
    bringInColor(colour::paddedHexComponents(swatch->backColor()));
}

page::PageColors Main::pageColors() const
{
    return {m_swatch[0]->backColor(), m_swatch[1]->backColor(), m_swatch[2]->backColor(), m_swatch[3]->backColor(),
            m_swatch[4]->backColor()};
}

QString Main::previewDocument() const
{
    const QDateTime now = m_clock();
    const QLocale locale = QLocale::system();
    return page::buildPreviewDocument(pageColors(), page::previewDateText(now, locale),
                                      page::previewTimeText(now, locale));
}

HTMLForm* Main::ensureHtmlForm()
{
    if (!m_htmlForm)
        m_htmlForm = new HTMLForm(*this, this);
    return m_htmlForm;
}

void Main::generatePreview()
{
    const QString document = previewDocument();
    page::passThroughPreviewFile(m_folder, document);
    ensureHtmlForm()->setCodeText(document);
    m_htmlForm->setPageColors(pageColors());
    m_dialog.cancelError = true;
    m_dialog.fileFlags = FileDialogFlag::LongNames | FileDialogFlag::NoReadOnlyBox | FileDialogFlag::ConfirmReplace;
    m_dialog.dialogTitle = QStringLiteral("Save As");
    m_dialog.filter =
        QStringLiteral("Web Documents (*.html; *.htm)|*.html; *.htm|Text Documents (*.txt)|*.txt|All Files (*.*)|*.*");
    if (!m_dialog.showSave())
        return;
    if (const auto failure = page::savePreviewPage(m_dialog.fileName, document))
        m_dialogs.showError({this, QStringLiteral("Generate Preview"), *failure});
}

void Main::viewHtmlCode()
{
    QString code = previewDocument();
    page::passThroughPreviewFile(m_folder, code);
    code.chop(2);
    HTMLForm* form = ensureHtmlForm();
    form->setCodeText(code);
    form->setColorText(page::buildBodyTag(pageColors()));
    form->setPageColors(pageColors());
    form->showWindow();
}

PicForm* Main::picForm()
{
    // The picker is made on first use, and anew after the user closed it from its title bar.
    if (!m_picForm)
        m_picForm = new PicForm(*this, this);
    return m_picForm;
}

void Main::openPicture()
{
    picForm()->openPicture(m_dialog);
}

void Main::showHelpContents()
{
    m_dialog.helpFile = m_folder.file(QStringLiteral("huebench.hlp"));
    m_dialog.helpCommand = HelpCommand::Contents;
    m_dialog.showHelp();
}

void Main::showHelpOnHelp()
{
    m_dialog.helpCommand = HelpCommand::HelpOnHelp;
    m_dialog.showHelp();
}

void Main::showAbout()
{
    // Made on first use, and anew after the user closed it from its title bar.
    if (!m_about)
        m_about = new About(m_registry, this);
    m_about->showWindow();
}

HTMLForm* Main::htmlForm() const
{
    return m_htmlForm;
}
