#include "platform/dialogs/CommonDialog.h"

#include "support/FakeDialogs.h"

#include <QTest>

using Kind = FakeDialogs::Kind;

// The common dialog hands the platform's dialogs the numbers they take: these tests are where those numbers are
// checked; everywhere else the typed flags and commands are compared.
class tst_CommonDialog : public QObject
{
    Q_OBJECT
private slots:
    void fileDialogs_data();
    void fileDialogs();
    void colorDialogStartsAtTheColorAndCancelKeepsIt_data();
    void colorDialogStartsAtTheColorAndCancelKeepsIt();
    void helpPassesFileAndCommand_data();
    void helpPassesFileAndCommand();
};

void tst_CommonDialog::fileDialogs_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("number");
    QTest::addColumn<std::optional<QString>>("chosen");
    const int saveFlags =
        int(FileDialogFlag::LongNames | FileDialogFlag::NoReadOnlyBox | FileDialogFlag::ConfirmReplace);
    const int openFlags = int(FileDialogFlags(FileDialogFlag::NoReadOnlyBox));
    QTest::newRow("save") << true << saveFlags << 0x200006 << std::optional<QString>(QStringLiteral("/tmp/page.htm"));
    QTest::newRow("save, cancelled") << true << saveFlags << 0x200006 << std::optional<QString>();
    QTest::newRow("open") << false << openFlags << 4 << std::optional<QString>(QStringLiteral("/pictures/sky.jpg"));
    QTest::newRow("open, cancelled") << false << openFlags << 4 << std::optional<QString>();
}

void tst_CommonDialog::fileDialogs()
{
    QFETCH(bool, save);
    QFETCH(int, flags);
    QFETCH(int, number);
    QFETCH(std::optional<QString>, chosen);
    FakeDialogs fake;
    QWidget owner;
    CommonDialog dialog(fake, &owner);
    const QString title = QStringLiteral("Save As");
    const QString filter = QStringLiteral("HTML Documents|*.htm; *.html");
    fake.answerFile(save ? Kind::SaveFile : Kind::OpenFile, chosen);
    const FileDialogFlags typed = FileDialogFlags::fromInt(flags);
    const auto result = save ? dialog.showSave(title, filter, typed) : dialog.showOpen(title, filter, typed);
    QCOMPARE(result, chosen);
    QCOMPARE(fake.questions().size(), 1);
    const FakeDialogs::Question q = fake.questions().constFirst();
    QCOMPARE(q.kind, save ? Kind::SaveFile : Kind::OpenFile);
    QCOMPARE(q.title, title);
    QCOMPARE(q.filter, filter);
    QCOMPARE(q.fileFlags.toInt(), number);
}

void tst_CommonDialog::colorDialogStartsAtTheColorAndCancelKeepsIt_data()
{
    QTest::addColumn<std::optional<colour::ColorValue>>("answer");
    QTest::addColumn<colour::ColorValue>("result");
    QTest::newRow("chosen") << std::optional<colour::ColorValue>(0x00FF00) << colour::ColorValue(0x00FF00);
    QTest::newRow("cancelled") << std::optional<colour::ColorValue>() << colour::ColorValue(0x123456);
}

void tst_CommonDialog::colorDialogStartsAtTheColorAndCancelKeepsIt()
{
    QFETCH(std::optional<colour::ColorValue>, answer);
    QFETCH(colour::ColorValue, result);
    FakeDialogs fake;
    CommonDialog dialog(fake, nullptr);
    fake.answerColor(answer);
    QCOMPARE(dialog.chooseColor(0x123456), result);
    const FakeDialogs::Question q = fake.questions().constFirst();
    QCOMPARE(q.kind, Kind::Color);
    QCOMPARE(q.title, QStringLiteral("Color"));
    QCOMPARE(q.initialColor, colour::ColorValue(0x123456));
    QCOMPARE(q.colorFlags.toInt(), 3);
}

void tst_CommonDialog::helpPassesFileAndCommand_data()
{
    QTest::addColumn<HelpCommand>("command");
    QTest::addColumn<int>("number");
    QTest::newRow("contents") << HelpCommand::Contents << 3;
    QTest::newRow("help on help") << HelpCommand::HelpOnHelp << 4;
}

void tst_CommonDialog::helpPassesFileAndCommand()
{
    QFETCH(HelpCommand, command);
    QFETCH(int, number);
    FakeDialogs fake;
    CommonDialog dialog(fake, nullptr);
    fake.expectHelp();
    dialog.showHelp(QStringLiteral("/opt/huebench/huebench.hlp"), command);
    QCOMPARE(fake.questions().constFirst().helpFile, QStringLiteral("/opt/huebench/huebench.hlp"));
    QCOMPARE(int(fake.questions().constFirst().helpCommand), number);
}

QTEST_MAIN(tst_CommonDialog)
#include "tst_CommonDialog.moc"
