#include "colorlist/ColorListFile.h"

#include "support/TestFiles.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray seed = "\"Sea green\",\"2E8B57\"\r\n\"Brick\",\"B22222\"\r\n";

// A minute each when the long stress run is asked for; a short run in the suite keeps the soak itself working.
QStringList runLength()
{
    if (qEnvironmentVariableIsSet("HUEBENCH_STRESS_ACTIONS"))
        return {QStringLiteral("--seconds"), QStringLiteral("60")};
    return {QStringLiteral("--actions"), QStringLiteral("150")};
}

} // namespace

class tst_ColorListSoak : public QObject
{
    Q_OBJECT
private slots:
    void twoProgramsLoseNoColor();
};

void tst_ColorListSoak::twoProgramsLoseNoColor()
{
    // GIVEN one colours file and two programs on it, each adding, renaming, changing and deleting at random
    QTemporaryDir folder;
    writeFileBytes(folder.filePath(QStringLiteral("colors.dat")), seed);
    QProcess workers[2];
    for (int i = 0; i < 2; ++i) {
        workers[i].start(QStringLiteral(HUEBENCH_EDITOR_WORKER),
                         QStringList{folder.path(), QString::number(i + 1)} + runLength());
    }
    for (QProcess& worker : workers) {
        QVERIFY(worker.waitForFinished(180000));
        QVERIFY2(worker.exitStatus() == QProcess::NormalExit && worker.exitCode() == 0,
                 worker.readAllStandardError().constData());
    }
    // WHEN every change that either reported as done is taken together: each name is made once (the first two,
    // an add, a rename) and gone at most once (renamed away, deleted), whichever program did it and in what order
    QSet<QString> made{QStringLiteral("Sea green"), QStringLiteral("Brick")};
    QSet<QString> gone;
    int changes = 0;
    for (QProcess& worker : workers) {
        for (const QByteArray& line : worker.readAllStandardOutput().split('\n')) {
            const QStringList parts = QString::fromUtf8(line).split(u'\t');
            if (parts[0] == u"add")
                made.insert(parts[1]);
            else if (parts[0] == u"rename")
                made.insert(parts[2]);
            if (parts[0] == u"rename" || parts[0] == u"delete")
                gone.insert(parts[1]);
            changes += parts[0].isEmpty() ? 0 : 1;
        }
    }
    // THEN the file holds exactly the colours that should be there, each once
    QVERIFY(changes > 0);
    QStringList names;
    for (const colorlist::ColorEntry& entry :
         colorlist::loadedEntries(colorlist::parseColorList(fileBytes(folder.filePath(QStringLiteral("colors.dat"))))))
        names << entry.name;
    QStringList wanted = (made - gone).values();
    wanted.sort();
    names.sort();
    QCOMPARE(names, wanted);
}

QTEST_GUILESS_MAIN(tst_ColorListSoak)
#include "tst_ColorListSoak.moc"
