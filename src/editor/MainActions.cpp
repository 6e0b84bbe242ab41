#include "MainActions.h"

#include "platform/drawing/ProgramIcon.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>

MainActions::MainActions(QMainWindow* window, QToolBar* toolbar) : QObject(window), m_toolbar(toolbar)
{
    buildMenus(window);
    buildToolbar();
}

void MainActions::buildMenus(QMainWindow* window)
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

    QMenu* file = menu("MFile", QStringLiteral("&File"));
    m_open = entry(file, "MOpen", QStringLiteral("&Open Picture..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    separator(file, "MLine1");
    m_generate = entry(file, "MGenerate", QStringLiteral("&Generate Preview..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    m_viewHtml = entry(file, "MViewHTML", QStringLiteral("&View HTML Code..."));
    separator(file, "MLine2");
    m_exit = entry(file, "MExit", QStringLiteral("E&xit"));
    // Ctrl+Q is Exit from any of the program's windows; the menu entry shows no shortcut of its own.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window, m_exit, &QAction::trigger, Qt::ApplicationShortcut);

    m_colors = menu("MColors", QStringLiteral("&Colors"));
    m_choose = entry(m_colors, "MChoose", QStringLiteral("&Select Color..."));
    m_add = entry(m_colors, "MAdd", QStringLiteral("&Add Current Color..."));
    m_modifyList = entry(m_colors, "MModifyList", QStringLiteral("&Modify &List..."));
    m_modifyList->setEnabled(false);
    separator(m_colors, "MLine3");

    QMenu* help = menu("MHelp", QStringLiteral("&Help"));
    m_contents = entry(help, "MHuebenchHelp", QStringLiteral("&Huebench Help..."), QKeySequence(Qt::Key_F1));
    m_helpOnHelp = entry(help, "MHelpOnHelp", QStringLiteral("Using H&elp..."));
    separator(help, "MLine4");
    m_about = entry(help, "MAbout", QStringLiteral("&About..."));
}

void MainActions::buildToolbar()
{
    m_toolbar->setIconSize(QSize(16, 16));
    const auto button = [this](const QString& toolTip, ToolbarPicture picture) {
        QAction* a = m_toolbar->addAction(toolbarPicture(picture), toolTip);
        a->setToolTip(toolTip);
        return a;
    };
    m_toolbar->addSeparator();
    button(QStringLiteral("Open Picture"), ToolbarPicture::FolderWithRisingArrow);
    m_toolbar->addSeparator();
    button(QStringLiteral("Generate Preview"), ToolbarPicture::PageWithGlobe);
    button(QStringLiteral("View HTML Code"), ToolbarPicture::PageWithMagnifier);
    m_toolbar->addSeparator();
    button(QStringLiteral("Select Color"), ToolbarPicture::PaletteWithPointer);
    button(QStringLiteral("Add Current Color"), ToolbarPicture::PaletteWithPlus);
    m_listButton = button(QStringLiteral("Modify List"), ToolbarPicture::PaletteToSmallPaletteInGreys);
    m_listButton->setEnabled(false);
    connect(m_toolbar, &QToolBar::actionTriggered, this, &MainActions::buttonClick);
}

void MainActions::buttonClick(QAction* button)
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

void MainActions::setListEnabled(bool enabled)
{
    m_modifyList->setEnabled(enabled);
    m_listButton->setEnabled(enabled);
}

void MainActions::refreshListButtonImage()
{
    m_listButton->setIcon(toolbarPicture(m_listButton->isEnabled() ? ToolbarPicture::PaletteToSmallPalette
                                                                   : ToolbarPicture::PaletteToSmallPaletteInGreys));
}
