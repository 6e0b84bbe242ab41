#include "platform/drawing/ProgramIcon.h"

#include <QImage>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

class tst_ProgramIcon : public QObject
{
    Q_OBJECT
private slots:
    void shippedPicturesDrawWithoutAWord();
    void missingPictureIsReportedOnce();
    void warningComesUnderTheProgramsCategory();
};

namespace {

bool blank(const QIcon& icon)
{
    const QImage image = icon.pixmap(QSize(16, 16)).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

} // namespace

void tst_ProgramIcon::shippedPicturesDrawWithoutAWord()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!blank(programIcon()));
    for (ToolbarPicture picture :
         {ToolbarPicture::FolderWithRisingArrow, ToolbarPicture::PageWithGlobe, ToolbarPicture::PageWithMagnifier,
          ToolbarPicture::PaletteWithPointer, ToolbarPicture::PaletteWithPlus, ToolbarPicture::PaletteToSmallPalette,
          ToolbarPicture::PaletteToSmallPaletteInGreys})
        QVERIFY2(!blank(toolbarPicture(picture)), qPrintable(QString::number(int(picture))));
    QVERIFY(!blank(overflowPicture(Qt::Horizontal)));
    QVERIFY(!blank(overflowPicture(Qt::Vertical)));
}

void tst_ProgramIcon::missingPictureIsReportedOnce()
{
    // A picture the program does not ship: one warning naming it, however often it is asked for.
    QTest::ignoreMessage(QtWarningMsg, "the picture :/icons/missing.svg could not be read; it is left blank");
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(blank(shippedPicture(QStringLiteral(":/icons/missing.svg"))));
    QVERIFY(blank(shippedPicture(QStringLiteral(":/icons/missing.svg"))));
}

void tst_ProgramIcon::warningComesUnderTheProgramsCategory()
{
    // Turned off by its category, as QT_LOGGING_RULES=huebench.warning=false does, the warning is not given at all.
    QLoggingCategory::setFilterRules(QStringLiteral("huebench.warning=false"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(blank(shippedPicture(QStringLiteral(":/icons/also-missing.svg"))));
    QLoggingCategory::setFilterRules(QString());
}

QTEST_MAIN(tst_ProgramIcon)
#include "tst_ProgramIcon.moc"
