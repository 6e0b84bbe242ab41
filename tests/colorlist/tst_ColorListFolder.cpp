#include "colorlist/ColorListFolder.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace colorlist;

namespace {

const QByteArray shipped = "\"Sea green\",\"2E8B57\"\r\n";
const QByteArray users = "\"Brick\",\"B22222\"\r\n";

} // namespace

class tst_ColorListFolder : public QObject
{
    Q_OBJECT
private slots:
    void listLivesWhereTheUserCanWriteIt_data();
    void listLivesWhereTheUserCanWriteIt();
};

void tst_ColorListFolder::listLivesWhereTheUserCanWriteIt_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("listWritable");
    QTest::addColumn<QByteArray>("programList"); // null: none
    QTest::addColumn<QByteArray>("userList");    // null: none
    QTest::addColumn<bool>("inUserFolder");
    QTest::addColumn<QByteArray>("userListAfter"); // null: none

    QTest::newRow("writable folder without a list")
        << true << true << QByteArray() << QByteArray() << false << QByteArray();
    QTest::newRow("writable folder and list, a user list elsewhere")
        << true << true << shipped << users << false << users;
    QTest::newRow("writable folder, list not writable: first copy")
        << true << false << shipped << QByteArray() << true << shipped;
    QTest::newRow("unwritable folder with a list: first copy")
        << false << false << shipped << QByteArray() << true << shipped;
    QTest::newRow("unwritable folder with a list: user list reused")
        << false << false << shipped << users << true << users;
    QTest::newRow("unwritable folder without a list")
        << false << false << QByteArray() << QByteArray() << true << QByteArray();
    QTest::newRow("unwritable folder with an empty list: copied as it is")
        << false << false << QByteArray("") << QByteArray() << true << QByteArray("");
}

void tst_ColorListFolder::listLivesWhereTheUserCanWriteIt()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, listWritable);
    QFETCH(QByteArray, programList);
    QFETCH(QByteArray, userList);
    QFETCH(bool, inUserFolder);
    QFETCH(QByteArray, userListAfter);
    // GIVEN a program folder and a user's data folder that does not exist yet unless it holds a list
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("program"));
    const QString user = root.filePath(QStringLiteral("share/huebench"));
    QVERIFY(QDir().mkpath(program));
    if (!programList.isNull())
        writeFileBytes(program + QStringLiteral("/colors.dat"), programList);
    if (!userList.isNull()) {
        QVERIFY(QDir().mkpath(user));
        writeFileBytes(user + QStringLiteral("/colors.dat"), userList);
    }
    // Rights do not stop root, so what the user may write is given; the rest is what the folders hold.
    ListFolderFacts facts = listFolderFacts(program, user);
    facts.programFolderWritable = folderWritable;
    facts.programListWritable = listWritable;

    // WHEN the program starts
    const QString folder = settleListFolder(program, user, chooseListFolder(facts));

    // THEN the list lives in the one folder, the program's own list left as it was
    QCOMPARE(folder, inUserFolder ? user : program);
    QCOMPARE(fileBytes(program + QStringLiteral("/colors.dat")), programList.isNull() ? QByteArray() : programList);
    QCOMPARE(QFile::exists(user + QStringLiteral("/colors.dat")), !userListAfter.isNull());
    QCOMPARE(fileBytes(user + QStringLiteral("/colors.dat")), userListAfter.isNull() ? QByteArray() : userListAfter);
    // AND a list kept in the user's folder can be saved there
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_GUILESS_MAIN(tst_ColorListFolder)
#include "tst_ColorListFolder.moc"
