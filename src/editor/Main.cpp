#include "Main.h"

#include "colorlist/ColorListCommands.h"
#include "colorlist/ListForm.h"
#include "colorlist/PaletteCommands.h"
#include "colorlist/SaveMessages.h"
#include "colorlist/SavedColorItems.h"
#include "colorlist/SavedColors.h"
#include "editor/ColorBoxActions.h"
#include "editor/ColorMixer.h"
#include "editor/EditorDrops.h"
#include "editor/MainActions.h"
#include "help/About.h"
#include "page/HTMLForm.h"
#include "page/PageColorsModel.h"
#include "page/PageColorsPanel.h"
#include "page/PageColorsSteps.h"
#include "page/PagePreview.h"
#include "page/ThemeCommands.h"
#include "picker/PicForm.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/widgets/CaptionFit.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/PlaceControl.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/FirstPaint.h"
#include "platform/windows/StatusHints.h"
#include "platform/windows/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>

namespace {

// The Page Preview's one action, offered by every menu that offers it; F5 runs it from any of the program's
// windows.
QAction* pagePreviewAction(QWidget* window)
{
    auto* action = new QAction(Main::tr("Page Pre&view"), window);
    action->setObjectName(QStringLiteral("MPagePreview"));
    action->setShortcut(Qt::Key_F5);
    action->setShortcutContext(Qt::ApplicationShortcut);
    window->addAction(action);
    return action;
}

// The most steps the user can take back.
constexpr int undoSteps = 100;

// The undo step a colour brought in makes, named for where it came from.
QString stepName(ColorSource source)
{
    switch (source) {
    case ColorSource::SelectColor:
        return Main::tr("Select Color");
    case ColorSource::Paste:
        return Main::tr("Paste");
    case ColorSource::Drop:
        return Main::tr("Drop");
    case ColorSource::Screen:
        return Main::tr("Pick from Screen");
    case ColorSource::Picture:
        return Main::tr("Pick from Picture");
    case ColorSource::SavedColor:
        return Main::tr("Saved Color");
    case ColorSource::Swatch:
        return Main::tr("Take from Swatch");
    case ColorSource::Recent:
        return Main::tr("Recent Color");
    }
    return {};
}

} // namespace

Main::Main(ProgramContext context, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_context(std::move(context)), m_dialog(m_context.dialogs, this), m_pageColors(new page::PageColorsModel(this)),
      m_saved(new colorlist::SavedColors(m_context.folder.dataPath(), this)),
      m_pagePreviewAction(pagePreviewAction(this)), m_undo(new QUndoStack(this)), m_recent(m_context.recentColorsFile),
      m_preview(*m_pageColors, m_context.dialogs, m_context.registry, m_pagePreviewAction, m_context.folder, this),
      m_help(m_dialog, m_context.folder, m_context.language)
{
    setObjectName(QStringLiteral("Main"));
    m_undo->setUndoLimit(undoSteps);
    setWindowTitle(QStringLiteral("Huebench"));
    m_context.registry.add(this);
    // Only a return from another of the program's windows counts (or the first activation), not one from a
    // dialog or another application.
    connect(&m_context.registry, &WindowRegistry::activated, this, [this](QWidget*, QWidget* now) {
        if (now == this)
            activate();
    });
    buildClient();
    bindCommands();
    addColorExchange();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The layout's boxes are fixed; a longer caption is drawn narrower to fit, in any language.
    fitCaptions(this);
    load();
}

void Main::buildClient()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(twips(7215), twips(3915));
    setCentralWidget(client);

    auto* toolbar = placeControl(new QToolBar(client), "Toolbar1", twipsRect(0, 0, 7215, 390));
    toolbar->setMovable(false);
    toolbar->setAccessibleName(tr("Toolbar"));
    m_actions = new MainActions(this, toolbar, m_pagePreviewAction, *m_undo);

    m_hints = new StatusHints([this](const QString& text) { showStatusText(text); }, this);
    m_pageColorsPanel = new PageColorsPanel(
        *m_pageColors, *m_undo, [this] { return m_mixer->currentColor(); }, *m_hints, client);
    m_statusBar = placeControl(new QStatusBar(client), "StatusBar", twipsRect(0, 3630, 7215, 285));
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->setAccessibleName(tr("Status"));
    m_mixer = new ColorMixer(client, *m_hints);

    const EtchedSeparator belowToolbar =
        etchedSeparator(client, 0, 400, 6480, 20, QStringLiteral("Line1"), QStringLiteral("Line2"));
    m_line1 = belowToolbar.shadow;
    m_line2 = belowToolbar.light;

    // Down the colour editor, then the page colours.
    setTabOrder(m_mixer->lastInTabChain(), m_pageColorsPanel->firstInTabChain());
}

// The window's closing moves the focus once Main itself is gone; its hints must not speak of that.
Main::~Main()
{
    delete m_hints;
}

void Main::bindCommands()
{
    m_savedItems = new colorlist::SavedColorItems(m_actions->colorsMenu(), m_saved);
    connect(m_saved, &colorlist::SavedColors::loaded, this, &Main::showListState);
    connect(m_savedItems, &colorlist::SavedColorItems::chosen, this, [this](qsizetype position) {
        if (const auto color = m_saved->colorAt(position))
            bringInColor(*color, ColorSource::SavedColor);
    });
    connect(m_pageColorsPanel, &PageColorsPanel::colorTaken, this,
            [this](colour::Components color) { bringInColor(color, ColorSource::Swatch); });

    connect(m_actions->openPicture(), &QAction::triggered, this, [this] { picForm()->openPicture(m_dialog); });
    connect(m_actions->generatePreview(), &QAction::triggered, this, [this] { m_preview.generatePreview(); });
    connect(m_actions->viewHtmlCode(), &QAction::triggered, this, [this] { m_preview.viewHtmlCode(); });
    connect(m_actions->exit(), &QAction::triggered, this, &QWidget::close);
    connect(m_actions->selectColor(), &QAction::triggered, this, &Main::selectColor);
    connect(m_actions->addCurrentColor(), &QAction::triggered, this,
            [this] { colorlist::addCurrentColor(*m_saved, m_context.dialogs, *this, this, m_undo); });
    connect(m_actions->modifyList(), &QAction::triggered, this, [this] { listForm()->showWindow(); });
    connect(m_actions->importColors(), &QAction::triggered, this, &Main::importColors);
    connect(m_actions->importPageTheme(), &QAction::triggered, this, &Main::importPageTheme);
    connect(m_actions->exportPageTheme(), &QAction::triggered, this, [this] {
        if (const auto done =
                page::exportPageTheme(m_pageColors->theme(), m_context.folder.dataPath(), m_context.dialogs, this))
            showStatusText(*done);
    });
    connect(m_actions->exportList(), &QAction::triggered, this, [this] {
        if (const auto done = colorlist::exportList(*m_saved, m_context.dialogs, this))
            showStatusText(*done);
    });
    connect(m_actions->helpContents(), &QAction::triggered, this,
            [this] { showHelpFor(QApplication::activeWindow()); });
    connect(m_actions->helpOnHelp(), &QAction::triggered, this, [this] { m_help.showHelpOnHelp(); });
    connect(m_actions->about(), &QAction::triggered, this, &Main::showAbout);
    connect(m_pagePreviewAction, &QAction::triggered, this, &Main::showPagePreview);
    connect(m_actions->recentColorsMenu(), &QMenu::aboutToShow, this, &Main::fillRecentColors);
    m_actions->recentColorsMenu()->setEnabled(!m_recent.colors().isEmpty());
}

// Colours come and go through the clipboard, the screen and drag and drop; picture files come in by drop.
void Main::addColorExchange()
{
    ColorBoxActions* box = m_mixer->addColorExchange(*this, m_pagePreviewAction);
    m_actions->addColorCommands(box->copyAction(), box->copyAsMenu(), box->pasteAction(), box->pickAction());
    connect(m_actions->editMenu(), &QMenu::aboutToShow, box, &ColorBoxActions::updatePick);
    m_mixer->recordStepsIn(*m_undo);
    m_drops = new EditorDrops(this, *this, [this](const QString& file) { return picForm()->openPictureFile(file); });
    const auto addTarget = [drops = m_drops](QWidget* target, const std::function<void(colour::Components)>& take) {
        drops->addColorTarget(target, take);
    };
    m_mixer->addColorTargets(addTarget, [this](colour::Components color) { bringInColor(color, ColorSource::Drop); });
    m_pageColorsPanel->addColorTargets(addTarget);
}

void Main::load()
{
    m_saved->load();
    afterFirstPaint(centralWidget(), this, [this] {
        // Said once the window is on screen, so that the user sees what it speaks of; every command that would
        // rewrite the file says it again.
        if (m_saved->isOverFull())
            m_context.dialogs.showError({this, windowTitle(), colorlist::overFullMessage(m_saved->folder())});
        // The Page Preview is made while the program waits for the user, so that F5 has only to show it.
        pagePreview().prepare();
    });
    setWindowIcon(programIcon());

    const QRect screen = this->screen()->availableGeometry();
    move(screen.center() - QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
}

// After each load of the saved colours: Modify List is there to use only while there is a list to modify.
void Main::showListState()
{
    m_actions->setListEnabled(m_saved->rowCount() > 0);
    m_actions->refreshListButtonImage();
}

ListForm* Main::listForm()
{
    if (!m_listForm) {
        m_listForm = new ListForm(*m_saved, m_context.dialogs, *m_undo, m_context.registry, this);
        connect(m_listForm, &ListForm::statusText, this, &Main::showStatusText);
    }
    return m_listForm;
}

// The editor's help is the contents; each window beside it has a topic of its own, and the help viewer's is
// its page on using it.
void Main::showHelpFor(const QWidget* window)
{
    static const std::pair<QLatin1String, QLatin1String> topics[] = {
        {QLatin1String("PicForm"), QLatin1String("picker")},
        {QLatin1String("ListForm"), QLatin1String("modify")},
        {QLatin1String("HTMLForm"), QLatin1String("htmlcode")},
        {QLatin1String("PagePreview"), QLatin1String("pagepreview")},
        {QLatin1String("About"), QLatin1String("help")},
    };
    const QString name = window ? window->objectName() : QString();
    if (name == QLatin1String("HelpViewer")) {
        m_help.showHelpOnHelp();
        return;
    }
    for (const auto& [windowName, topic] : topics) {
        if (name == windowName) {
            m_help.showTopic(topic);
            return;
        }
    }
    m_help.showContents();
}

void Main::openPictureFile(const QString& path)
{
    m_drops->openPicture(path);
}

// Both schemes take the theme read in one undo step.
void Main::importPageTheme()
{
    const auto imported = page::importPageTheme(m_pageColors->theme(), m_context.dialogs, this);
    if (!imported)
        return;
    //: An undo step, as the Edit menu names it: "Undo Import Page Theme".
    page::recordPageColors(*m_undo, *m_pageColors, tr("Import Page Theme"),
                           [&] { m_pageColors->setTheme(imported->theme); });
    showStatusText(imported->status);
}

// The colours imported are shown where they are in the list, which the import makes when there is none.
void Main::importColors()
{
    if (const auto first = colorlist::importColors(*m_saved, m_context.dialogs, this, m_undo))
        listForm()->showEntry(*first);
}

void Main::activate()
{
    m_mixer->focusColorBox();
    const int outerWidth = pixelsToTwips(frameGeometry().width());
    m_line1->setX2(outerWidth);
    m_line2->setX2(outerWidth);
}

void Main::closeEvent(QCloseEvent* event)
{
    const QList<QWidget*> others{m_about.data(), m_listForm, htmlForm(), m_picForm.data(), m_pagePreview.data()};
    for (QWidget* window : others) {
        if (window)
            window->close();
    }
    event->accept();
}

void Main::bringInColor(colour::Components components, ColorSource source)
{
    m_mixer->bringInColor(components, stepName(source));
    if (source != ColorSource::Swatch && source != ColorSource::Recent)
        addRecentColor(components);
}

void Main::addRecentColor(colour::Components color)
{
    m_recent.add(color);
    m_actions->recentColorsMenu()->setEnabled(true);
}

// Each recent colour shows its colour and its hex text, after an access key.
void Main::fillRecentColors()
{
    QMenu* menu = m_actions->recentColorsMenu();
    menu->clear();
    const QList<colour::Components>& colors = m_recent.colors();
    for (qsizetype i = 0; i < colors.size(); ++i) {
        const colour::Components color = colors[i];
        QPixmap swatch(16, 16);
        swatch.fill(Qt::black);
        QPainter(&swatch).fillRect(1, 1, 14, 14, QColor(color.red, color.green, color.blue));
        const QString number = QString::number(i + 1);
        const QString key = number.size() == 1 ? u'&' + number : number.first(1) + u'&' + number.sliced(1);
        QAction* item = menu->addAction(QIcon(swatch), key + QStringLiteral(" #") + colour::hexText(color));
        item->setObjectName(QStringLiteral("MRecent%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, color] { bringInColor(color, ColorSource::Recent); });
    }
}

QString Main::hexValueText() const
{
    return m_mixer->hexValueText();
}

QStringList Main::decimalTexts() const
{
    return m_mixer->decimalTexts();
}

void Main::showStatusText(const QString& text)
{
    m_statusBar->showMessage(text);
}

void Main::selectColor()
{
    // A cancel still frees the sliders and sets them to the colour shown.
    std::optional<colour::ColorValue> chosen;
    m_mixer->recordStep(stepName(ColorSource::SelectColor), [this, &chosen] {
        m_mixer->freeSliders();
        const colour::ColorValue current = m_mixer->currentColor();
        chosen = m_dialog.askColor(current);
        m_mixer->setSliders(colour::paddedHexComponents(chosen.value_or(current)));
    });
    if (chosen)
        addRecentColor(colour::paddedHexComponents(*chosen));
}

PicForm* Main::picForm()
{
    // The picker is made on first use, and anew after the user closed it from its title bar.
    if (!m_picForm) {
        m_picForm = new PicForm(*this, m_context.registry, this);
        connect(m_picForm, &PicForm::pictureChanged, m_actions, &MainActions::refreshListButtonImage);
    }
    return m_picForm;
}

void Main::showAbout()
{
    // Made on first use, and anew after the user closed it from its title bar.
    if (!m_about)
        m_about = new About(m_context.registry, this);
    m_about->showWindow();
}

// Made once, it is not one of the windows that hide each other: the user mixes with it open.
PagePreview& Main::pagePreview()
{
    if (!m_pagePreview) {
        m_pagePreview = new PagePreview(
            *m_pageColors, *m_undo, [this] { return m_mixer->currentColor(); }, [this] { return m_clock(); }, this);
        connect(m_pagePreview, &PagePreview::colorTaken, this,
                [this](colour::Components color) { bringInColor(color, ColorSource::Swatch); });
        connect(m_pagePreview, &PagePreview::suggested, this,
                [this](colour::ColorValue color) { addRecentColor(colour::paddedHexComponents(color)); });
    }
    return *m_pagePreview;
}

void Main::showPagePreview()
{
    pagePreview().showWindow();
}
