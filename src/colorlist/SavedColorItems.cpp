#include "SavedColorItems.h"

#include "colorlist/ColorListFile.h"
#include "platform/widgets/AppendActions.h"
#include "platform/windows/FirstPaint.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>

#include <algorithm>

namespace colorlist {

namespace {

// What is made at once when the list changes: the item an Add appends, not the thousands of a long list.
constexpr qint64 atOnceMilliseconds = 1;
// Long enough to make a few hundred items, short enough that the user's next key is not kept waiting.
constexpr qint64 sliceMilliseconds = 4;
// Items go into the menu in runs this long: few enough that a run keeps within the time given.
constexpr int runLength = 64;

QString itemName(qsizetype position)
{
    return QStringLiteral("MColor%1").arg(position + 1);
}

} // namespace

SavedColorItems::SavedColorItems(QMenu* menu, QAbstractItemModel* model)
    : QObject(menu), m_menu(menu), m_model(model), m_placeholder(menu->addAction(QString(emptyListMarkerName)))
{
    m_placeholder->setObjectName(itemName(-1));
    m_placeholder->setEnabled(false);
    connect(m_menu, &QMenu::aboutToShow, this, &SavedColorItems::makeRest);
    connect(m_menu, &QMenu::triggered, this, [this](QAction* action) {
        const qsizetype position = m_items.indexOf(action);
        if (position >= 0)
            emit chosen(position);
    });
    connect(&m_slices, &QTimer::timeout, this, &SavedColorItems::makeSlice);
    connect(m_model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rowsInserted(first, last); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { rowsRemoved(first, last); });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& top, const QModelIndex& bottom) { recaption(top.row(), bottom.row()); });
    connect(m_model, &QAbstractItemModel::modelReset, this, &SavedColorItems::reset);
    // Slices wait for the first painting of the window the menu belongs to, so that the program shows its
    // window first.
    if (QWidget* owner = m_menu->parentWidget()) {
        afterFirstPaint(owner->window(), this, [this] {
            m_windowPainted = true;
            if (m_items.size() < m_model->rowCount())
                m_slices.start();
        });
    } else {
        m_windowPainted = true;
    }
    reset();
}

QAction* SavedColorItems::newItem(int row)
{
    auto* item = new QAction(m_model->index(row, 0).data().toString(), m_menu);
    item->setObjectName(itemName(row));
    return item;
}

// Rows that come before items already made get theirs at once; rows past them are made with the rest.
void SavedColorItems::rowsInserted(int first, int last)
{
    if (first < m_items.size()) {
        QAction* before = m_items[first];
        QList<QAction*> added;
        for (int row = first; row <= last; ++row)
            added << newItem(row);
        m_menu->insertActions(before, added);
        m_items.insert(first, added.size(), nullptr);
        std::copy(added.cbegin(), added.cend(), m_items.begin() + first);
        renumberFrom(last + 1);
    }
    showPlaceholder();
    makeSoon();
}

void SavedColorItems::rowsRemoved(int first, int last)
{
    if (first < m_items.size()) {
        const qsizetype end = std::min<qsizetype>(last + 1, m_items.size());
        for (qsizetype i = first; i < end; ++i)
            delete m_items[i];
        m_items.remove(first, end - first);
        renumberFrom(first);
    }
    showPlaceholder();
}

void SavedColorItems::recaption(int first, int last)
{
    for (qsizetype i = first; i <= last && i < m_items.size(); ++i)
        m_items[i]->setText(m_model->index(int(i), 0).data().toString());
}

void SavedColorItems::reset()
{
    qDeleteAll(m_items);
    m_items.clear();
    showPlaceholder();
    makeSoon();
}

void SavedColorItems::renumberFrom(qsizetype position)
{
    for (qsizetype i = position; i < m_items.size(); ++i)
        m_items[i]->setObjectName(itemName(i));
}

void SavedColorItems::showPlaceholder()
{
    m_placeholder->setVisible(m_model->rowCount() == 0);
}

// An open menu shows the whole list; otherwise the rest of a long list is made in slices while the program waits
// for the user.
void SavedColorItems::makeSoon()
{
    if (m_menu->isVisible())
        makeRest();
    else if (!makeItems(atOnceMilliseconds) && m_windowPainted)
        m_slices.start();
}

// The items go into the menu in runs, which take time in their number alone; made in slices, the items of a long
// list keep away from the start-up and from the user's keys.
bool SavedColorItems::makeItems(qint64 milliseconds)
{
    QElapsedTimer spent;
    spent.start();
    const int rows = m_model->rowCount();
    m_items.reserve(rows);
    while (m_items.size() < rows && (milliseconds < 0 || !spent.hasExpired(milliseconds))) {
        QList<QAction*> run;
        for (int row = int(m_items.size()); row < std::min(rows, int(m_items.size()) + runLength); ++row)
            run << newItem(row);
        appendActions(m_menu, run);
        m_items << run;
    }
    return m_items.size() == rows;
}

void SavedColorItems::makeSlice()
{
    if (!makeItems(sliceMilliseconds))
        return;
    m_slices.stop();
    // A menu lays its items out anew when it makes its window, which it does as it first opens, so its first
    // opening lays them out twice. With the window made and the items laid out now, while the program waits, the
    // first opening is spared that. A menu opened before lays out once as it opens after a change, as any menu
    // does, and the program is done sooner.
    if (!m_menu->windowHandle()) {
        m_menu->winId();
        m_menu->sizeHint();
    }
}

void SavedColorItems::makeRest()
{
    makeItems(-1);
    m_slices.stop();
}

} // namespace colorlist
