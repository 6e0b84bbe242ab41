#include "colour/SafetySnap.h"

#include <QTest>

using namespace colour;

class tst_SafetySnap : public QObject
{
    Q_OBJECT
private slots:
    void keysInCandidateOrder_data();
    void keysInCandidateOrder();
    void keyNamesItsCandidate();
};

void tst_SafetySnap::keysInCandidateOrder_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("0") << 0 << QStringList{"000 000", "051 051", "102 102", "153 153", "204 204", "255 255"};
    QTest::newRow("25") << 25 << QStringList{"025 000", "026 051", "077 102", "128 153", "179 204", "230 255"};
    QTest::newRow("26") << 26 << QStringList{"026 000", "025 051", "076 102", "127 153", "178 204", "229 255"};
    QTest::newRow("128") << 128 << QStringList{"128 000", "077 051", "026 102", "025 153", "076 204", "127 255"};
    QTest::newRow("230") << 230 << QStringList{"230 000", "179 051", "128 102", "077 153", "026 204", "025 255"};
    QTest::newRow("255") << 255 << QStringList{"255 000", "204 051", "153 102", "102 153", "051 204", "000 255"};
}

void tst_SafetySnap::keysInCandidateOrder()
{
    QFETCH(int, value);
    QFETCH(QStringList, keys);
    QCOMPARE(snapKeys(value), keys);
}

void tst_SafetySnap::keyNamesItsCandidate()
{
    for (int candidate : safetyCandidates)
        QCOMPARE(snapKeyCandidate(snapKey(7, candidate)), candidate);
}

QTEST_APPLESS_MAIN(tst_SafetySnap)
#include "tst_SafetySnap.moc"
