#include "platform/dialogs/CommonDialog.h"

#include "support/FakeDialogs.h"

#include <QTest>

using Kind = FakeDialogs::Kind;

class tst_CommonDialog : public QObject
{
    Q_OBJECT
private slots:
    void membersReachTheDialog();
    void colorCancel_data();
    void colorCancel();
    void fileCancel_data();
    void fileCancel();
    void chosenFileIsKept();
    void helpPassesFileAndCommand();
};

void tst_CommonDialog::membersReachTheDialog()
{
    FakeDialogs fake;
    QWidget owner;
    CommonDialog dialog(fake, &owner);
    dialog.dialogTitle = QStringLiteral("Save As");
    dialog.filter = QStringLiteral("HTML Documents|*.htm; *.html");
    dialog.fileFlags = FileDialogFlag::LongNames | FileDialogFlag::NoReadOnlyBox | FileDialogFlag::ConfirmReplace;
    dialog.cancelError = true;
    fake.answerFile(Kind::SaveFile, QStringLiteral("/tmp/page.htm"));
    QVERIFY(dialog.showSave());
    QCOMPARE(fake.questions().size(), 1);
    const FakeDialogs::Question q = fake.questions().constFirst();
    QCOMPARE(q.kind, Kind::SaveFile);
    QCOMPARE(q.title, QStringLiteral("Save As"));
    QCOMPARE(q.filter, QStringLiteral("HTML Documents|*.htm; *.html"));
    QCOMPARE(q.flags, 0x200006);
}

void tst_CommonDialog::colorCancel_data()
{
    QTest::addColumn<bool>("cancelError");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("cancel reported") << true << false;
    QTest::newRow("cancel returns normally") << false << true;
}

void tst_CommonDialog::colorCancel()
{
    QFETCH(bool, cancelError);
    QFETCH(bool, succeeds);
    FakeDialogs fake;
    CommonDialog dialog(fake, nullptr);
    dialog.cancelError = cancelError;
    dialog.colorFlags = ColorDialogFlag::StartAtColor | ColorDialogFlag::FullOpen;
    dialog.color = 0x123456;
    fake.answerColor(std::nullopt);
    QCOMPARE(dialog.showColor(), succeeds);
    QCOMPARE(dialog.color, colour::ColorValue(0x123456));
    QCOMPARE(fake.questions().constFirst().initialColor, colour::ColorValue(0x123456));
    QCOMPARE(fake.questions().constFirst().flags, 3);

    fake.answerColor(0x00FF00);
    QVERIFY(dialog.showColor());
    QCOMPARE(dialog.color, colour::ColorValue(0x00FF00));
}

void tst_CommonDialog::fileCancel_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("cancelError");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("open, cancel reported") << false << true << false;
    QTest::newRow("open, cancel returns normally") << false << false << true;
    QTest::newRow("save, cancel reported") << true << true << false;
    QTest::newRow("save, cancel returns normally") << true << false << true;
}

void tst_CommonDialog::fileCancel()
{
    QFETCH(bool, save);
    QFETCH(bool, cancelError);
    QFETCH(bool, succeeds);
    FakeDialogs fake;
    CommonDialog dialog(fake, nullptr);
    dialog.cancelError = cancelError;
    dialog.fileName = QStringLiteral("earlier.bmp");
    fake.answerFile(save ? Kind::SaveFile : Kind::OpenFile, std::nullopt);
    QCOMPARE(save ? dialog.showSave() : dialog.showOpen(), succeeds);
    QCOMPARE(dialog.fileName, QStringLiteral("earlier.bmp"));
}

void tst_CommonDialog::chosenFileIsKept()
{
    FakeDialogs fake;
    CommonDialog dialog(fake, nullptr);
    dialog.cancelError = true;
    fake.answerFile(Kind::OpenFile, QStringLiteral("/pictures/sky.jpg"));
    QVERIFY(dialog.showOpen());
    QCOMPARE(dialog.fileName, QStringLiteral("/pictures/sky.jpg"));
}

void tst_CommonDialog::helpPassesFileAndCommand()
{
    FakeDialogs fake;
    CommonDialog dialog(fake, nullptr);
    dialog.helpFile = QStringLiteral("/opt/huebench/huebench.hlp");
    dialog.helpCommand = HelpCommand::Contents;
    fake.expectHelp();
    dialog.showHelp();
    QCOMPARE(fake.questions().constFirst().helpFile, QStringLiteral("/opt/huebench/huebench.hlp"));
    QCOMPARE(fake.questions().constFirst().helpCommand, 3);
}

QTEST_MAIN(tst_CommonDialog)
#include "tst_CommonDialog.moc"
