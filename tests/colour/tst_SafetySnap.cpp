#include "colour/SafetySnap.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

using namespace colour;

class tst_SafetySnap : public QObject
{
    Q_OBJECT
private slots:
    void nearestOfHandWorkedValues_data();
    void nearestOfHandWorkedValues();
    void everyValueSnapsAsTheSortedKeysDecide();
};

void tst_SafetySnap::nearestOfHandWorkedValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("nearest");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("25, nearer 0") << 25 << 0;
    QTest::newRow("26, nearer 51") << 26 << 51;
    QTest::newRow("128, nearer 153") << 128 << 153;
    QTest::newRow("229, nearer 204") << 229 << 204;
    QTest::newRow("230, nearer 255") << 230 << 255;
    QTest::newRow("255") << 255 << 255;
}

void tst_SafetySnap::nearestOfHandWorkedValues()
{
    QFETCH(int, value);
    QFETCH(int, nearest);
    QCOMPARE(nearestSafetyValue(value), nearest);
}

// The snap as it was first made: six keys "ddd ccc" (distance, candidate) put in a sorted list box, and the
// candidate of the first one taken. The rule must give what that list gives, for every value.
void tst_SafetySnap::everyValueSnapsAsTheSortedKeysDecide()
{
    QListWidget list;
    list.setSortingEnabled(true);
    for (int value = 0; value <= 255; ++value) {
        list.clear();
        for (int candidate : safetyCandidates)
            list.addItem(QStringLiteral("%1 %2")
                             .arg(std::abs(value - candidate), 3, 10, QLatin1Char('0'))
                             .arg(candidate, 3, 10, QLatin1Char('0')));
        QCOMPARE(nearestSafetyValue(value), list.item(0)->text().right(3).toInt());
    }
}

QTEST_MAIN(tst_SafetySnap)
#include "tst_SafetySnap.moc"
