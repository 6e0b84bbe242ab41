#include "colorlist/ColorListCommands.h"
#include "colorlist/ColorListFile.h"
#include "colorlist/ListForm.h"

#include "support/EditorFixture.h"
#include "support/HostileFiles.h"
#include "support/Watchdog.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

using Kind = FakeDialogs::Kind;
using colorlist::ColorList;

namespace {

const QByteArray twoEntries = "\"Sea green\",\"2E8B57\"\r\n\"Brick\",\"B22222\"\r\n";

// One program the user works in: its Colors menu and its list window, driven as the user drives them.
struct User
{
    FakeDialogs& dialogs;
    Main& main;

    QPushButton* button(const char* name)
    {
        return main.listForm()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Makes the entry of that name the current one in the list window.
    void choose(const QString& name)
    {
        auto* list = main.listForm()->findChild<ListBox*>(QStringLiteral("VisibleColorList"));
        const int row = int(list->items().indexOf(name));
        QVERIFY2(row >= 0, qPrintable(name));
        list->setCurrentRow(row);
    }
    // Runs a command written as the user would say it: "add Teal", "rename Brick", "delete Brick",
    // "change Brick"; expecting a message after it when told so.
    void run(const QString& command, bool message)
    {
        const QString verb = command.section(u' ', 0, 0);
        const QString name = command.section(u' ', 1);
        if (verb == u"add") {
            dialogs.answerText(name);
        } else {
            choose(name);
            if (verb == u"rename")
                dialogs.answerText(name + QStringLiteral(" renamed"));
            else if (verb == u"delete")
                dialogs.answerYesNo(true);
            else
                dialogs.answerColor(colour::composeColor(0x10, 0x20, 0x30));
        }
        if (message)
            dialogs.expectError();
        if (verb == u"add")
            main.findChild<QAction*>(QStringLiteral("MAdd"))->trigger();
        else
            button(verb == u"rename" ? "RenameBtn" : verb == u"delete" ? "DeleteBtn" : "ChangeColor")->click();
    }
    QStringList shownNames()
    {
        QStringList names;
        for (const colorlist::ColorEntry& entry : main.listForm()->entries())
            names << entry.name;
        return names;
    }
};

// A second program started on the same program folder.
struct SecondProgram
{
    FakeDialogs dialogs;
    WindowRegistry registry;
    Main main;
    explicit SecondProgram(const QString& folder) : main(dialogs, registry, ProgramFolder(folder)) {}
};

QStringList namesIn(const QByteArray& file)
{
    QStringList names;
    for (const colorlist::ColorEntry& entry : colorlist::loadedEntries(colorlist::parseColorList(file)))
        names << entry.name;
    return names;
}

} // namespace

class tst_ColorListCommands : public QObject
{
    Q_OBJECT
private slots:
    void unreadableListIsNeverRewritten_data();
    void unreadableListIsNeverRewritten();
    void twoProgramsOnOneFileKeepEveryChange_data();
    void twoProgramsOnOneFileKeepEveryChange();
    void lockOfAnotherProgram_data();
    void lockOfAnotherProgram();
};

void tst_ColorListCommands::unreadableListIsNeverRewritten_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("reason");
    const std::pair<Hostile, const char*> kinds[] = {
        {Hostile::Folder, "it is a folder"},
        {Hostile::DanglingLink, "it is a link to a file that does not exist"},
        {Hostile::ReadFails, "the disk reported an error"},
        {Hostile::Pipe, "it is not a regular file"},
        {Hostile::EndlessDevice, "it is not a regular file"},
    };
    const char* names[] = {"folder", "link to nothing", "read fails", "pipe", "link to an endless device"};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        // Add meets it from the start; the list window's commands meet a file that became unreadable after it.
        for (const char* command : {"add Teal", "rename Brick", "delete Brick", "change Brick"})
            QTest::addRow("%s, %s", names[i], command) << kinds[i].first << command << kinds[i].second;
    }
}

void tst_ColorListCommands::unreadableListIsNeverRewritten()
{
    QFETCH(Hostile, kind);
    QFETCH(QString, command);
    QFETCH(QString, reason);
    const Watchdog watchdog("a command on an unreadable colours file");
    const bool fromTheStart = command.startsWith(u"add");
    // GIVEN a colours file that cannot be read, from the start or since the list window was filled
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("colors.dat"));
    if (fromTheStart)
        makeHostile(path, kind);
    else
        writeFileBytes(path, twoEntries);
    FakeDialogs dialogs;
    WindowRegistry registry;
    Main main(dialogs, registry, ProgramFolder(dir.path()));
    User user{dialogs, main};
    const QStringList shown = user.shownNames();
    if (!fromTheStart) {
        QVERIFY(QFile::remove(path));
        makeHostile(path, kind);
    }
    const QString before = nodeKind(path);

    // WHEN the command runs
    user.run(command, true);

    // THEN the user is told, nothing is written and the list shown stays
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.questions().last().text,
             QStringLiteral("Could not read the color list from %1: %2.").arg(QDir::toNativeSeparators(path), reason));
    QCOMPARE(nodeKind(path), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"colors.dat"});
    QCOMPARE(user.shownNames(), shown);
}

void tst_ColorListCommands::twoProgramsOnOneFileKeepEveryChange_data()
{
    QTest::addColumn<QString>("first");  // by the first program, or "outside" for another program writing
    QTest::addColumn<QString>("second"); // by the second program, started before the first command
    QTest::addColumn<bool>("reloaded");  // the second is told the file changed, and tries again
    QTest::addColumn<QStringList>("names");
    QTest::newRow("add, then add") << "add Teal"
                                   << "add Ochre" << false << QStringList{"Sea green", "Brick", "Teal", "Ochre"};
    QTest::newRow("add, then delete") << "add Teal"
                                      << "delete Brick" << true << QStringList{"Sea green", "Teal"};
    QTest::newRow("add, then rename") << "add Teal"
                                      << "rename Brick" << true << QStringList{"Sea green", "Brick renamed", "Teal"};
    QTest::newRow("add, then change") << "add Teal"
                                      << "change Brick" << true << QStringList{"Sea green", "Brick", "Teal"};
    QTest::newRow("delete, then rename") << "delete Sea green"
                                         << "rename Brick" << true << QStringList{"Brick renamed"};
    QTest::newRow("another program's change, then rename")
        << "outside"
        << "rename Sea green" << true << QStringList{"Sea green renamed", "Brick", "Outside"};
    QTest::newRow("another program's change, then delete")
        << "outside"
        << "delete Brick" << true << QStringList{"Sea green", "Outside"};
}

void tst_ColorListCommands::twoProgramsOnOneFileKeepEveryChange()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, reloaded);
    QFETCH(QStringList, names);
    // GIVEN two programs started on one colours file
    Editor one(twoEntries);
    SecondProgram two(one.folder.path());
    User user1{one.dialogs, one.main};
    User user2{two.dialogs, two.main};
    // WHEN the first changes the file, then the second runs its command on the list it loaded
    if (first == u"outside")
        writeFileBytes(one.folder.filePath(QStringLiteral("colors.dat")), twoEntries + "\"Outside\",\"FFFFFF\"\r\n");
    else
        user1.run(first, false);
    user2.run(second, reloaded);
    // THEN a command on a changed file changes nothing but the list shown, which is the file's again
    if (reloaded) {
        QCOMPARE(two.dialogs.questions().last().text,
                 QStringLiteral("The color list was changed by another program. It has been reloaded; please try "
                                "again."));
        QCOMPARE(user2.shownNames(), namesIn(one.colorsFile()));
        // AND tried again, it takes effect
        user2.run(second, false);
    }
    // AND the file holds every change of both
    QVERIFY(one.dialogs.allAnswered());
    QVERIFY(two.dialogs.allAnswered());
    QCOMPARE(namesIn(one.colorsFile()), names);
    if (second.startsWith(u"change"))
        QVERIFY(one.colorsFile().contains("\"Brick\",\"102030\""));
    QCOMPARE(user2.shownNames(), names);
    QCOMPARE(QDir(one.folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"colors.dat"});
}

void tst_ColorListCommands::lockOfAnotherProgram_data()
{
    QTest::addColumn<bool>("holderAlive");
    QTest::newRow("left by a program that was killed") << false;
    QTest::newRow("held by a program that keeps it") << true;
}

void tst_ColorListCommands::lockOfAnotherProgram()
{
    QFETCH(bool, holderAlive);
    // GIVEN another program took the list's lock, and was killed holding it or holds it still
    Editor e(twoEntries);
    QProcess holder;
    holder.start(QStringLiteral(HUEBENCH_EDITOR_WORKER), {QStringLiteral("--hold-lock"), e.folder.path()});
    QVERIFY(holder.waitForReadyRead(10000));
    if (!holderAlive) {
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
    }
    // WHEN a colour is added
    User{e.dialogs, e.main}.run(QStringLiteral("add Teal"), holderAlive);
    // THEN a lock left behind is taken over and the colour saved; one held is waited for, then the user is told
    QVERIFY(e.dialogs.allAnswered());
    if (holderAlive) {
        QCOMPARE(e.dialogs.questions().last().text,
                 QStringLiteral("Could not save the color list to %1: another program is still changing it.")
                     .arg(e.folder.filePath(QStringLiteral("colors.dat"))));
        QCOMPARE(e.colorsFile(), twoEntries);
    } else {
        QCOMPARE(namesIn(e.colorsFile()), (QStringList{"Sea green", "Brick", "Teal"}));
        QVERIFY(!QFileInfo::exists(e.folder.filePath(QStringLiteral("colors.dat.lock"))));
    }
    holder.kill();
    holder.waitForFinished(10000);
}

QTEST_MAIN(tst_ColorListCommands)
#include "tst_ColorListCommands.moc"
