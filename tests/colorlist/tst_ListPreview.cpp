#include "colorlist/ListPreview.h"
#include "colorlist/SavedColors.h"

#include <QTest>

using namespace colorlist;

class tst_ListPreview : public QObject
{
    Q_OBJECT
private slots:
    void previewReadsPairsStrictly_data();
    void previewReadsPairsStrictly();
    void menuPadsAndReadsForgivingly_data();
    void menuPadsAndReadsForgivingly();
};

void tst_ListPreview::previewReadsPairsStrictly_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("color"); // -1: no preview
    QTest::newRow("FF8000") << "FF8000" << int(colour::composeColor(255, 128, 0));
    QTest::newRow("lower case") << "ff8000" << int(colour::composeColor(255, 128, 0));
    QTest::newRow("FF is white") << "FF" << 0xFFFFFF;
    QTest::newRow("ABC") << "ABC" << int(colour::composeColor(0xAB, 0xAB, 0xBC));
    QTest::newRow("last six of a longer value") << "12FF8000" << int(colour::composeColor(255, 128, 0));
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("not hex") << "GG0000" << -1;
    QTest::newRow("blank in a pair") << "F 8000" << -1;
    QTest::newRow("sign") << "-10000" << -1;
}

void tst_ListPreview::previewReadsPairsStrictly()
{
    QFETCH(QString, value);
    QFETCH(int, color);
    const auto preview = previewColor(value);
    if (color < 0)
        QCOMPARE(preview, std::nullopt);
    else
        QCOMPARE(preview, std::optional<colour::ColorValue>(colour::ColorValue(color)));
}

void tst_ListPreview::menuPadsAndReadsForgivingly_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("components");
    QTest::newRow("FF8000") << "FF8000" << QList<int>{255, 128, 0};
    QTest::newRow("FF is blue") << "FF" << QList<int>{0, 0, 255};
    QTest::newRow("empty is black") << "" << QList<int>{0, 0, 0};
    QTest::newRow("seven characters") << "1234567" << QList<int>{0x12, 0x45, 0x67};
    QTest::newRow("not hex") << "zz" << QList<int>{0, 0, 0};
}

void tst_ListPreview::menuPadsAndReadsForgivingly()
{
    QFETCH(QString, value);
    QFETCH(QList<int>, components);
    const colour::Components c = savedColorComponents(value);
    QCOMPARE((QList<int>{c.red, c.green, c.blue}), components);
}

QTEST_APPLESS_MAIN(tst_ListPreview)
#include "tst_ListPreview.moc"
