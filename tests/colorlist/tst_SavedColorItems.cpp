#include "colorlist/SavedColorItems.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

using namespace colorlist;

namespace {

QStringList numbered(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(QStringLiteral("Color %1").arg(i));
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

// The section as it must read for the names: the placeholder only while there are none, then one item a name.
QStringList expected(const QStringList& names)
{
    QStringList shown{QStringLiteral("MColor0=(Empty)") + (names.isEmpty() ? u'+' : u'-')};
    for (qsizetype i = 0; i < names.size(); ++i)
        shown << QStringLiteral("MColor%1=%2+").arg(i + 1).arg(names[i]);
    return shown;
}

} // namespace

class tst_SavedColorItems : public QObject
{
    Q_OBJECT
private slots:
    void longListIsMadeWhileTheProgramWaits();
    void changesWhileALongListIsMadeEndInTheList();
    void changesAmongTheItemsMadeTouchOnlyThem();
    void choosingAnItemGivesItsPositionAfterADelete();
};

void tst_SavedColorItems::longListIsMadeWhileTheProgramWaits()
{
    // GIVEN a menu with the section WHEN its model holds a long list and the menu is never opened
    QMenu menu;
    QStringListModel model(numbered(5000));
    SavedColorItems items(&menu, &model);
    // THEN the program's idle time makes every item, in order
    QTRY_COMPARE_WITH_TIMEOUT(menu.actions().size(), model.rowCount() + 1, 60000);
    QCOMPARE(section(menu), expected(model.stringList()));
}

void tst_SavedColorItems::changesWhileALongListIsMadeEndInTheList()
{
    // GIVEN a long list whose items are still being made
    QMenu menu;
    QStringListModel model;
    SavedColorItems items(&menu, &model);
    model.setStringList(numbered(20000));
    QCoreApplication::processEvents();
    QVERIFY(menu.actions().size() < model.rowCount() + 1);
    // WHEN the list loses its first entry, has one renamed far down, gains one at the end, and the menu opens
    model.removeRows(0, 1);
    model.setData(model.index(15000), QStringLiteral("Renamed"));
    model.insertRows(model.rowCount(), 1);
    model.setData(model.index(model.rowCount() - 1), QStringLiteral("Added"));
    emit menu.aboutToShow();
    // THEN the menu shows the new list, item for item
    QCOMPARE(section(menu), expected(model.stringList()));
}

void tst_SavedColorItems::changesAmongTheItemsMadeTouchOnlyThem()
{
    // GIVEN a short list whose items are all made
    QMenu menu;
    QStringListModel model(numbered(6));
    SavedColorItems items(&menu, &model);
    emit menu.aboutToShow();
    const QList<QAction*> before = menu.actions();
    // WHEN one row is renamed, one taken out and one put in at the start
    model.setData(model.index(3), QStringLiteral("Renamed"));
    model.removeRows(1, 1);
    model.insertRows(0, 1);
    model.setData(model.index(0), QStringLiteral("First"));
    // THEN the menu reads the list, and every item kept is the same item it was, renumbered where it moved
    QCOMPARE(section(menu), expected(model.stringList()));
    const QList<QAction*> after = menu.actions();
    QVERIFY(after[2] == before[1]);
    QVERIFY(after[4] == before[4]);
    QVERIFY(after[6] == before[6]);
    // AND emptied, only the placeholder shows
    model.setStringList({});
    QCOMPARE(section(menu), expected({}));
}

void tst_SavedColorItems::choosingAnItemGivesItsPositionAfterADelete()
{
    QMenu menu;
    QStringListModel model(numbered(4));
    SavedColorItems items(&menu, &model);
    model.removeRows(1, 1);
    QCOMPARE(section(menu), expected(model.stringList()));
    QSignalSpy chosen(&items, &SavedColorItems::chosen);
    menu.findChild<QAction*>(QStringLiteral("MColor3"))->trigger();
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.constFirst().constFirst().value<qsizetype>(), qsizetype(2));
}

QTEST_MAIN(tst_SavedColorItems)
#include "tst_SavedColorItems.moc"
