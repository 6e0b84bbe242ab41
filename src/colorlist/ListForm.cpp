#include "ListForm.h"

#include "colorlist/ColorListCommands.h"
#include "colorlist/ColorListFile.h"
#include "colorlist/ListPreview.h"
#include "colorlist/PaletteCommands.h"
#include "colorlist/SaveMessages.h"
#include "colorlist/SavedColors.h"
#include "platform/drawing/ProgramIcon.h"
#include "platform/widgets/CaptionFit.h"
#include "platform/widgets/ColorSwatch.h"
#include "platform/widgets/KeyboardMenu.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/PlaceControl.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/HideOnDeactivate.h"
#include "platform/windows/ShowWindow.h"
#include "platform/windows/WindowKeys.h"
#include "platform/windows/WindowRegistry.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* b = placeControl(new QPushButton(caption, parent), name, geometry);
    b->setAutoDefault(false);
    return b;
}

} // namespace

ListForm::ListForm(colorlist::SavedColors& saved, Dialogs& dialogs, QUndoStack& undo, WindowRegistry& registry,
                   QWidget* parent)
    : QWidget(parent, programWindowFlags), m_saved(saved), m_dialogs(dialogs), m_undo(undo), m_dialog(dialogs, this)
{
    setObjectName(QStringLiteral("ListForm"));
    setWindowTitle(tr("Modify Color List"));
    setWindowIcon(programIcon());
    setFixedSize(twips(3675), twips(2760));

    m_visibleList = placeControl(new ListBox(&m_saved, this), "VisibleColorList", twipsRect(180, 180, 1995, 2400));
    m_visibleList->setAccessibleName(tr("Saved colors"));
    m_itemColor = placeControl(new ColorSwatch(this), "ItemColor", twipsRect(2400, 180, 1095, 480));
    m_itemColor->setAccessibleName(tr("Color preview"));
    m_change = button(this, "ChangeColor", tr("Ch&ange..."), twipsRect(2400, 780, 1095, 375));
    m_rename = button(this, "RenameBtn", tr("&Rename..."), twipsRect(2400, 1260, 1095, 375));
    m_delete = button(this, "DeleteBtn", tr("&Delete"), twipsRect(2400, 1740, 1095, 375));
    m_close = button(this, "Close", tr("&Close"), twipsRect(2400, 2220, 1095, 375));

    QWidget* order[] = {m_close, m_rename, m_delete, m_itemColor, m_change, m_visibleList};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(m_visibleList, &ListBox::currentRowChanged, this, &ListForm::selection);
    connect(m_change, &QPushButton::clicked, this, &ListForm::changeColor);
    connect(m_rename, &QPushButton::clicked, this, &ListForm::rename);
    connect(m_delete, &QPushButton::clicked, this, &ListForm::deleteEntry);
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);

    m_import = new QAction(tr("&Import Colors..."), this);
    m_import->setObjectName(QStringLiteral("ImportColors"));
    m_export = new QAction(tr("E&xport List..."), this);
    m_export->setObjectName(QStringLiteral("ExportList"));
    connect(m_import, &QAction::triggered, this, &ListForm::importColors);
    connect(m_export, &QAction::triggered, this, [this] {
        if (const auto done = colorlist::exportList(m_saved, m_dialogs, this))
            emit statusText(*done);
    });
    m_visibleList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_visibleList, &QWidget::customContextMenuRequested, this, &ListForm::showListMenu);
    m_visibleList->installEventFilter(this);
    // No button takes Enter or Esc; Ctrl+W hides the window as its Close button does.
    onWindowKeys(this, {closeWindowKey}, [this] { hide(); });

    // A reload of the list selects nothing; the window's own steps select.
    connect(&m_saved, &colorlist::SavedColors::loading, this, [this] {
        m_visibleList->setCurrentRow(-1);
        m_current = -1;
    });

    fitCaptions(this);
    new HideOnDeactivate(this, registry);
    connect(&registry, &WindowRegistry::activated, this, [this](QWidget*, QWidget* now) {
        if (now == this)
            activation();
    });
}

const colorlist::ColorList& ListForm::entries() const
{
    return m_saved.entries();
}

void ListForm::showWindow()
{
    showProgramWindow(this, m_shownBefore, m_close);
}

void ListForm::showEntry(qsizetype entry)
{
    m_activationRow = int(entry);
    if (isActiveWindow())
        activation();
    else
        showWindow();
}

void ListForm::closeEvent(QCloseEvent* event)
{
    // Closing only hides it; the same window comes back with the next Modify List.
    event->ignore();
    hide();
}

bool ListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_visibleList && event->type() == QEvent::KeyPress &&
        isMenuKeyStandIn(*static_cast<QKeyEvent*>(event))) {
        openMenuFromKeyboard(m_visibleList);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ListForm::activation()
{
    const int row = std::exchange(m_activationRow, 0);
    if (m_visibleList->count() > 0) {
        setVisibleRow(std::clamp(row, 0, m_visibleList->count() - 1));
        m_visibleList->scrollTo(m_visibleList->currentIndex());
    }
    setEditingEnabled(!entries().isEmpty());
}

void ListForm::selection()
{
    const int row = m_visibleList->currentRow();
    if (m_visibleList->count() == 0 || row < 0)
        return;
    setCurrent(row);
}

void ListForm::preview()
{
    const QString value = m_current >= 0 && m_current < entries().size() ? entries().at(m_current).value : QString();
    if (const auto color = colorlist::previewColor(value))
        m_itemColor->setBackColor(*color);
}

// Setting a list's position from code runs its handling, as a click on it does, also when the position is the
// one it already has.
void ListForm::setVisibleRow(int row)
{
    if (m_visibleList->currentRow() == row)
        selection();
    else
        m_visibleList->setCurrentRow(row);
}

void ListForm::setCurrent(qsizetype entry)
{
    m_current = entry;
    preview();
}

void ListForm::setEditingEnabled(bool enabled)
{
    m_rename->setEnabled(enabled);
    m_delete->setEnabled(enabled);
    if (!enabled)
        m_itemColor->setBackColor(colour::lightGrey);
    m_change->setEnabled(enabled);
}

void ListForm::changeColor()
{
    const qsizetype row = m_current;
    if (row < 0)
        return;
    // A cancel keeps the colour shown, and the entry is rewritten with it all the same.
    const QString value = colour::paddedHexText(m_dialog.chooseColor(m_itemColor->backColor()));
    //: The undo step of a Change; %1 is the entry's name.
    rewrite(tr("Change \"%1\"").arg(entries().at(row).name),
            [row, &value](colorlist::ColorList& entries) { entries[row].value = value; });
    setVisibleRow(0);
}

void ListForm::rename()
{
    const qsizetype row = m_current;
    if (row < 0)
        return;
    const QString answer =
        m_dialogs.askText({this, tr("Rename Color"), tr("Enter a new name for this color. "), entries().at(row).name});
    if (answer.isEmpty())
        return;
    const QString name = colorlist::storedName(answer);
    if (!colorlist::isStorable(name)) {
        m_dialogs.showError({this, windowTitle(), colorlist::unstorableNameMessage()});
        return;
    }
    //: The undo step of a Rename; %1 is the entry's name before it.
    rewrite(tr("Rename \"%1\"").arg(entries().at(row).name),
            [row, &name](colorlist::ColorList& entries) { entries[row].name = name; });
    setVisibleRow(0);
}

void ListForm::deleteEntry()
{
    const qsizetype row = m_current;
    if (row < 0)
        return;
    const QString question = tr("Remove the color named \"%1\" from list?").arg(entries().at(row).name);
    if (!m_dialogs.askYesNo({this, tr("Delete Color"), question}))
        return;
    //: The undo step of a Delete; %1 is the entry's name.
    rewrite(tr("Delete \"%1\"").arg(entries().at(row).name),
            [row](colorlist::ColorList& entries) { entries.removeAt(row); });
    if (!entries().isEmpty()) {
        setCurrent(0);
    } else {
        setCurrent(-1);
        setEditingEnabled(false);
    }
    showWindow();
}

void ListForm::rewrite(const QString& stepName, const std::function<void(colorlist::ColorList& entries)>& change)
{
    colorlist::rewriteAndReload(m_saved, m_dialogs, this, windowTitle(), entries(),
                                [&change](const colorlist::ColorList& records) {
                                    colorlist::ColorList entries = colorlist::loadedEntries(records);
                                    change(entries);
                                    return entries;
                                },
                                {&m_undo, stepName});
}

void ListForm::showListMenu(QPoint position)
{
    auto* menu = new QMenu(m_visibleList);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({m_import, m_export});
    menu->popup(m_visibleList->viewport()->mapToGlobal(position));
}

void ListForm::importColors()
{
    const std::optional<qsizetype> first = colorlist::importColors(m_saved, m_dialogs, this, &m_undo);
    // The reload leaves no row selected; the window takes up its list again as when it becomes active.
    showEntry(first.value_or(0));
}
