#include "SavedColorItems.h"

#include "colorlist/NamesEdit.h"

#include <QAction>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>

#include <algorithm>

namespace colorlist {

namespace {

// What is made at once when the list changes: the item an Add appends, not the thousands of a long list.
constexpr qint64 atOnceMilliseconds = 1;
// Long enough to make a few hundred items, short enough that the user's next key is not kept waiting.
constexpr qint64 sliceMilliseconds = 4;

QString itemName(qsizetype position)
{
    return QStringLiteral("MColor%1").arg(position + 1);
}

} // namespace

SavedColorItems::SavedColorItems(QMenu* menu)
    : QObject(menu), m_menu(menu), m_placeholder(menu->addAction(QStringLiteral("(Empty)")))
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
    // Slices wait for the first painting of the window the menu belongs to, so that the program shows its
    // window first.
    if (QWidget* owner = m_menu->parentWidget())
        owner->window()->installEventFilter(this);
    else
        m_windowPainted = true;
}

bool SavedColorItems::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        m_windowPainted = true;
        if (m_items.size() < m_entries.size())
            m_slices.start();
    }
    return false;
}

void SavedColorItems::showEntries(const ColorList& entries)
{
    const ItemsChange change = itemsChange(namesEdit(m_entries, entries), m_items.size());
    m_entries = entries;
    for (qsizetype i = change.first; i < change.first + change.recaptioned; ++i)
        m_items[i]->setText(m_entries.at(i).name);
    const qsizetype shifted = change.first + change.recaptioned;
    removeItems(shifted, change.removed);
    insertItems(shifted, change.inserted);
    if (change.removed != change.inserted)
        renumberFrom(shifted);
    m_placeholder->setVisible(m_entries.isEmpty());
    // An open menu shows the whole list; otherwise the rest of a long list is made in slices while the program
    // waits for the user.
    if (m_menu->isVisible())
        makeRest();
    else if (!makeItems(atOnceMilliseconds) && m_windowPainted)
        m_slices.start();
}

QAction* SavedColorItems::newItem(qsizetype position)
{
    auto* item = new QAction(m_entries.at(position).name, m_menu);
    item->setObjectName(itemName(position));
    return item;
}

void SavedColorItems::insertItems(qsizetype position, qsizetype count)
{
    if (count == 0)
        return;
    QAction* before = m_items[position];
    QList<QAction*> added;
    for (qsizetype i = 0; i < count; ++i)
        added << newItem(position + i);
    m_menu->insertActions(before, added);
    m_items.insert(position, count, nullptr);
    std::copy(added.cbegin(), added.cend(), m_items.begin() + position);
}

void SavedColorItems::removeItems(qsizetype position, qsizetype count)
{
    if (count == 0)
        return;
    for (qsizetype i = position; i < position + count; ++i)
        delete m_items[i];
    m_items.remove(position, count);
}

void SavedColorItems::renumberFrom(qsizetype position)
{
    for (qsizetype i = position; i < m_items.size(); ++i)
        m_items[i]->setObjectName(itemName(i));
}

// A menu takes time to add an item that grows with the items it holds already, so the items of a long list
// cost time that grows with the square of its length: made in slices, they keep it away from the start-up and
// from the user's keys.
bool SavedColorItems::makeItems(qint64 milliseconds)
{
    QElapsedTimer spent;
    spent.start();
    m_items.reserve(m_entries.size());
    while (m_items.size() < m_entries.size() && (milliseconds < 0 || !spent.hasExpired(milliseconds))) {
        QAction* item = newItem(m_items.size());
        m_menu->addAction(item);
        m_items << item;
    }
    return m_items.size() == m_entries.size();
}

void SavedColorItems::makeSlice()
{
    if (!makeItems(sliceMilliseconds))
        return;
    m_slices.stop();
    // A menu lays its items out anew when it makes its window, which it does as it first opens. With the
    // window made and the items laid out now, while the program waits, the first opening is spared that.
    m_menu->winId();
    m_menu->sizeHint();
}

void SavedColorItems::makeRest()
{
    makeItems(-1);
    m_slices.stop();
}

} // namespace colorlist
