#include "support/EditorFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class tst_HelpCommands : public QObject
{
    Q_OBJECT
private slots:
    void usingHelpFirstNamesNoFile();
    void contentsNamesTheFileInTheProgramFolder();
};

void tst_HelpCommands::usingHelpFirstNamesNoFile()
{
    Editor e;
    e.dialogs.expectHelp();
    e.action("MHelpOnHelp")->trigger();
    QVERIFY(e.dialogs.allAnswered());
    QCOMPARE(e.dialogs.questions().size(), 1);
    QCOMPARE(e.dialogs.questions().constFirst().helpCommand, HelpCommand::HelpOnHelp);
    QCOMPARE(e.dialogs.questions().constFirst().helpFile, QString());
}

void tst_HelpCommands::contentsNamesTheFileInTheProgramFolder()
{
    // GIVEN a working folder that is not the program folder
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    Editor e;
    // WHEN Huebench Help and then Using Help are chosen
    e.dialogs.expectHelp();
    e.action("MHuebenchHelp")->trigger();
    e.dialogs.expectHelp();
    e.action("MHelpOnHelp")->trigger();
    QDir::setCurrent(before);
    // THEN the contents of the file beside the program are asked for, and then the viewer's own help
    QCOMPARE(e.dialogs.questions().size(), 2);
    const FakeDialogs::Question contents = e.dialogs.questions().at(0);
    QCOMPARE(contents.kind, FakeDialogs::Kind::Help);
    QCOMPARE(contents.helpCommand, HelpCommand::Contents);
    QCOMPARE(contents.helpFile, QDir::toNativeSeparators(e.folder.path() + QStringLiteral("/huebench.hlp")));
    QCOMPARE(e.dialogs.questions().at(1).helpCommand, HelpCommand::HelpOnHelp);
}

QTEST_MAIN(tst_HelpCommands)
#include "tst_HelpCommands.moc"
