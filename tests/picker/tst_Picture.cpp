#include "picker/Picture.h"

#include "support/FileOpens.h"
#include "support/HostileFiles.h"
#include "support/TestDrawings.h"
#include "support/TestFiles.h"
#include "support/Watchdog.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray redPng()
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!red.save(&buffer, "PNG"))
        qFatal("cannot make the test's picture");
    return bytes;
}

} // namespace

class tst_Picture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void readsNoFileButItself_data();
    void readsNoFileButItself();
};

void tst_Picture::initTestCase()
{
    // Drawings are read by Qt's SVG picture reader, where one is installed, as the tests' set-up does.
    QVERIFY(QImageReader::supportedImageFormats().contains("svg"));
}

void tst_Picture::readsNoFileButItself_data()
{
    QTest::addColumn<QByteArray>("content"); // %1 is the path of a file beside it
    QTest::addColumn<bool>("namesPipe");     // that file is a pipe with no writer, not a picture
    QTest::addColumn<QList<Held>>("held");   // the content is held within drawings so, the innermost first
    QTest::addColumn<bool>("compressed");    // the drawing is stored as gzip writes it (.svgz)
    QTest::addColumn<bool>("drawn");         // the picture is 8 by 8 red pixels
    const QByteArray picture = drawingOfLink("%1");
    const QByteArray shape = drawing("<rect width=\"8\" height=\"8\" fill=\"red\"/>");
    const QByteArray styled = drawing("<rect width=\"8\" height=\"8\" fill=\"red\"/>",
                                      "<?xml version=\"1.0\"?><?xml-stylesheet type=\"text/css\" href=\"%1\"?>");
    const QList<Held> none;
    const QList<Held> once = {Held::Base64};
    QTest::newRow("picture by its path") << picture << false << none << false << false;
    QTest::newRow("pipe by its path") << picture << true << none << false << false;
    QTest::newRow("picture through an entity")
        << drawing("<image xlink:href=\"&named;\" width=\"8\" height=\"8\"/>",
                   "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY named \"%1\">]>")
        << false << none << false << false;
    QTest::newRow("picture of a prefixed element")
        << QByteArray("<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"8\" height=\"8\"><svg:image xlink:href=\"%1\" width=\"8\" height=\"8\"/></svg:svg>")
        << false << none << false << false;
    QTest::newRow("style sheet") << styled << false << none << false << false;
    QTest::newRow("pipe as style sheet") << styled << true << none << false << false;
    QTest::newRow("compressed drawing of a picture") << picture << false << none << true << false;
    // A drawing within a drawing is read by the same reader, which opens what it names.
    QTest::newRow("drawing within naming a picture") << picture << false << once << false << false;
    QTest::newRow("drawing within naming a pipe") << picture << true << once << false << false;
    QTest::newRow("drawing within naming a style sheet") << styled << false << once << false << false;
    QTest::newRow("percent-encoded drawing within naming a picture")
        << picture << false << QList{Held::PercentEncoded} << false << false;
    QTest::newRow("compressed drawing within naming a picture")
        << picture << false << QList{Held::Compressed} << false << false;
    QTest::newRow("drawing two deep naming a pipe")
        << picture << true << QList{Held::Base64, Held::PercentEncoded} << false << false;
    QTest::newRow("compressed drawing of its own within")
        << shape << false << QList{Held::Compressed} << false << false;
    QTest::newRow("picture within that is no picture")
        << drawingOfLink("data:image/png;base64,AAAA") << false << none << false << false;
    QTest::newRow("drawing nine deep") << shape << false << QList<Held>(8, Held::Base64) << false << false;
    // Drawings of their own are drawn, whatever they take from within themselves.
    QTest::newRow("shape") << shape << false << none << false << true;
    QTest::newRow("picture within as a data URL")
        << drawingOfLink("data:image/png;base64," + redPng().toBase64()) << false << none << false << true;
    QTest::newRow("drawing of its own within") << shape << false << once << false << true;
    QTest::newRow("drawing eight deep holding a picture")
        << drawingOfLink("data:image/png;base64," + redPng().toBase64()) << false << QList<Held>(7, Held::Base64)
        << false << true;
    QTest::newRow("gradient taken from another")
        << drawing("<defs><linearGradient id=\"red\"><stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" "
                   "stop-color=\"red\"/></linearGradient><linearGradient id=\"same\" xlink:href=\"#red\"/></defs>"
                   "<rect width=\"8\" height=\"8\" fill=\"url(#same)\"/>")
        << false << none << false << true;
    QTest::newRow("shape used again") << drawing("<defs><rect id=\"square\" width=\"8\" height=\"8\" fill=\"red\"/>"
                                                 "</defs><use xlink:href=\"#square\"/>")
                                      << false << none << false << true;
}

void tst_Picture::readsNoFileButItself()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, namesPipe);
    QFETCH(QList<Held>, held);
    QFETCH(bool, compressed);
    QFETCH(bool, drawn);
    const Watchdog watchdog("loading a drawing that names a pipe");
    // GIVEN a drawing, and a picture or a pipe beside it that it may name
    QTemporaryDir dir;
    const QString named = dir.filePath(QStringLiteral("named.png"));
    if (namesPipe)
        makeHostile(named, Hostile::Pipe);
    else
        writeFileBytes(named, redPng());
    const QString path = dir.filePath(QStringLiteral("drawing.svg"));
    content.replace("%1", QFile::encodeName(named));
    for (const Held way : held)
        content = drawingHolding(content, way);
    writeFileBytes(path, compressed ? gzipped(content) : content);
    FileOpenWatch watch(named);
    // WHEN it is loaded THEN only a drawing of its own is drawn, and the file it names is never read
    const std::optional<QImage> picture = picker::loadPicture(path);
    QVERIFY(!watch.opened());
    QCOMPARE(picture.has_value(), drawn);
    if (drawn) {
        QCOMPARE(picture->size(), QSize(8, 8));
        QCOMPARE(picker::displayedColor(*picture, QPoint(4, 4)), colour::composeColor(255, 0, 0));
    }
}

QTEST_MAIN(tst_Picture)
#include "tst_Picture.moc"
