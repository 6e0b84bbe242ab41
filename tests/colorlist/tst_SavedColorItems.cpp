#include "colorlist/SavedColorItems.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace colorlist;

namespace {

ColorList numbered(int count)
{
    ColorList list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("Color %1").arg(i), QStringLiteral("000000")});
    return list;
}

// What a menu holding only the section shows: each action's name and caption, in order, the placeholder first.
QStringList section(const QMenu& menu)
{
    QStringList shown;
    for (const QAction* action : menu.actions())
        shown << action->objectName() + u'=' + action->text() + (action->isVisible() ? u'+' : u'-');
    return shown;
}

// The section as it must read for the list: the placeholder only while the list is empty, then one item a name.
QStringList expected(const ColorList& list)
{
    QStringList shown{QStringLiteral("MColor0=(Empty)") + (list.isEmpty() ? u'+' : u'-')};
    for (qsizetype i = 0; i < list.size(); ++i)
        shown << QStringLiteral("MColor%1=%2+").arg(i + 1).arg(list[i].name);
    return shown;
}

} // namespace

class tst_SavedColorItems : public QObject
{
    Q_OBJECT
private slots:
    void longListIsMadeWhileTheProgramWaits();
    void changesWhileALongListIsMadeEndInTheList();
    void choosingAnItemGivesItsPositionAfterADelete();
};

void tst_SavedColorItems::longListIsMadeWhileTheProgramWaits()
{
    // GIVEN a menu with the section WHEN it is given a long list and never opened
    QMenu menu;
    SavedColorItems items(&menu);
    const ColorList list = numbered(5000);
    items.showEntries(list);
    // THEN the program's idle time makes every item, in order
    QTRY_COMPARE_WITH_TIMEOUT(menu.actions().size(), list.size() + 1, 60000);
    QCOMPARE(section(menu), expected(list));
}

void tst_SavedColorItems::changesWhileALongListIsMadeEndInTheList()
{
    // GIVEN a long list whose items are still being made
    QMenu menu;
    SavedColorItems items(&menu);
    ColorList list = numbered(20000);
    items.showEntries(list);
    QCoreApplication::processEvents();
    QVERIFY(menu.actions().size() < list.size() + 1);
    // WHEN the list loses its first entry, has one renamed far down, gains one at the end, and the menu opens
    list.removeFirst();
    list[15000].name = QStringLiteral("Renamed");
    list.append({QStringLiteral("Added"), QStringLiteral("123456")});
    items.showEntries(list);
    emit menu.aboutToShow();
    // THEN the menu shows the new list, item for item
    QCOMPARE(section(menu), expected(list));
}

void tst_SavedColorItems::choosingAnItemGivesItsPositionAfterADelete()
{
    QMenu menu;
    SavedColorItems items(&menu);
    ColorList list = numbered(4);
    items.showEntries(list);
    list.removeAt(1);
    items.showEntries(list);
    QCOMPARE(section(menu), expected(list));
    QSignalSpy chosen(&items, &SavedColorItems::chosen);
    menu.findChild<QAction*>(QStringLiteral("MColor3"))->trigger();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.constFirst().constFirst().value<qsizetype>(), qsizetype(2));
}

QTEST_MAIN(tst_SavedColorItems)
#include "tst_SavedColorItems.moc"
