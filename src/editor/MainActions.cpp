#include "MainActions.h"

#include "platform/drawing/ProgramIcon.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <QUndoStack>

MainActions::MainActions(QMainWindow* window, QToolBar* toolbar, QAction* pagePreview, QUndoStack& undoStack)
    : QObject(window), m_toolbar(toolbar)
{
    buildMenus(window, pagePreview, undoStack);
    buildToolbar();
}

namespace {

// An undo or redo entry that names the step it takes back or does again, and runs from any of the program's
// windows.
QAction* stepAction(QMenu* menu, const char* name, const QString& plain, const QString& named,
                    const QList<QKeySequence>& keys)
{
    QAction* action = menu->addAction(plain);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::ApplicationShortcut);
    action->setEnabled(false);
    action->setProperty("plain", plain);
    action->setProperty("named", named);
    return action;
}

// Names the entry after the step, whose name is shown as it stands: an "&" in it is no access key.
void nameStep(QAction* action, QString step)
{
    action->setText(step.isEmpty()
                        ? action->property("plain").toString()
                        : action->property("named").toString().arg(step.replace(u'&', QStringLiteral("&&"))));
}

} // namespace

void MainActions::buildMenus(QMainWindow* window, QAction* pagePreview, QUndoStack& undoStack)
{
    const auto menu = [window](const char* name, const QString& caption) {
        QMenu* m = window->menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    const auto entry = [](QMenu* m, const char* name, const QString& caption, const QKeySequence& shortcut = {}) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(shortcut);
        return a;
    };
    const auto separator = [](QMenu* m, const char* name) {
        m->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    QMenu* file = menu("MFile", tr("&File"));
    m_open = entry(file, "MOpen", tr("&Open Picture..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    separator(file, "MLine1");
    m_generate = entry(file, "MGenerate", tr("&Generate Preview..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    m_viewHtml = entry(file, "MViewHTML", tr("&View HTML Code..."));
    separator(file, "MLine2");
    m_exit = entry(file, "MExit", tr("E&xit"));
    // Ctrl+Q is Exit from any of the program's windows; the menu entry shows no shortcut of its own.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window, m_exit, &QAction::trigger, Qt::ApplicationShortcut);

    m_edit = menu("MEdit", tr("&Edit"));
    const QString undoText = tr("&Undo");
    //: The Edit menu's entry when there is a step to undo: %1 names it, as "Delete "Sea green"".
    const QString undoNamed = tr("&Undo %1");
    const QString redoText = tr("&Redo");
    //: The Edit menu's entry when there is a step to redo: %1 names it, as "Import of 448 Colors".
    const QString redoNamed = tr("&Redo %1");
    QAction* undo = stepAction(m_edit, "MUndo", undoText, undoNamed, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = stepAction(m_edit, "MRedo", redoText, redoNamed,
                               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undo, &QAction::triggered, &undoStack, &QUndoStack::undo);
    connect(redo, &QAction::triggered, &undoStack, &QUndoStack::redo);
    connect(&undoStack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&undoStack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&undoStack, &QUndoStack::undoTextChanged, undo, [undo](const QString& step) { nameStep(undo, step); });
    connect(&undoStack, &QUndoStack::redoTextChanged, redo, [redo](const QString& step) { nameStep(redo, step); });
    separator(m_edit, "MEditLine1");
    // The colour box's commands come here, then the list's way in and out, and the colours brought in last.
    m_colorCommandsEnd = m_edit->addSeparator();
    m_colorCommandsEnd->setObjectName(QStringLiteral("MEditLine2"));
    m_import = entry(m_edit, "MImport", tr("&Import Colors..."));
    m_export = entry(m_edit, "MExport", tr("&Export List..."));
    m_export->setEnabled(false);
    m_importTheme = entry(m_edit, "MImportTheme", tr("Import Page &Theme..."));
    m_exportTheme = entry(m_edit, "MExportTheme", tr("Export Page T&heme..."));
    m_recent = m_edit->addMenu(tr("Rece&nt Colors"));
    m_recent->setObjectName(QStringLiteral("MRecentColors"));

    QMenu* view = menu("MView", tr("&View"));
    view->addAction(pagePreview);

    m_colors = menu("MColors", tr("&Colors"));
    m_choose = entry(m_colors, "MChoose", tr("&Select Color..."));
    m_add = entry(m_colors, "MAdd", tr("&Add Current Color..."));
    //: The caption marks two letters; the first one is the menu entry's access key.
    m_modifyList = entry(m_colors, "MModifyList", tr("&Modify &List..."));
    m_modifyList->setEnabled(false);
    separator(m_colors, "MLine3");

    QMenu* help = menu("MHelp", tr("&Help"));
    m_contents = entry(help, "MHuebenchHelp", tr("&Huebench Help..."), QKeySequence(Qt::Key_F1));
    // F1 asks for help from any of the program's windows, which the command opens at that window's topic.
    m_contents->setShortcutContext(Qt::ApplicationShortcut);
    m_helpOnHelp = entry(help, "MHelpOnHelp", tr("Using H&elp..."));
    separator(help, "MLine4");
    m_about = entry(help, "MAbout", tr("&About..."));
}

// The toolbar's buttons in their order, each with its tool tip and its picture; the separators stand between the
// groups. The tool tip names the command the button runs.
struct MainActions::Button
{
    const char* toolTip;
    ToolbarPicture picture;
    QAction* MainActions::*entry;
    bool separatorBefore;
};

const std::array<MainActions::Button, 6> MainActions::buttons{{
    {QT_TRANSLATE_NOOP("MainActions", "Open Picture"), ToolbarPicture::FolderWithRisingArrow, &MainActions::m_open,
     true},
    {QT_TRANSLATE_NOOP("MainActions", "Generate Preview"), ToolbarPicture::PageWithGlobe, &MainActions::m_generate,
     true},
    {QT_TRANSLATE_NOOP("MainActions", "View HTML Code"), ToolbarPicture::PageWithMagnifier, &MainActions::m_viewHtml,
     false},
    {QT_TRANSLATE_NOOP("MainActions", "Select Color"), ToolbarPicture::PaletteWithPointer, &MainActions::m_choose,
     true},
    {QT_TRANSLATE_NOOP("MainActions", "Add Current Color"), ToolbarPicture::PaletteWithPlus, &MainActions::m_add,
     false},
    {QT_TRANSLATE_NOOP("MainActions", "Modify List"), ToolbarPicture::PaletteToSmallPaletteInGreys,
     &MainActions::m_modifyList, false},
}};

void MainActions::buildToolbar()
{
    m_toolbar->setIconSize(QSize(16, 16));
    for (const Button& b : buttons) {
        if (b.separatorBefore)
            m_toolbar->addSeparator();
        const QString toolTip = tr(b.toolTip);
        QAction* button = m_toolbar->addAction(toolbarPicture(b.picture), toolTip);
        button->setToolTip(toolTip);
        if (b.entry == &MainActions::m_modifyList)
            m_listButton = button;
    }
    m_listButton->setEnabled(false);
    connect(m_toolbar, &QToolBar::actionTriggered, this, &MainActions::buttonClick);
}

// The tool tip alone decides, compared with the commands' names as the user reads them, so buttons can be moved or
// renumbered freely; a tool tip that names no command runs nothing.
void MainActions::buttonClick(QAction* button)
{
    for (const Button& b : buttons) {
        if (button->toolTip() == tr(b.toolTip)) {
            (this->*b.entry)->trigger();
            return;
        }
    }
}

void MainActions::addColorCommands(QAction* copy, QMenu* copyAs, QAction* paste, QAction* pick)
{
    m_edit->insertAction(m_colorCommandsEnd, copy);
    m_edit->insertMenu(m_colorCommandsEnd, copyAs);
    m_edit->insertActions(m_colorCommandsEnd, {paste, pick});
}

void MainActions::setListEnabled(bool enabled)
{
    m_modifyList->setEnabled(enabled);
    m_listButton->setEnabled(enabled);
    m_export->setEnabled(enabled);
}

void MainActions::refreshListButtonImage()
{
    m_listButton->setIcon(toolbarPicture(m_listButton->isEnabled() ? ToolbarPicture::PaletteToSmallPalette
                                                                   : ToolbarPicture::PaletteToSmallPaletteInGreys));
}
