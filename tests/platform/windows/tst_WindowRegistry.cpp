/*
 * Checks that the registry reports activation changes between the windows added to it, passing
 * over others, and drops windows once deleted. A separate test covers how ProgramFolder builds
 * paths.
 */
#include "platform/files/ProgramFolder.h"
#include "platform/windows/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QTest>

class tst_WindowRegistry : public QObject
{
    Q_OBJECT
private slots:
    void tracksTheLastActiveProgramWindow();
    void forgetsDeletedWindows();
    void programFolderJoinsWithTheSeparator();
};

void tst_WindowRegistry::tracksTheLastActiveProgramWindow()
{
    // GIVEN two program windows and a window that is not the program's (a dialog)
    WindowRegistry registry;
    // Declared after the registry, so the windows are destroyed before it.
    QWidget first;
    QWidget second;
    QWidget dialog;
    registry.add(&first);
    registry.add(&second);
    QList<std::pair<QWidget*, QWidget*>> changes;
    // Records each signal as a (previous, now) pair, so order and count can both be compared.
    connect(&registry, &WindowRegistry::activated, &registry,
            [&changes](QWidget* previous, QWidget* now) { changes << std::pair(previous, now); });
    const auto activate = [](QWidget& w) {
        w.show();
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());
    };
    // WHEN they take turns, with the dialog in between
    activate(first);
    activate(dialog);
    activate(first);
    activate(dialog);
    activate(second);
    activate(first);
    // THEN only the changes between program windows count
    using Change = std::pair<QWidget*, QWidget*>;
    // Six activations give three changes: first, dialog, first adds only the opening pair, whose
    // previous window is null, and first, dialog, second counts as first to second.
    QCOMPARE(changes, (QList<Change>{{nullptr, &first}, {&first, &second}, {&second, &first}}));
}

void tst_WindowRegistry::forgetsDeletedWindows()
{
    WindowRegistry registry;
    QWidget kept;
    auto* gone = new QWidget;
    registry.add(&kept);
    registry.add(gone);
    // A second add of the same window must leave it registered.
    registry.add(&kept);
    // Used after the delete only as a value to look up.
    const QWidget* address = gone;
    delete gone;
    QVERIFY(registry.contains(&kept));
    QVERIFY(!registry.contains(address));
}

void tst_WindowRegistry::programFolderJoinsWithTheSeparator()
{
    const ProgramFolder folder(QStringLiteral("/opt/huebench"));
    // With a forward slash as separator this gives /opt/huebench/colors.dat; on Windows every
    // separator is a backslash.
    QCOMPARE(folder.file(QStringLiteral("colors.dat")), QDir::toNativeSeparators(QStringLiteral("/opt/huebench")) +
                                                            QDir::separator() + QStringLiteral("colors.dat"));
    QCOMPARE(ProgramFolder::ofExecutable().path(), QCoreApplication::applicationDirPath());
}

QTEST_MAIN(tst_WindowRegistry)
#include "tst_WindowRegistry.moc"
