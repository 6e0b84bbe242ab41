#include "picker/PictureScrollBars.h"

#include "platform/widgets/Twips.h"

#include <QTest>

using picker::ScrollBarSetting;
using picker::ScrollRange;

namespace {

// The viewport of the picker: 161 pixels square, its border included.
constexpr QSize viewport(2415, 2415);

QSize twipsOf(int widthPixels, int heightPixels)
{
    return QSize(pixelsToTwips(widthPixels), pixelsToTwips(heightPixels));
}

const ScrollBarSetting kept{};
const ScrollBarSetting disabled{.enabled = false, .range = std::nullopt};

ScrollBarSetting enabled(int max, int smallChange, int largeChange)
{
    return {.enabled = true, .range = ScrollRange{max, smallChange, largeChange}};
}

QString describe(const ScrollBarSetting& s)
{
    const QString state =
        s.enabled ? (*s.enabled ? QStringLiteral("on") : QStringLiteral("off")) : QStringLiteral("kept");
    if (!s.range)
        return state;
    return QStringLiteral("%1 %2/%3/%4")
        .arg(state)
        .arg(s.range->max)
        .arg(s.range->smallChange)
        .arg(s.range->largeChange);
}

} // namespace

Q_DECLARE_METATYPE(ScrollBarSetting)

class tst_PictureScrollBars : public QObject
{
    Q_OBJECT
private slots:
    void roundingAndEnabling_data();
    void roundingAndEnabling();
};

void tst_PictureScrollBars::roundingAndEnabling_data()
{
    QTest::addColumn<QSize>("picturePixels");
    QTest::addColumn<ScrollBarSetting>("horizontal");
    QTest::addColumn<ScrollBarSetting>("vertical");
    QTest::newRow("400 x 300, steps from 179.25 and 104.25")
        << QSize(400, 300) << enabled(3585, 179, 717) << enabled(2085, 104, 417);
    QTest::newRow("161 square fits exactly: both kept") << QSize(161, 161) << kept << kept;
    QTest::newRow("162 wide: 0.75 rounds up") << QSize(162, 100) << enabled(15, 1, 3) << disabled;
    QTest::newRow("163 wide: 1.5 to even 2") << QSize(163, 161) << enabled(30, 2, 6) << kept;
    QTest::newRow("167 wide: 4.5 to even 4") << QSize(167, 50) << enabled(90, 4, 18) << disabled;
    QTest::newRow("167 high") << QSize(100, 167) << disabled << enabled(90, 4, 18);
    QTest::newRow("160 square is smaller") << QSize(160, 160) << disabled << disabled;
    QTest::newRow("empty one-pixel box") << QSize(1, 1) << disabled << disabled;
    QTest::newRow("2345 square, the largest 16-bit range")
        << QSize(2345, 2345) << enabled(32760, 1638, 6552) << enabled(32760, 1638, 6552);
    QTest::newRow("past 16 bits: 3000 x 2346")
        << QSize(3000, 2346) << enabled(42585, 2129, 8517) << enabled(32775, 1639, 6555);
    QTest::newRow("huge panorama") << QSize(40000, 120) << enabled(597585, 29879, 119517) << disabled;
}

void tst_PictureScrollBars::roundingAndEnabling()
{
    QFETCH(QSize, picturePixels);
    QFETCH(ScrollBarSetting, horizontal);
    QFETCH(ScrollBarSetting, vertical);
    const picker::ScrollSettings s =
        picker::pictureScrollBars(twipsOf(picturePixels.width(), picturePixels.height()), viewport);
    QCOMPARE(describe(s.horizontal), describe(horizontal));
    QCOMPARE(describe(s.vertical), describe(vertical));
}

QTEST_GUILESS_MAIN(tst_PictureScrollBars)
#include "tst_PictureScrollBars.moc"
