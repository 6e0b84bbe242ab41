#include "AlternatingLists.h"
#include "colorlist/ColorListFile.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

class tst_ColorsFileCrash : public QObject
{
    Q_OBJECT
private slots:
    void killedSaveLeavesTheOldOrTheNewListWhole();
};

void tst_ColorsFileCrash::killedSaveLeavesTheOldOrTheNewListWhole()
{
    // GIVEN a colours file holding the old list, and a saver that rewrites it with the new and the old by turns
    const colorlist::ColorList old = alternatingList(0);
    const colorlist::ColorList now = alternatingList(1);
    QTemporaryDir folder;
    QVERIFY(colorlist::saveColorList(folder.path(), old).saved);
    QRandomGenerator random(20261222u);
    int oldSeen = 0;
    int newSeen = 0;
    for (int round = 0; round < 100; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(HUEBENCH_SAVER), {folder.path()});
        QVERIFY2(saver.waitForReadyRead(10000), "the saver did not start");
        // WHEN it is killed at a random moment, a few saves in (more of them in the plain build than under the
        // sanitizers, which make each save slower)
        QTest::qSleep(static_cast<int>(random.bounded(1, 120)));
        saver.kill();
        QVERIFY(saver.waitForFinished(10000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
        // THEN the file is one list or the other, whole
        const colorlist::ColorList read = colorlist::readColorFile(folder.path()).records;
        if (read == old)
            ++oldSeen;
        else if (read == now)
            ++newSeen;
        else
            QFAIL(qPrintable(QStringLiteral("round %1: the file holds %2 entries of neither list whole")
                                 .arg(round)
                                 .arg(read.size())));
    }
    qInfo("old list %d times, new list %d times", oldSeen, newSeen);
}

QTEST_GUILESS_MAIN(tst_ColorsFileCrash)
#include "tst_ColorsFileCrash.moc"
