#include "editor/RecentColors.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

using colour::Components;

Q_DECLARE_METATYPE(QList<Components>)

namespace {

QList<Components> gradient(int count)
{
    QList<Components> colors;
    for (int i = 0; i < count; ++i)
        colors << Components{i, 2 * i, 3 * i};
    return colors;
}

QByteArray linesOf(const QList<Components>& colors)
{
    QByteArray bytes;
    for (const Components& c : colors)
        bytes += QStringLiteral("#%1%2%3\n")
                     .arg(c.red, 2, 16, QLatin1Char('0'))
                     .arg(c.green, 2, 16, QLatin1Char('0'))
                     .arg(c.blue, 2, 16, QLatin1Char('0'))
                     .toUpper()
                     .toLatin1();
    return bytes;
}

} // namespace

class tst_RecentColors : public QObject
{
    Q_OBJECT
private slots:
    void readingTakesOnlyHexLines_data();
    void readingTakesOnlyHexLines();
    void aColorComesFirstOnceAndTheOldestGo();
    void theColorsOutlastARestartAndTheFileIsWhole();
    void anUnreadableFileIsLeftAloneUntilItCanBeRead();
    void twoProgramsKeepEachOthersColors();
    void theFileGoesUnderTheStateHome_data();
    void theFileGoesUnderTheStateHome();
};

void tst_RecentColors::readingTakesOnlyHexLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<Components>>("colors");
    const Components seaGreen{0x2E, 0x8B, 0x57};
    const Components white{0xFF, 0xFF, 0xFF};
    QTest::newRow("the program's own lines") << QByteArray("#2E8B57\n#FFFFFF\n") << QList<Components>{seaGreen, white};
    QTest::newRow("lower case, CR LF, blanks, no last line end")
        << QByteArray("  #2e8b57\t\r\n#ffffff") << QList<Components>{seaGreen, white};
    QTest::newRow("lines of other forms are skipped")
        << QByteArray("2E8B57\n#2E8B5\n#2E8B577\n# 2E8B5\n#GGGGGG\nrgb(0 0 0)\n\n#FFFFFF\n")
        << QList<Components>{white};
    QTest::newRow("a colour twice counts once, where it first stands")
        << QByteArray("#FFFFFF\n#2E8B57\n#ffffff\n") << QList<Components>{white, seaGreen};
    QTest::newRow("no more than twelve") << linesOf(gradient(20)) << gradient(12);
    QTest::newRow("an empty file") << QByteArray() << QList<Components>{};
}

void tst_RecentColors::readingTakesOnlyHexLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<Components>, colors);
    QCOMPARE(parseRecentColors(file), colors);
}

void tst_RecentColors::aColorComesFirstOnceAndTheOldestGo()
{
    RecentColors recent{QString()};
    for (const Components& c : gradient(13))
        recent.add(c);
    // The newest first; the first of thirteen is gone.
    QList<Components> expected = gradient(13).sliced(1);
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(recent.colors(), expected);
    // A colour already there moves to the front and stands there once.
    recent.add(Components{5, 10, 15});
    QCOMPARE(recent.colors().size(), 12);
    QCOMPARE(recent.colors().first(), (Components{5, 10, 15}));
    QCOMPARE(recent.colors().count(Components{5, 10, 15}), 1);
}

void tst_RecentColors::theColorsOutlastARestartAndTheFileIsWhole()
{
    QTemporaryDir state;
    // The folder it goes in is made.
    const QString path = state.filePath(QStringLiteral("huebench/recent-colors"));
    {
        RecentColors recent(path);
        recent.add({0x2E, 0x8B, 0x57});
        recent.add({0x00, 0x00, 0x80});
    }
    QCOMPARE(fileBytes(path), QByteArray("#000080\n#2E8B57\n"));
    RecentColors again(path);
    QCOMPARE(again.colors(), (QList<Components>{{0x00, 0x00, 0x80}, {0x2E, 0x8B, 0x57}}));
    // Nothing is left beside it.
    QCOMPARE(QDir(state.filePath(QStringLiteral("huebench"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"recent-colors"});
}

void tst_RecentColors::anUnreadableFileIsLeftAloneUntilItCanBeRead()
{
    QTemporaryDir state;
    const QString path = state.filePath(QStringLiteral("recent-colors"));
    // A file far larger than a list of recent colours is not read (root may read any file, so size stands in
    // for a file without the right to read it).
    const QByteArray huge = QByteArray("#123456\n").repeated(100000);
    writeFileBytes(path, huge);
    RecentColors recent(path);
    QVERIFY(recent.colors().isEmpty());
    recent.add({1, 2, 3});
    QCOMPARE(recent.colors(), (QList<Components>{{1, 2, 3}}));
    QCOMPARE(fileBytes(path), huge);
    // Once it can be read, its colours join those of this run, and it is written again.
    writeFileBytes(path, "#ABCDEF\n");
    recent.add({4, 5, 6});
    QCOMPARE(recent.colors(), (QList<Components>{{4, 5, 6}, {0xAB, 0xCD, 0xEF}}));
    QCOMPARE(fileBytes(path), QByteArray("#040506\n#ABCDEF\n"));
}

void tst_RecentColors::twoProgramsKeepEachOthersColors()
{
    QTemporaryDir state;
    const QString path = state.filePath(QStringLiteral("recent-colors"));
    // GIVEN two copies of the program, both started on the same empty list
    RecentColors first(path);
    RecentColors second(path);
    // WHEN each brings a colour in, the second after the first
    first.add({1, 2, 3});
    second.add({4, 5, 6});
    // THEN the file keeps both, the newest first, and so does the second copy
    const QList<Components> both{{4, 5, 6}, {1, 2, 3}};
    QCOMPARE(RecentColors(path).colors(), both);
    QCOMPARE(second.colors(), both);
    // AND no lock is left beside the file
    QCOMPARE(QDir(state.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"recent-colors"});
}

void tst_RecentColors::theFileGoesUnderTheStateHome_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("path");
    QTest::newRow("set") << QByteArray("/tmp/state") << "/tmp/state/huebench/recent-colors";
    QTest::newRow("not set") << QByteArray() << QDir::homePath() + "/.local/state/huebench/recent-colors";
    QTest::newRow("relative, so ignored")
        << QByteArray("state") << QDir::homePath() + "/.local/state/huebench/recent-colors";
}

void tst_RecentColors::theFileGoesUnderTheStateHome()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, path);
    qputenv("XDG_STATE_HOME", stateHome);
    QCOMPARE(recentColorsPath(), QDir::toNativeSeparators(path));
}

QTEST_GUILESS_MAIN(tst_RecentColors)
#include "tst_RecentColors.moc"
