#include "platform/files/FileCalls.h"
#include "platform/files/WholeFile.h"

#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <unistd.h>

namespace {

const QByteArray oldBytes = "the old file, kept whole\n";
const QByteArray newBytes = QByteArray(20000, 'n');

// The path an open descriptor stands for.
QString pathOf(int fd)
{
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

enum class Fault { ShortButClaimsAll, DiskFullPartWay, NoProgress, SyncFails };

} // namespace

class tst_WholeFile : public QObject
{
    Q_OBJECT
private slots:
    void readsUpToTheBound_data();
    void readsUpToTheBound();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void folderIsSyncedOnceTheNewFileIsInPlace_data();
    void folderIsSyncedOnceTheNewFileIsInPlace();
};

void tst_WholeFile::readsUpToTheBound_data()
{
    QTest::addColumn<QString>("file"); // a path of its own, or "N bytes" for a regular file of N bytes
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<bool>("read");
    QTest::newRow("exactly the bound") << "100000 bytes" << qint64(100000) << true;
    QTest::newRow("one byte past it") << "100001 bytes" << qint64(100000) << false;
    QTest::newRow("empty") << "0 bytes" << qint64(0) << true;
    // Files under /proc say they hold nothing, and are read to their end all the same.
    QTest::newRow("a size of 0 that is not") << "/proc/self/maps" << qint64(1 << 20) << true;
    QTest::newRow("a size of 0, past the bound") << "/proc/self/maps" << qint64(16) << false;
}

void tst_WholeFile::readsUpToTheBound()
{
    QFETCH(QString, file);
    QFETCH(qint64, bound);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QString path = file;
    QByteArray expected;
    if (file.endsWith(u" bytes")) {
        path = dir.filePath(QStringLiteral("file"));
        expected = QByteArray(file.section(u' ', 0, 0).toInt(), 'b');
        writeFileBytes(path, expected);
    }
    const FileRead result = readWholeFile(path, bound);
    QCOMPARE(result.outcome, read ? FileRead::Outcome::Read : FileRead::Outcome::Unreadable);
    if (!read)
        QVERIFY(result.reason.startsWith(u"it is larger than"));
    else if (file.endsWith(u" bytes"))
        QCOMPARE(result.bytes, expected);
    else
        QVERIFY(result.bytes.contains("[stack]"));
}

void tst_WholeFile::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a write keeps half and says it wrote all") << Fault::ShortButClaimsAll << "the disk is full";
    QTest::newRow("the disk fills part-way") << Fault::DiskFullPartWay << "the disk is full";
    QTest::newRow("a write that makes no progress") << Fault::NoProgress << "the disk is full";
    QTest::newRow("the disk cannot sync the file") << Fault::SyncFails << "the disk reported an error";
}

void tst_WholeFile::failedWriteKeepsTheOldFile()
{
    QFETCH(Fault, fault);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.dat"));
    writeFileBytes(path, oldBytes);
    FileCalls calls = systemFileCalls();
    const auto write = calls.write;
    switch (fault) {
    case Fault::ShortButClaimsAll:
        calls.write = [write](int fd, const void* data, std::size_t size) {
            return write(fd, data, size / 2) < 0 ? -1 : ssize_t(size);
        };
        break;
    case Fault::DiskFullPartWay:
        calls.write = [write](int fd, const void* data, std::size_t size) -> ssize_t {
            if (::lseek(fd, 0, SEEK_CUR) > 0) {
                errno = ENOSPC;
                return -1;
            }
            return write(fd, data, std::min<std::size_t>(size, 4096));
        };
        break;
    case Fault::NoProgress:
        calls.write = [](int, const void*, std::size_t) { return ssize_t(0); };
        break;
    case Fault::SyncFails:
        calls.sync = [](int) {
            errno = EIO;
            return -1;
        };
        break;
    }
    std::optional<QString> failure;
    {
        const ScopedFileCalls faulty(calls);
        failure = writeWholeFile(path, newBytes);
    }
    QCOMPARE(failure, std::optional<QString>(reason));
    QCOMPARE(fileBytes(path), oldBytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.dat"});
}

void tst_WholeFile::folderIsSyncedOnceTheNewFileIsInPlace_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("a file") << false;
    // The file is replaced where the link leads, so that is the folder to sync.
    QTest::newRow("a link to a file in another folder") << true;
}

void tst_WholeFile::folderIsSyncedOnceTheNewFileIsInPlace()
{
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString path = dir.filePath(QStringLiteral("list.dat"));
    const QString target = throughLink ? elsewhere.filePath(QStringLiteral("real.dat")) : path;
    writeFileBytes(target, oldBytes);
    if (throughLink)
        QVERIFY(QFile::link(target, path));

    // Each sync of a folder notes what the file there held at that moment.
    QStringList folderSyncs;
    FileCalls calls = systemFileCalls();
    const auto sync = calls.sync;
    calls.sync = [&](int fd) {
        const QString synced = pathOf(fd);
        if (QFileInfo(synced).isDir())
            folderSyncs << synced + u'=' + QString::number(fileBytes(target).size());
        return sync(fd);
    };
    {
        const ScopedFileCalls watched(calls);
        QCOMPARE(writeWholeFile(path, newBytes), std::nullopt);
    }
    const QString folder = QFileInfo(QFileInfo(target).canonicalFilePath()).absolutePath();
    QCOMPARE(folderSyncs, QStringList{folder + u'=' + QString::number(newBytes.size())});
    QCOMPARE(fileBytes(path), newBytes);
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
}

QTEST_GUILESS_MAIN(tst_WholeFile)
#include "tst_WholeFile.moc"
