#include "platform/accessibility/Accessibility.h"
#include "platform/widgets/AccessMarks.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!face)
        qFatal("no accessible interface for %s", object->metaObject()->className());
    return face;
}

QStringList childNames(QAccessibleInterface* face)
{
    QStringList names;
    for (int i = 0; i < face->childCount(); ++i)
        names << face->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

class tst_AccessibleInterfaces : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void captionsLoseTheirAccessMarks_data();
    void captionsLoseTheirAccessMarks();
    void windowsAreDialogsOrWindowsShowingTheirShownControls_data();
    void windowsAreDialogsOrWindowsShowingTheirShownControls();
    void menuEntries_data();
    void menuEntries();
    void menuBarEntryOpensAndClosesItsMenu();
};

void tst_AccessibleInterfaces::initTestCase()
{
    installAccessibleInterfaces();
}

void tst_AccessibleInterfaces::captionsLoseTheirAccessMarks_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("read");
    QTest::newRow("one mark") << "E&xit"
                              << "Exit";
    QTest::newRow("two marks") << "&Modify &List..."
                               << "Modify List...";
    QTest::newRow("a doubled mark is an ampersand") << "Salt && pepper"
                                                    << "Salt & pepper";
    QTest::newRow("a mark after a doubled one") << "&&&Go"
                                                << "&Go";
    QTest::newRow("a mark before a blank") << "Salt & pepper"
                                           << "Salt  pepper";
    QTest::newRow("nothing left to mark at the end") << "Rock &"
                                                     << "Rock &";
    QTest::newRow("no marks") << "(Empty)"
                              << "(Empty)";
}

void tst_AccessibleInterfaces::captionsLoseTheirAccessMarks()
{
    QFETCH(QString, caption);
    QFETCH(QString, read);
    QCOMPARE(withoutAccessMarks(caption), read);
}

void tst_AccessibleInterfaces::windowsAreDialogsOrWindowsShowingTheirShownControls_data()
{
    QTest::addColumn<Qt::WindowType>("type");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("dialog of another window") << Qt::Dialog << QAccessible::Dialog;
    QTest::newRow("window of its own") << Qt::Window << QAccessible::Window;
}

void tst_AccessibleInterfaces::windowsAreDialogsOrWindowsShowingTheirShownControls()
{
    QFETCH(Qt::WindowType, type);
    QFETCH(QAccessible::Role, role);
    // GIVEN a plain window with a label, a list that only holds data and a button
    QWidget owner;
    QWidget window(type == Qt::Dialog ? &owner : nullptr, type);
    auto* caption = new QLabel(QStringLiteral("Caption"), &window);
    new QLabel(QStringLiteral("Hidden data"), &window);
    window.findChildren<QLabel*>().last()->hide();
    auto* button = new QPushButton(QStringLiteral("&Close"), &window);
    window.show();
    // THEN a screen reader finds the window in its role, with the two shown controls in order
    QAccessibleInterface* face = accessible(&window);
    QCOMPARE(face->role(), role);
    QCOMPARE(childNames(face), (QStringList{"Caption", "Close"}));
    QCOMPARE(face->indexOfChild(accessible(button)), 1);
    QCOMPARE(face->indexOfChild(accessible(window.findChildren<QLabel*>().last())), -1);
    QCOMPARE(accessible(caption)->parent()->object(), &window);
}

void tst_AccessibleInterfaces::menuEntries_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("runs"); // times the entry runs when its actions are done
    QTest::newRow("an entry") << "&Modify &List..." << true << false << QAccessible::MenuItem
                              << QStringList{QAccessibleActionInterface::pressAction()} << 1;
    QTest::newRow("a disabled entry") << "(Empty)" << false << false << QAccessible::MenuItem
                                      << QStringList{QAccessibleActionInterface::pressAction()} << 0;
    QTest::newRow("a checked entry") << "&Independent" << true << true << QAccessible::MenuItem
                                     << QStringList{QAccessibleActionInterface::pressAction()} << 1;
    QTest::newRow("a separator") << "" << true << false << QAccessible::Separator << QStringList{} << 0;
}

void tst_AccessibleInterfaces::menuEntries()
{
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(QAccessible::Role, role);
    QFETCH(QStringList, actions);
    QFETCH(int, runs);
    // GIVEN the entry in a menu, between two plain entries
    QMenu menu;
    menu.addAction(QStringLiteral("&First"));
    QAction* entry = caption.isEmpty() ? menu.addSeparator() : menu.addAction(caption);
    menu.addAction(QStringLiteral("&Last"));
    entry->setEnabled(enabled);
    entry->setCheckable(checked);
    entry->setChecked(checked);
    QSignalSpy triggered(entry, &QAction::triggered);
    // THEN it is the menu's second child, read without access marks, in its role and states
    QAccessibleInterface* menuFace = accessible(&menu);
    QAccessibleInterface* face = menuFace->child(1);
    QCOMPARE(face->object(), entry);
    QCOMPARE(face->parent()->object(), &menu);
    QCOMPARE(menuFace->indexOfChild(face), 1);
    QCOMPARE(face->text(QAccessible::Name), withoutAccessMarks(caption));
    QCOMPARE(face->role(), role);
    QCOMPARE(bool(face->state().disabled), !enabled || role == QAccessible::Separator);
    QCOMPARE(bool(face->state().checked), checked);
    QVERIFY(face->state().invisible);
    // WHEN its actions are done THEN it runs as often as a click would run it
    QCOMPARE(face->actionInterface()->actionNames(), actions);
    for (const QString& action : actions)
        face->actionInterface()->doAction(action);
    QCOMPARE(triggered.count(), runs);
    // WHEN the menu opens THEN the entry shows, and a hidden entry does not
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(!face->state().invisible);
    QVERIFY(!face->rect().isEmpty());
    entry->setVisible(false);
    QVERIFY(face->state().invisible);
}

void tst_AccessibleInterfaces::menuBarEntryOpensAndClosesItsMenu()
{
    // GIVEN a window with a File menu
    QWidget window;
    QMenuBar bar(&window);
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface* face = accessible(&bar)->child(0);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("File"));
    QCOMPARE(face->text(QAccessible::Accelerator),
             QKeySequence(Qt::ALT | Qt::Key_F).toString(QKeySequence::NativeText));
    QCOMPARE(face->child(0)->object(), file);
    QCOMPARE(face->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
    // WHEN its action is done THEN the menu opens; done again, it closes
    face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(file->isVisible());
    QVERIFY(face->state().hasPopup);
    face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!file->isVisible());
}

QTEST_MAIN(tst_AccessibleInterfaces)
#include "tst_AccessibleInterfaces.moc"
