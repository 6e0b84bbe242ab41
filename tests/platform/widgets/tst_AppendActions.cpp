#include "platform/widgets/AppendActions.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

// A widget that notes the actions it is told of, by their text: "+A" added at the end, "-A" removed.
class Listener : public QWidget
{
public:
    QStringList heard;

protected:
    void actionEvent(QActionEvent* event) override
    {
        if (event->type() == QEvent::ActionAdded)
            heard << u'+' + event->action()->text() + (event->before() ? QStringLiteral(" before") : QString());
        else if (event->type() == QEvent::ActionRemoved)
            heard << u'-' + event->action()->text();
    }
};

QStringList texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* action : actions)
        out << action->text();
    return out;
}

} // namespace

class tst_AppendActions : public QObject
{
    Q_OBJECT
private slots:
    void appendedAsAddActionAppends();
    void aDeletedActionLeavesTheWidget();
    void aMenuShowsAndTriggersTheActionsAppended();
};

void tst_AppendActions::appendedAsAddActionAppends()
{
    // GIVEN a widget with an action of its own
    Listener widget;
    QAction first(QStringLiteral("A"));
    widget.addAction(&first);
    QAction second(QStringLiteral("B"));
    QAction third(QStringLiteral("C"));
    // WHEN two new actions are appended as one run
    appendActions(&widget, {&second, &third});
    // THEN they follow it in order, the widget was told of each as addAction tells it, and each knows the widget
    QCOMPARE(texts(widget.actions()), (QStringList{"A", "B", "C"}));
    QCOMPARE(widget.heard, (QStringList{"+A", "+B", "+C"}));
    QCOMPARE(third.associatedObjects(), (QList<QObject*>{&widget}));
    // AND an empty run changes nothing
    appendActions(&widget, {});
    QCOMPARE(texts(widget.actions()), (QStringList{"A", "B", "C"}));
}

void tst_AppendActions::aDeletedActionLeavesTheWidget()
{
    Listener widget;
    auto* gone = new QAction(QStringLiteral("Gone"), &widget);
    auto* kept = new QAction(QStringLiteral("Kept"), &widget);
    appendActions(&widget, {gone, kept});
    delete gone;
    QCOMPARE(texts(widget.actions()), QStringList{"Kept"});
    widget.removeAction(kept);
    QVERIFY(widget.actions().isEmpty());
    QVERIFY(kept->associatedObjects().isEmpty());
    QCOMPARE(widget.heard, (QStringList{"+Gone", "+Kept", "-Gone", "-Kept"}));
}

void tst_AppendActions::aMenuShowsAndTriggersTheActionsAppended()
{
    // GIVEN a menu given a run of items after one added as usual
    QMenu menu;
    menu.addAction(QStringLiteral("Usual"));
    QList<QAction*> run;
    for (int i = 0; i < 3; ++i)
        run << new QAction(QStringLiteral("Item %1").arg(i), &menu);
    appendActions(&menu, run);
    // WHEN it opens THEN each item has its place below the one before
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    int below = menu.actionGeometry(menu.actions().constFirst()).bottom();
    for (QAction* item : run) {
        const QRect shown = menu.actionGeometry(item);
        QVERIFY(shown.top() > below);
        below = shown.bottom();
    }
    // WHEN one is clicked THEN the menu says it was triggered
    QSignalSpy triggered(&menu, &QMenu::triggered);
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(run[1]).center());
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(triggered.constFirst().constFirst().value<QAction*>(), run[1]);
}

QTEST_MAIN(tst_AppendActions)
#include "tst_AppendActions.moc"
