#include "colorlist/ColorListFolder.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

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
    void unreadableListStaysTheList_data();
    void unreadableListStaysTheList();
};

void tst_ColorListFolder::listLivesWhereTheUserCanWriteIt_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("listWritable");
    QTest::addColumn<bool>("listReadable");
    QTest::addColumn<QByteArray>("programList"); // null: none
    QTest::addColumn<QByteArray>("userList");    // null: none
    QTest::addColumn<bool>("inUserFolder");
    QTest::addColumn<QByteArray>("userListAfter"); // null: none

    QTest::newRow("writable folder without a list")
        << true << true << true << QByteArray() << QByteArray() << false << QByteArray();
    QTest::newRow("writable folder and list, a user list elsewhere")
        << true << true << true << shipped << users << false << users;
    QTest::newRow("writable folder, list not writable: first copy")
        << true << false << true << shipped << QByteArray() << true << shipped;
    QTest::newRow("writable folder, list neither writable nor readable: it stays the list")
        << true << false << false << shipped << users << false << users;
    QTest::newRow("unwritable folder with a list: first copy")
        << false << false << true << shipped << QByteArray() << true << shipped;
    QTest::newRow("unwritable folder with a list: user list reused")
        << false << false << true << shipped << users << true << users;
    QTest::newRow("unwritable folder without a list")
        << false << false << true << QByteArray() << QByteArray() << true << QByteArray();
    QTest::newRow("unwritable folder with an empty list: copied as it is")
        << false << false << true << QByteArray("") << QByteArray() << true << QByteArray("");
}

void tst_ColorListFolder::listLivesWhereTheUserCanWriteIt()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, listWritable);
    QFETCH(bool, listReadable);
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
    // Rights do not stop root, so what the user may read and write is given; the rest is what the folders hold.
    ListFolderFacts facts = listFolderFacts(program, user);
    facts.programFolderWritable = folderWritable;
    facts.programListWritable = listWritable;
    facts.programListReadable = listReadable;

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

void tst_ColorListFolder::unreadableListStaysTheList_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("a link to nothing") << QByteArray("nothing-here");
    QTest::newRow("a link to itself") << QByteArray("colors.dat");
}

void tst_ColorListFolder::unreadableListStaysTheList()
{
    QFETCH(QByteArray, target);
    // GIVEN a writable program folder whose colors.dat cannot be read, and a list in the user's data folder
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("program"));
    const QString user = root.filePath(QStringLiteral("share/huebench"));
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(user));
    writeFileBytes(user + QStringLiteral("/colors.dat"), users);
    QVERIFY(::symlink(target.constData(), QFile::encodeName(program + QStringLiteral("/colors.dat")).constData()) == 0);
    // WHEN the program starts
    const QString folder = settleListFolder(program, user, chooseListFolder(listFolderFacts(program, user)));
    // THEN that colors.dat is the list all the same, and the user's list is left alone
    QCOMPARE(folder, program);
    QCOMPARE(fileBytes(user + QStringLiteral("/colors.dat")), users);
}

QTEST_GUILESS_MAIN(tst_ColorListFolder)
#include "tst_ColorListFolder.moc"
