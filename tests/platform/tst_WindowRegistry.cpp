/*
 * Checks how a registry of widgets sorts an active window into three kinds, and how a folder
 * object builds file paths. Each test makes its own registry or folder, so no state passes between
 * them and their order does not matter. The first test needs a platform that really activates
 * windows.
 */
#include "platform/ProgramFolder.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QTest>

class tst_WindowRegistry : public QObject
{
    Q_OBJECT
private slots:
    void classifiesTheActiveWindow();
    void forgetsDeletedWindows();
    void programFolderJoinsWithTheSeparator();
};

void tst_WindowRegistry::classifiesTheActiveWindow()
{
    WindowRegistry registry;
    QWidget own;
    QWidget dialog;
    registry.add(&own);
    QCOMPARE(registry.classify(&own), WindowRegistry::Activated::ProgramWindow);
    QCOMPARE(registry.classify(&dialog), WindowRegistry::Activated::OtherWindow);
    QCOMPARE(registry.classify(nullptr), WindowRegistry::Activated::OtherApplication);

    // GIVEN the program's window active WHEN a window of another kind is shown THEN that is what is active
    own.show();
    // Activation arrives through the event loop, so the test must wait before activeWindow() can
    // be relied on.
    QVERIFY(QTest::qWaitForWindowActive(&own));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(registry.classify(QApplication::activeWindow()), WindowRegistry::Activated::OtherWindow);
}

void tst_WindowRegistry::forgetsDeletedWindows()
{
    WindowRegistry registry;
    QWidget kept;
    auto* gone = new QWidget;
    registry.add(&kept);
    registry.add(gone);
    // The second add of the same widget must leave one entry, since the list compared below holds
    // it once.
    registry.add(&kept);
    delete gone;
    QCOMPARE(registry.windows(), QList<QWidget*>{&kept});
}

void tst_WindowRegistry::programFolderJoinsWithTheSeparator()
{
    const ProgramFolder folder(QStringLiteral("/opt/huebench"));
    QCOMPARE(folder.file(QStringLiteral("colors.dat")), QDir::toNativeSeparators(QStringLiteral("/opt/huebench")) +
                                                            QDir::separator() + QStringLiteral("colors.dat"));
    QCOMPARE(ProgramFolder::ofExecutable().path(), QCoreApplication::applicationDirPath());
}

QTEST_MAIN(tst_WindowRegistry)
#include "tst_WindowRegistry.moc"
