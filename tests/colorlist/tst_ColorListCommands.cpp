#include "colorlist/ColorListCommands.h"
#include "colorlist/ColorListFile.h"
#include "colorlist/ListForm.h"
#include "colorlist/SavedColors.h"

#include "support/EditorFixture.h"
#include "support/HostileFiles.h"
#include "support/Watchdog.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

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
        int row = 0;
        while (row < list->count() && list->text(row) != name)
            ++row;
        row = row < list->count() ? row : -1;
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
        for (const colorlist::ColorEntry& entry : main.findChild<colorlist::SavedColors*>()->entries())
            names << entry.name;
        return names;
    }
};

} // namespace

class tst_ColorListCommands : public QObject
{
    Q_OBJECT
private slots:
    void unreadableListIsNeverRewritten_data();
    void unreadableListIsNeverRewritten();
    void twoProgramsOnOneFileKeepEveryChange_data();
    void twoProgramsOnOneFileKeepEveryChange();
    void whatStandsAtTheLock_data();
    void whatStandsAtTheLock();
};

void tst_ColorListCommands::unreadableListIsNeverRewritten_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("fixture"); // when named, the colours file is that file of the fixtures, not the kind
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
            QTest::addRow("%s, %s", names[i], command) << kinds[i].first << QString() << command << kinds[i].second;
    }
    const char* encodings[] = {"utf16le", "utf16be", "utf32le", "utf32be"};
    for (const char* encoding : encodings) {
        const QString reason = QStringLiteral("it is written in UTF-%1, which Huebench does not read")
                                   .arg(QLatin1String(encoding).sliced(3, 2));
        for (const char* command : {"add Teal", "rename Brick", "delete Brick", "change Brick"})
            QTest::addRow("%s, %s", encoding, command)
                << Hostile::Folder << QStringLiteral("colors-%1.dat").arg(QLatin1String(encoding)) << command << reason;
    }
}

void tst_ColorListCommands::unreadableListIsNeverRewritten()
{
    QFETCH(Hostile, kind);
    QFETCH(QString, fixture);
    QFETCH(QString, command);
    QFETCH(QString, reason);
    const Watchdog watchdog("a command on an unreadable colours file");
    const QString fixturePath = QDir(QStringLiteral(HUEBENCH_LISTS)).filePath(fixture);
    const auto makeUnreadable = [&](const QString& path) {
        if (fixture.isEmpty())
            makeHostile(path, kind);
        else
            QVERIFY(QFile::copy(fixturePath, path));
    };
    const bool fromTheStart = command.startsWith(u"add");
    // GIVEN a colours file that cannot be read, from the start or since the list window was filled
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("colors.dat"));
    if (fromTheStart)
        makeUnreadable(path);
    else
        writeFileBytes(path, twoEntries);
    FakeDialogs dialogs;
    WindowRegistry registry;
    Main main({dialogs, registry, ProgramFolder(dir.path())});
    User user{dialogs, main};
    const QStringList shown = user.shownNames();
    if (!fromTheStart) {
        QVERIFY(QFile::remove(path));
        makeUnreadable(path);
    }
    const QString before = nodeKind(path);

    // WHEN the command runs
    user.run(command, true);

    // THEN the user is told, nothing is written and the list shown stays
    QVERIFY(dialogs.allAnswered());
    QCOMPARE(dialogs.questions().last().text,
             QStringLiteral("Could not read the color list from %1: %2.").arg(QDir::toNativeSeparators(path), reason));
    QCOMPARE(nodeKind(path), before);
    if (!fixture.isEmpty())
        QCOMPARE(fileBytes(path), fileBytes(fixturePath));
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

namespace {

// What can stand at the name of the list's lock when the user adds a colour.
enum class AtTheLock {
    Nothing,
    LeftByAKilledProgram,
    HeldByALiveProgram,
    Pipe,
    Folder,
    Socket,
    HugeFile,               // far larger than any lock, and sparse: reading it whole would exhaust memory
    PipeBesideAStaleLock,   // a stale lock, and a pipe at the name QLockFile locks while it removes one
    StaleLockOfAnotherUser, // left by a program that ended, and the user may not remove it
    EmptyLongAgo,           // made by a program killed before it wrote the lock's content
    NoiseLongAgo,           // bytes that name no program, written some seconds ago
    EmptyJustMade,          // made by a program that is about to write the lock's content
    Unreadable              // a lock the user may not read, as root's lock of mode 0600 is to others
};

} // namespace

Q_DECLARE_METATYPE(AtTheLock)

namespace {

// Starts a program that takes the list's lock in the folder and holds it; killed, it leaves the lock behind.
void holdLock(QProcess& holder, const QString& folder, bool alive)
{
    holder.start(QStringLiteral(HUEBENCH_EDITOR_WORKER), {QStringLiteral("--hold-lock"), folder});
    QVERIFY(holder.waitForReadyRead(10000));
    if (!alive) {
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
    }
}

// Makes the lock's file hold the bytes and dates it that many seconds back.
void makeLock(const QString& lock, const QByteArray& bytes, int secondsAgo)
{
    writeFileBytes(lock, bytes);
    const time_t then = ::time(nullptr) - secondsAgo;
    const utimbuf times{then, then};
    QCOMPARE(::utime(QFile::encodeName(lock).constData(), &times), 0);
}

// Keeps the lock's file as young as a lock being made, until it goes.
class KeptYoung
{
public:
    explicit KeptYoung(const QString& lock)
        : m_toucher([this, name = QFile::encodeName(lock)] {
              while (!m_stop) {
                  ::utime(name.constData(), nullptr);
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
          })
    {
    }
    ~KeptYoung()
    {
        m_stop = true;
        m_toucher.join();
    }
    KeptYoung(const KeptYoung&) = delete;
    KeptYoung& operator=(const KeptYoung&) = delete;

private:
    std::atomic<bool> m_stop = false;
    std::thread m_toucher;
};

// Adds a colour named Teal in a program of its own run by an ordinary user, the lock's file given those rights
// first: with root's rights every lock can be read and removed, so as root the program runs as another user.
// Gives the messages it was shown.
QStringList addAsAnotherUser(const QString& folder, const QString& lock, mode_t lockMode)
{
    ::chmod(QFile::encodeName(lock).constData(), lockMode);
    if (::geteuid() != 0) {
        QProcess add;
        add.start(QStringLiteral(HUEBENCH_EDITOR_WORKER), {QStringLiteral("--add"), folder, QStringLiteral("Teal")});
        add.waitForFinished(60000);
        return QString::fromLocal8Bit(add.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The worker is copied into the folder, so that the ordinary user can run it wherever the build lies.
    const QString worker = folder + QStringLiteral("/edit_color_list");
    if (!QFile::copy(QStringLiteral(HUEBENCH_EDITOR_WORKER), worker))
        return {QStringLiteral("cannot copy the worker")};
    const uid_t nobody = 65534;
    for (const QString& path : {folder, colorlist::colorFilePath(folder)}) {
        if (::chown(QFile::encodeName(path).constData(), nobody, nobody) != 0)
            return {QStringLiteral("cannot give %1 to another user").arg(path)};
    }
    QProcess add;
    add.start(QStringLiteral("setpriv"),
              {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
               worker, QStringLiteral("--add"), folder, QStringLiteral("Teal")});
    add.waitForFinished(60000);
    QFile::remove(worker);
    return QString::fromLocal8Bit(add.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

void tst_ColorListCommands::whatStandsAtTheLock_data()
{
    QTest::addColumn<AtTheLock>("standing");
    QTest::addColumn<QString>("told"); // "%1" the colours file, "%2" the lock; empty: the colour is saved
    const QString notALock =
        QStringLiteral("Could not save the color list to %1: its lock file %2 is not a lock file.");
    QTest::newRow("nothing") << AtTheLock::Nothing << QString();
    QTest::newRow("left by a program that was killed") << AtTheLock::LeftByAKilledProgram << QString();
    QTest::newRow("held by a program that keeps it")
        << AtTheLock::HeldByALiveProgram
        << QStringLiteral("Could not save the color list to %1: another program is still changing it.");
    QTest::newRow("a pipe") << AtTheLock::Pipe << notALock;
    QTest::newRow("a folder") << AtTheLock::Folder << notALock;
    QTest::newRow("a socket") << AtTheLock::Socket << notALock;
    QTest::newRow("a huge file") << AtTheLock::HugeFile << notALock;
    QTest::newRow("a pipe beside a stale lock")
        << AtTheLock::PipeBesideAStaleLock << notALock.arg(QStringLiteral("%1"), QStringLiteral("%2.rmlock"));
    QTest::newRow("another user's stale lock")
        << AtTheLock::StaleLockOfAnotherUser
        << QStringLiteral("Could not save the color list to %1: the lock file %2 was left by a program that ended, "
                          "and it cannot be removed (permission denied).");
    QTest::newRow("an empty lock made long ago") << AtTheLock::EmptyLongAgo << QString();
    QTest::newRow("noise written long ago") << AtTheLock::NoiseLongAgo << QString();
    QTest::newRow("an empty lock being made")
        << AtTheLock::EmptyJustMade
        << QStringLiteral("Could not save the color list to %1: another program is still changing it.");
    QTest::newRow("a lock the user may not read")
        << AtTheLock::Unreadable
        << QStringLiteral("Could not save the color list to %1: its lock file %2 cannot be read (permission denied).");
}

void tst_ColorListCommands::whatStandsAtTheLock()
{
    QFETCH(AtTheLock, standing);
    QFETCH(QString, told);
    const Watchdog watchdog("adding a colour beside that lock", 30);
    // GIVEN the program started on a list, and that standing at the name of the list's lock
    Editor e(twoEntries);
    const QString lock = e.folder.filePath(QStringLiteral("colors.dat.lock"));
    QProcess holder;
    switch (standing) {
    case AtTheLock::Nothing:
        break;
    case AtTheLock::LeftByAKilledProgram:
    case AtTheLock::HeldByALiveProgram:
    case AtTheLock::StaleLockOfAnotherUser:
        holdLock(holder, e.folder.path(), standing == AtTheLock::HeldByALiveProgram);
        break;
    case AtTheLock::Pipe:
        makeHostile(lock, Hostile::Pipe);
        break;
    case AtTheLock::Folder:
        makeHostile(lock, Hostile::Folder);
        break;
    case AtTheLock::Socket:
        makeHostile(lock, Hostile::Socket);
        break;
    case AtTheLock::HugeFile: {
        QFile huge(lock);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(8) << 30));
        break;
    }
    case AtTheLock::PipeBesideAStaleLock:
        holdLock(holder, e.folder.path(), false);
        makeHostile(lock + QStringLiteral(".rmlock"), Hostile::Pipe);
        break;
    case AtTheLock::EmptyLongAgo:
        makeLock(lock, "", 10);
        break;
    case AtTheLock::NoiseLongAgo:
        makeLock(lock, "\x93\x01 not a lock\n\n\nnoise", 10);
        break;
    case AtTheLock::EmptyJustMade:
        makeLock(lock, "", 0);
        break;
    case AtTheLock::Unreadable:
        holdLock(holder, e.folder.path(), false);
        break;
    }
    std::optional<KeptYoung> young;
    if (standing == AtTheLock::EmptyJustMade)
        young.emplace(lock);
    const QString file = e.folder.filePath(QStringLiteral("colors.dat"));

    // WHEN a colour is added
    QStringList messages;
    if (standing == AtTheLock::StaleLockOfAnotherUser) {
        messages = addAsAnotherUser(e.folder.path(), lock, 0444);
    } else if (standing == AtTheLock::Unreadable) {
        messages = addAsAnotherUser(e.folder.path(), lock, ::geteuid() == 0 ? 0600 : 0000);
    } else {
        User{e.dialogs, e.main}.run(QStringLiteral("add Teal"), !told.isEmpty());
        QVERIFY(e.dialogs.allAnswered());
        if (!told.isEmpty())
            messages << e.dialogs.questions().last().text;
    }

    // THEN a lock left behind is taken over and the colour saved; anything else is waited for no longer than a
    // live program's lock, and the user is told what is so, the list left as it was
    if (told.isEmpty()) {
        QCOMPARE(messages, QStringList());
        QCOMPARE(namesIn(e.colorsFile()), (QStringList{"Sea green", "Brick", "Teal"}));
        QVERIFY(!QFileInfo::exists(lock));
    } else {
        QCOMPARE(messages, QStringList{told.arg(file, lock)});
        QCOMPARE(e.colorsFile(), twoEntries);
        QVERIFY(QFileInfo::exists(lock));
    }
    holder.kill();
    holder.waitForFinished(10000);
}

QTEST_MAIN(tst_ColorListCommands)
#include "tst_ColorListCommands.moc"
