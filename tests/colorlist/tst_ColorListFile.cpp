#include "colorlist/ColorListFile.h"

#include "support/FileSizeLimit.h"
#include "support/HostileFiles.h"
#include "support/TestFiles.h"
#include "support/Watchdog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace colorlist;

namespace colorlist {

// Lets QCOMPARE show the records that differ.
char* toString(const ColorEntry& entry)
{
    return qstrdup(qPrintable(QStringLiteral("[%1|%2]").arg(entry.name, entry.value)));
}

} // namespace colorlist

namespace {

const ColorEntry marker{QStringLiteral("(Empty)"), QString()};
const ColorEntry seaGreen{QStringLiteral("Sea green"), QStringLiteral("2E8B57")};
const ColorEntry brick{QStringLiteral("Brick"), QStringLiteral("B22222")};

// A colours file of the folder of fixtures, in a wide encoding.
QByteArray listFixture(const char* name)
{
    return fileBytes(QDir(QStringLiteral(HUEBENCH_LISTS)).filePath(QString::fromLatin1(name)));
}

// The two-entry list of Sea green and Brick, 40 bytes.
const QByteArray twoEntryFile = QByteArray::fromHex("22 53 65 61 20 67 72 65 65 6E 22 2C 22 32 45 38 42 35 37 22 0D 0A"
                                                    "22 42 72 69 63 6B 22 2C 22 42 32 32 32 32 32 22 0D 0A");

// A literal with its NUL bytes, which the const char* conversion would stop at.
template <qsizetype N> QByteArray withNul(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

ColorList manyEntries(int count)
{
    ColorList list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.append(
            {QStringLiteral("Color %1").arg(i), QStringLiteral("%1").arg(i, 6, 16, QLatin1Char('0')).toUpper()});
    return list;
}

// Every file and folder under a folder with the files' contents, to show that a failed save changed nothing
// and left no half-written file behind.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree.insert(path, it.fileInfo().isDir() ? QByteArray("<folder>") : fileBytes(path));
    }
    return tree;
}

enum class SaveFailure {
    UnstorableName,
    UnstorableValue,
    DiskFullLargeWrite,
    DiskFullBufferedWrite,
    ReadOnlyFolder,
    FolderIsAFile,
    FolderMissing,
    ColorFileIsAFolder
};

} // namespace

class tst_ColorListFile : public QObject
{
    Q_OBJECT
private slots:
    void exactBytes_data();
    void exactBytes();
    void reading_data();
    void reading();
    void noiseNeverGivesMoreRecordsThanQuotePairs();
    void loadedEntriesSkipOnlyExactMarkers();
    void storedNameAvoidsTheMarker_data();
    void storedNameAvoidsTheMarker();
    void storable_data();
    void storable();
    void readColorFileWithoutRecords_data();
    void readColorFileWithoutRecords();
    void saveReplacesTheFileWhole_data();
    void saveReplacesTheFileWhole();
    void saveFailureKeepsTheOldFile_data();
    void saveFailureKeepsTheOldFile();
    void readingStopsAtTheLongestList_data();
    void readingStopsAtTheLongestList();
    void readingStopsBeforeTheRestOfALongFile();
};

void tst_ColorListFile::exactBytes_data()
{
    QTest::addColumn<ColorList>("entries");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ColorList>("records");

    QTest::newRow("empty list: the eleven-byte marker line")
        << ColorList{} << QByteArray::fromHex("22 28 45 6D 70 74 79 29 22 0D 0A") << ColorList{marker};
    QTest::newRow("marker with an empty value")
        << ColorList{marker} << QByteArray::fromHex("22 28 45 6D 70 74 79 29 22 2C 22 22 0D 0A") << ColorList{marker};
    QTest::newRow("two entries, 40 bytes") << ColorList{seaGreen, brick} << twoEntryFile << ColorList{seaGreen, brick};
    QTest::newRow("marker kept by Add, then the new entry")
        << ColorList{marker, brick} << QByteArray("\"(Empty)\",\"\"\r\n\"Brick\",\"B22222\"\r\n")
        << ColorList{marker, brick};
    const ColorEntry oddText{QStringLiteral(" Red, & blue "), QStringLiteral("ff8000, x")};
    QTest::newRow("commas, blanks and ampersands kept")
        << ColorList{oddText} << QByteArray("\" Red, & blue \",\"ff8000, x\"\r\n") << ColorList{oddText};
    const ColorEntry empty{QString(), QString()};
    QTest::newRow("empty name and value") << ColorList{empty} << QByteArray("\"\",\"\"\r\n") << ColorList{empty};
    const ColorEntry lowerMarker{QStringLiteral("(empty)"), QStringLiteral("FF")};
    QTest::newRow("lower-case marker name is an entry")
        << ColorList{lowerMarker} << QByteArray("\"(empty)\",\"FF\"\r\n") << ColorList{lowerMarker};
    const ColorEntry unicode{QStringLiteral("Café ☕ 𝄞"), QStringLiteral("Ä")};
    QTest::newRow("outside ASCII as UTF-8")
        << ColorList{unicode} << QByteArray("\"Caf\xC3\xA9 \xE2\x98\x95 \xF0\x9D\x84\x9E\",\"\xC3\x84\"\r\n")
        << ColorList{unicode};
    const ColorEntry markedValue{QStringLiteral("Sea green"), QString(QChar(0xFEFF)) + QStringLiteral("2E8B57")};
    QTest::newRow("byte order mark inside a field kept") << ColorList{markedValue}
                                                         << QByteArray("\"Sea green\",\"\xEF\xBB\xBF"
                                                                       "2E8B57\"\r\n")
                                                         << ColorList{markedValue};
    const ColorEntry markedName{QStringLiteral("Sea") + QChar(0xFEFF) + QStringLiteral(" green"),
                                QStringLiteral("2E8B57")};
    QTest::newRow("byte order mark in the middle of a field kept")
        << ColorList{markedName} << QByteArray("\"Sea\xEF\xBB\xBF green\",\"2E8B57\"\r\n") << ColorList{markedName};
}

void tst_ColorListFile::exactBytes()
{
    QFETCH(ColorList, entries);
    QFETCH(QByteArray, bytes);
    QFETCH(ColorList, records);
    QCOMPARE(serializeColorList(entries), bytes);
    QCOMPARE(parseColorList(bytes), records);
}

void tst_ColorListFile::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ColorList>("records");

    const ColorEntry cafe{QStringLiteral("Café"), QStringLiteral("1")};
    QTest::newRow("zero bytes") << QByteArray() << ColorList{};
    QTest::newRow("marker line without a line end") << QByteArray("\"(Empty)\"") << ColorList{marker};
    QTest::newRow("no final line end") << twoEntryFile.chopped(2) << ColorList{seaGreen, brick};
    QTest::newRow("LF line ends") << QByteArray("\"Sea green\",\"2E8B57\"\n\"Brick\",\"B22222\"\n")
                                  << ColorList{seaGreen, brick};
    QTest::newRow("lone CR line ends") << QByteArray("\"Sea green\",\"2E8B57\"\r\"Brick\",\"B22222\"")
                                       << ColorList{seaGreen, brick};
    QTest::newRow("blank lines skipped")
        << QByteArray("\r\n\"Sea green\",\"2E8B57\"\r\n \t\r\n\r\n\n\"Brick\",\"B22222\"\r\n\r\n")
        << ColorList{seaGreen, brick};
    QTest::newRow("unquoted lines skipped")
        << QByteArray("Sea green,2E8B57\r\n,\r\n\"Brick\",\"B22222\"\r\nBrick\r\n") << ColorList{brick};
    QTest::newRow("unquoted value, blanks cut")
        << QByteArray("\"Brick\", B22222 \t\r\n\"Sea green\",2E8B57\"junk\"\r\n") << ColorList{brick, seaGreen};
    QTest::newRow("name without value") << QByteArray("\"Brick\"\r\n\"Sea green\",\r\n")
                                        << ColorList{{QStringLiteral("Brick"), QString()},
                                                     {QStringLiteral("Sea green"), QString()}};
    QTest::newRow("blanks around quoted fields") << QByteArray("  \"Brick\" , \t\"B22222\"  \r\n") << ColorList{brick};
    QTest::newRow("text after a closing quote dropped")
        << QByteArray("\"Brick\"x\"y,\"B22222\"z,\"extra\"\r\n") << ColorList{brick};
    QTest::newRow("doubled quotes are no escape")
        << QByteArray("\"Say \"\"hi\"\"\",\"FF\"\r\n") << ColorList{{QStringLiteral("Say "), QStringLiteral("FF")}};
    QTest::newRow("unclosed name quote skips the line")
        << QByteArray("\"Sea green\",\"2E8B57\"\r\n\"Bri") << ColorList{seaGreen};
    QTest::newRow("unclosed value quote skips the line")
        << QByteArray("\"Brick\",\"B22\r\n\"Sea green\",\"2E8B57\"\r\n") << ColorList{seaGreen};
    QTest::newRow("records run together without line ends")
        << QByteArray("\"Sea green\",\"2E8B57\"\"Brick\",\"B22222\"") << ColorList{seaGreen};
    QTest::newRow("zero-filled tail after the records")
        << twoEntryFile + QByteArray(300, '\0') << ColorList{seaGreen, brick};
    QTest::newRow("zeros only") << QByteArray(64, '\0') << ColorList{};
    QTest::newRow("NUL bytes inside and between fields")
        << withNul("\"Br\0ick\",\0\"B22222\"\r\n\0\0\0\"Sea green\",\"2E8B57\"\r\n") << ColorList{brick, seaGreen};
    QTest::newRow("invalid UTF-8 line read as Latin-1") << QByteArray("\"Caf\xE9\",\"1\"\r\n") << ColorList{cafe};
    QTest::newRow("UTF-8 and Latin-1 lines in one file")
        << QByteArray("\"Caf\xC3\xA9\",\"1\"\r\n\"Caf\xE9\",\"1\"\r\n") << ColorList{cafe, cafe};
    QTest::newRow("overlong UTF-8 read as Latin-1")
        << QByteArray("\"\xC0\xAF\",\"\"\r\n") << ColorList{{QStringLiteral("À¯"), QString()}};
    QTest::newRow("invalid byte in the value decodes the whole line as Latin-1")
        << QByteArray("\"\xC3\xA9\",\"\xFF\"\r\n") << ColorList{{QStringLiteral("Ã©"), QStringLiteral("ÿ")}};
    QTest::newRow("UTF-8 byte order mark dropped")
        << QByteArray("\xEF\xBB\xBF") + twoEntryFile << ColorList{seaGreen, brick};
    QTest::newRow("binary noise without quotes")
        << QByteArray("\x01\x02\xFF\xFE,,\r\r\n\x7F garbage ,\n") << ColorList{};
    // A file in UTF-16 or UTF-32 is not one the program writes: none of its records is read.
    for (const char* name : {"colors-utf16le.dat", "colors-utf16be.dat", "colors-utf32le.dat", "colors-utf32be.dat"})
        QTest::addRow("%s", name) << listFixture(name) << ColorList{};
    QTest::newRow("NUL bytes before a UTF-16 mark are dropped, the mark is not")
        << withNul("\0\xFF\xFE\"Brick\",\"B22222\"\r\n\"Sea green\",\"2E8B57\"\r\n") << ColorList{seaGreen};
}

void tst_ColorListFile::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ColorList, records);
    QCOMPARE(parseColorList(bytes), records);
    // What was read can be written and reads back the same.
    for (const ColorEntry& record : records)
        QVERIFY(isStorable(record));
    if (!records.isEmpty())
        QCOMPARE(parseColorList(serializeColorList(records)), records);
}

void tst_ColorListFile::noiseNeverGivesMoreRecordsThanQuotePairs()
{
    // Noise drawn mostly from the characters the format gives a meaning to.
    static constexpr char alphabet[] = "\"\"\"\",,\r\n\r\n \t\0aZ(Empty)\xC3\xA9\xFF\x80";
    QRandomGenerator random(20261222);
    for (int sample = 0; sample < 3000; ++sample) {
        QByteArray bytes(random.bounded(1, 160), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = alphabet[random.bounded(int(sizeof alphabet - 1))];
        const ColorList records = parseColorList(bytes);
        const QByteArray context = "noise: " + bytes.toHex(' ');
        // Each record needs a quote to open its name and one to close it.
        QVERIFY2(2 * records.size() <= bytes.count('"'), context.constData());
        for (const ColorEntry& record : records)
            QVERIFY2(isStorable(record), context.constData());
        if (!records.isEmpty())
            QCOMPARE(parseColorList(serializeColorList(records)), records);
    }
}

void tst_ColorListFile::loadedEntriesSkipOnlyExactMarkers()
{
    const ColorEntry lower{QStringLiteral("(empty)"), QStringLiteral("1")};
    const ColorEntry bare{QStringLiteral("Empty"), QStringLiteral("2")};
    const ColorEntry padded{QStringLiteral(" (Empty)"), QStringLiteral("3")};
    const ColorEntry valuedMarker{QStringLiteral("(Empty)"), QStringLiteral("FF0000")};
    QCOMPARE(loadedEntries({marker, lower, valuedMarker, bare, padded, marker}), (ColorList{lower, bare, padded}));
    QCOMPARE(loadedEntries(parseColorList("\"(Empty)\"\r\n")), ColorList{});
}

void tst_ColorListFile::storedNameAvoidsTheMarker_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name");
    QTest::newRow("marker becomes Empty") << "(Empty)"
                                          << "Empty";
    QTest::newRow("lower case kept") << "(empty)"
                                     << "(empty)";
    QTest::newRow("with a blank kept") << "(Empty) "
                                       << "(Empty) ";
    QTest::newRow("ordinary") << "Brick"
                              << "Brick";
}

void tst_ColorListFile::storedNameAvoidsTheMarker()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    QCOMPARE(storedName(answer), name);
}

void tst_ColorListFile::storable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("storable");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("commas, ampersand, blanks") << " Red, & blue " << true;
    QTest::newRow("outside ASCII") << "Café ☕" << true;
    QTest::newRow("double quote") << "Say \"hi\"" << false;
    QTest::newRow("carriage return") << "a\rb" << false;
    QTest::newRow("line feed") << "a\nb" << false;
    QTest::newRow("NUL") << QString(QChar(u'\0')) << false;
}

void tst_ColorListFile::storable()
{
    QFETCH(QString, text);
    QFETCH(bool, storable);
    QCOMPARE(isStorable(text), storable);
    QCOMPARE(isStorable(ColorEntry{text, QStringLiteral("FF0000")}), storable);
    QCOMPARE(isStorable(ColorEntry{QStringLiteral("Brick"), text}), storable);
}

void tst_ColorListFile::readColorFileWithoutRecords_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("reason"); // empty: the empty list; else unreadable, for this reason
    QTest::newRow("no file") << ""
                             << "";
    QTest::newRow("no folder") << "no folder"
                               << "";
    QTest::newRow("zero-byte file") << "zero bytes"
                                    << "";
    QTest::newRow("marker only") << "marker"
                                 << "";
    QTest::newRow("colors.dat is a folder") << "folder"
                                            << "it is a folder";
    QTest::newRow("link to nothing") << "dangling link"
                                     << "it is a link to a file that does not exist";
    QTest::newRow("every read fails") << "read fails"
                                      << "the disk reported an error";
    QTest::newRow("pipe") << "pipe"
                          << "it is not a regular file";
    QTest::newRow("link to an endless device") << "endless device"
                                               << "it is not a regular file";
    QTest::newRow("larger than any list") << "too large"
                                          << "it is larger than 256 MB";
    for (const char* name : {"colors-utf16le.dat", "colors-utf16be.dat"})
        QTest::addRow("%s", name) << name << "it is written in UTF-16, which Huebench does not read";
    for (const char* name : {"colors-utf32le.dat", "colors-utf32be.dat"})
        QTest::addRow("%s", name) << name << "it is written in UTF-32, which Huebench does not read";
}

void tst_ColorListFile::readColorFileWithoutRecords()
{
    QFETCH(QString, layout);
    QFETCH(QString, reason);
    const Watchdog watchdog("reading the colours file");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = dir.path();
    const QString path = colorFilePath(folder);
    if (layout == u"no folder")
        folder = dir.filePath(QStringLiteral("missing"));
    else if (layout == u"zero bytes")
        writeFileBytes(path, {});
    else if (layout == u"marker")
        writeFileBytes(path, "\"(Empty)\"\r\n");
    else if (layout == u"folder")
        makeHostile(path, Hostile::Folder);
    else if (layout == u"dangling link")
        makeHostile(path, Hostile::DanglingLink);
    else if (layout == u"read fails")
        makeHostile(path, Hostile::ReadFails);
    else if (layout == u"pipe")
        makeHostile(path, Hostile::Pipe);
    else if (layout == u"endless device")
        makeHostile(path, Hostile::EndlessDevice);
    else if (layout == u"too large")
        QVERIFY(QFile(path).open(QIODevice::WriteOnly) && QFile::resize(path, (qint64(256) << 20) + 1));
    else if (layout.endsWith(u".dat"))
        writeFileBytes(path, listFixture(qPrintable(layout)));
    const ColorFileRead read = readColorFile(folder);
    QCOMPARE(loadedEntries(read.records), ColorList{});
    QCOMPARE(read.unreadable, !reason.isEmpty());
    QCOMPARE(read.reason, reason);
}

void tst_ColorListFile::saveReplacesTheFileWhole_data()
{
    QTest::addColumn<QByteArray>("oldBytes");
    QTest::addColumn<ColorList>("list");
    QTest::newRow("new file") << QByteArray() << ColorList{seaGreen, brick};
    QTest::newRow("longer file replaced by a shorter one") << twoEntryFile << ColorList{brick};
    QTest::newRow("marker replaced") << QByteArray("\"(Empty)\",\"\"\r\n\"Brick\",\"B22222\"\r\n")
                                     << ColorList{seaGreen, brick};
    QTest::newRow("last entry deleted") << twoEntryFile << ColorList{};
}

void tst_ColorListFile::saveReplacesTheFileWhole()
{
    QFETCH(QByteArray, oldBytes);
    QFETCH(ColorList, list);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = colorFilePath(dir.path());
    QFile old(path);
    if (!oldBytes.isEmpty()) {
        writeFileBytes(path, oldBytes);
        QVERIFY(old.open(QIODevice::ReadOnly));
    }

    const SaveResult result = saveColorList(dir.path(), list);

    QVERIFY(result.saved);
    QCOMPARE(result.reason, QString());
    QCOMPARE(fileBytes(path), serializeColorList(list));
    QCOMPARE(loadedEntries(readColorFile(dir.path()).records), list);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{colorFileName});
    // The file was put in place whole, not cut and rewritten: a reader that had the old file open still reads
    // all of the old one.
    if (old.isOpen())
        QCOMPARE(old.readAll(), oldBytes);
}

void tst_ColorListFile::saveFailureKeepsTheOldFile_data()
{
    QTest::addColumn<SaveFailure>("failure");
    QTest::newRow("name with a double quote") << SaveFailure::UnstorableName;
    QTest::newRow("value with a line break") << SaveFailure::UnstorableValue;
    QTest::newRow("disk full, write past the buffer") << SaveFailure::DiskFullLargeWrite;
    QTest::newRow("disk full, write held in the buffer") << SaveFailure::DiskFullBufferedWrite;
    QTest::newRow("read-only folder") << SaveFailure::ReadOnlyFolder;
    QTest::newRow("folder is a regular file") << SaveFailure::FolderIsAFile;
    QTest::newRow("folder missing") << SaveFailure::FolderMissing;
    QTest::newRow("colors.dat is a folder") << SaveFailure::ColorFileIsAFolder;
}

void tst_ColorListFile::saveFailureKeepsTheOldFile()
{
    QFETCH(SaveFailure, failure);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = dir.filePath(QStringLiteral("program"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("program")));
    writeFileBytes(colorFilePath(folder), twoEntryFile);
    ColorList list{brick, seaGreen};

    switch (failure) {
    case SaveFailure::UnstorableName:
        list.append({QStringLiteral("Say \"hi\""), QStringLiteral("FFFFFF")});
        break;
    case SaveFailure::UnstorableValue:
        list.append({QStringLiteral("Two lines"), QStringLiteral("FF\r\nFF")});
        break;
    case SaveFailure::DiskFullLargeWrite:
        list = manyEntries(40000);
        break;
    case SaveFailure::DiskFullBufferedWrite:
        list = manyEntries(300);
        break;
    case SaveFailure::ReadOnlyFolder:
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders; the other rows fail the save by means root cannot bypass");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        break;
    case SaveFailure::FolderIsAFile:
        folder = colorFilePath(folder);
        break;
    case SaveFailure::FolderMissing:
        folder = dir.filePath(QStringLiteral("missing"));
        break;
    case SaveFailure::ColorFileIsAFolder:
        QVERIFY(QFile::remove(colorFilePath(folder)));
        QVERIFY(QDir(folder).mkdir(colorFileName));
        break;
    }
    const QMap<QString, QByteArray> before = snapshot(dir.path());

    SaveResult result;
    if (failure == SaveFailure::DiskFullLargeWrite || failure == SaveFailure::DiskFullBufferedWrite) {
        const FileSizeLimit limit(1024);
        result = saveColorList(folder, list);
    } else {
        result = saveColorList(folder, list);
    }
    QFile::setPermissions(dir.filePath(QStringLiteral("program")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!result.saved);
    QVERIFY2(!result.reason.isEmpty(), "the user is told why");
    QVERIFY2(!result.reason.contains(QStringLiteral("Unknown error")), qPrintable(result.reason));
    QCOMPARE(snapshot(dir.path()), before);
}

void tst_ColorListFile::readingStopsAtTheLongestList_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("overFull");
    QTest::newRow("a full list") << 32767 << false;
    QTest::newRow("one entry more") << 32768 << true;
    QTest::newRow("a million") << 1000000 << true;
}

void tst_ColorListFile::readingStopsAtTheLongestList()
{
    QFETCH(int, entries);
    QFETCH(bool, overFull);
    // Markers are not entries: one before the list and one between every thousand of them count for nothing.
    ColorList list;
    for (int i = 0; i < entries; ++i) {
        if (i % 1000 == 0)
            list.append({QStringLiteral("(Empty)"), QString()});
        list.append({QStringLiteral("Color %1").arg(i), QString::number(i % 0xFFFFFF, 16)});
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(saveColorList(dir.path(), list).saved);
    const colorlist::ColorFileRead read = readColorFile(dir.path());
    QCOMPARE(read.overFull, overFull);
    const ColorList shown = loadedEntries(read.records);
    QCOMPARE(shown.size(), qsizetype(32767));
    QCOMPARE(shown.first().name, QStringLiteral("Color 0"));
    QCOMPARE(shown.last().name, QStringLiteral("Color 32766"));
    QCOMPARE(read.records, list.first(32767 + 33));
}

void tst_ColorListFile::readingStopsBeforeTheRestOfALongFile()
{
    // GIVEN 40,000 records, among them markers spelled with a NUL, then far more bytes than a colours file may hold
    QByteArray records;
    for (int i = 0; i < 40000; ++i) {
        records += "\"Color " + QByteArray::number(i) + "\",\"0000FF\"\r\n";
        if (i % 100 == 0)
            records += QByteArray("\"(Emp\0ty)\",\"\"\r\n", 15);
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = colorFilePath(dir.path());
    writeFileBytes(path, records);
    QVERIFY(QFile::resize(path, colorFileMaxBytes + records.size()));
    // WHEN it is read
    const colorlist::ColorFileRead read = readColorFile(dir.path());
    // THEN reading stopped after the longest list: its entries are the first 32,767 records, and the file is
    // over-full rather than too large to read
    QVERIFY(!read.unreadable);
    QVERIFY(read.overFull);
    const ColorList shown = loadedEntries(read.records);
    QCOMPARE(shown.size(), qsizetype(32767));
    QCOMPARE(shown.last().name, QStringLiteral("Color 32766"));
}

QTEST_GUILESS_MAIN(tst_ColorListFile)
#include "tst_ColorListFile.moc"
