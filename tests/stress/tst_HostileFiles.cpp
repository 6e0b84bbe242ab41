#include "colorlist/ColorListFile.h"
#include "colorlist/ListForm.h"
#include "picker/PicForm.h"

#include "page/HTMLForm.h"
#include "platform/files/FileCalls.h"
#include "platform/widgets/Twips.h"

#include "support/EditorFixture.h"
#include "support/HostileFiles.h"
#include "support/Watchdog.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <cerrno>
#include <unistd.h>

using Kind = FakeDialogs::Kind;
using colorlist::ColorList;

namespace {

const QByteArray brick = "\"Brick\",\"B22222\"\r\n";

// A GIF of the given screen size whose every frame is one red pixel: a header, a two-colour table, the frames,
// the trailer.
QByteArray gif(int screenWidth, int screenHeight, int frames)
{
    QByteArray bytes("GIF89a");
    const auto le16 = [&bytes](int v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char((v >> 8) & 0xFF));
    };
    le16(screenWidth);
    le16(screenHeight);
    bytes.append("\x80\x00\x00", 3);             // a global table of two colours
    bytes.append("\xFF\x00\x00\x00\x00\x00", 6); // red, black
    for (int i = 0; i < frames; ++i) {
        bytes.append("\x21\xF9\x04\x00\x01\x00\x00\x00", 8); // a hundredth of a second each
        bytes.append("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        bytes.append("\x02\x02\x44\x01\x00", 5); // clear, colour 0, end
    }
    bytes.append(';');
    return bytes;
}

// A one-bit bitmap of the given size, all of it black: small on disk whatever its size.
QByteArray monoBitmap(int width, int height)
{
    const int rowBytes = (width + 31) / 32 * 4;
    const int pixelsAt = 14 + 40 + 8;
    QByteArray bytes;
    const auto le = [&bytes](qint64 v, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    bytes.append("BM");
    le(pixelsAt + qint64(rowBytes) * height, 4);
    le(0, 4);
    le(pixelsAt, 4);
    le(40, 4); // the info header: size, width, height, planes, bits, no compression, image size, resolution
    le(width, 4);
    le(height, 4);
    le(1, 2);
    le(1, 2);
    le(0, 4);
    le(qint64(rowBytes) * height, 4);
    le(2835, 4);
    le(2835, 4);
    le(2, 4);
    le(2, 4);
    le(0, 4); // black, then white
    le(0x00FFFFFF, 4);
    bytes.append(QByteArray(qsizetype(rowBytes) * height, '\0'));
    return bytes;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot encode the picture of the test");
    return bytes;
}

// 400 x 300, each pixel its own colour, so a wrong pixel or a moved view shows.
QImage gradient()
{
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    return image;
}

// The program started on a colours file, and what its windows show of the list.
struct Program : Editor
{
    using Editor::Editor;
    QTemporaryDir pictures;

    ColorList shownList() { return saved().entries(); }
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = pictures.filePath(name);
        writeFileBytes(path, bytes);
        return path;
    }
    // Open Picture with the file chosen; the picker it makes is returned.
    PicForm* open(const QString& path)
    {
        dialogs.answerFile(Kind::OpenFile, path);
        action("MOpen")->trigger();
        return main.findChild<PicForm*>();
    }
    QStringList pictureSize(PicForm* picker)
    {
        return {picker->findChild<QLabel*>(QStringLiteral("PicWidth"))->text(),
                picker->findChild<QLabel*>(QStringLiteral("PicHeight"))->text()};
    }
    QScrollBar* bar(PicForm* picker, const char* name) { return picker->findChild<QScrollBar*>(QLatin1String(name)); }
    QWidget* imageBox(PicForm* picker) { return picker->findChild<QWidget*>(QStringLiteral("ImageBox")); }
};

} // namespace

class tst_HostileFiles : public QObject
{
    Q_OBJECT
private slots:
    void colorsFileGivesWhatItsRulesRead_data();
    void colorsFileGivesWhatItsRulesRead();
    void hundredMegabyteLineIsSkipped();
    void pictureThatDoesNotLoadKeepsTheOldOne_data();
    void pictureThatDoesNotLoadKeepsTheOldOne();
    void pictureThatLoadsDespiteItsFile_data();
    void pictureThatLoadsDespiteItsFile();
    void truncatedJpegShowsThePartThatDecodes();
    void pictureThatIsNoRegularFileFailsQuietly_data();
    void pictureThatIsNoRegularFileFailsQuietly();
    void sizeTooWideForItsLabelShowsWhole();
    void previewNeverComesOutShort_data();
    void previewNeverComesOutShort();
    void saveAsLeavesWhatIsNoRegularFile_data();
    void saveAsLeavesWhatIsNoRegularFile();
};

void tst_HostileFiles::colorsFileGivesWhatItsRulesRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ColorList>("expected");
    const ColorList brickOnly{{"Brick", "B22222"}};
    QTest::newRow("zero-filled tail of a crash") << brick + QByteArray(65536, '\0') << brickOnly;
    QTest::newRow("NUL bytes inside a record") << QByteArray("\"Br\0ick\",\"B2\0"
                                                             "2222\"\r\n",
                                                             21)
                                               << brickOnly;
    QTest::newRow("nothing but NUL bytes") << QByteArray(4096, '\0') << ColorList{};
    QTest::newRow("no line ends") << QByteArray("\"Brick\",\"B22222\"\"Teal\",\"008080\"") << brickOnly;
    QTest::newRow("one record, no line end") << QByteArray("\"Brick\",\"B22222\"") << brickOnly;
    QTest::newRow("Latin-1 line beside a UTF-8 one")
        << QByteArray("\"Caf\xE9\",\"C0FFEE\"\r\n\"Caf\xC3\xA9\",\"C0FFEE\"\r\n")
        << ColorList{{QStringLiteral("Café"), "C0FFEE"}, {QStringLiteral("Café"), "C0FFEE"}};
    QTest::newRow("overlong and cut-off UTF-8")
        << QByteArray("\"\xC0\xAF\xE2\x82\",\"FF\"\r\n") << ColorList{{QString::fromLatin1("\xC0\xAF\xE2\x82"), "FF"}};
    QTest::newRow("quote that never closes") << QByteArray("\"Brick,B22222\r\n") + brick << brickOnly;
}

void tst_HostileFiles::colorsFileGivesWhatItsRulesRead()
{
    QFETCH(QByteArray, file);
    QFETCH(ColorList, expected);
    // GIVEN the program starts on the file
    Program p(file);
    // THEN the list window and the menu show what the rules read
    QCOMPARE(p.shownList(), expected);
    QStringList names;
    for (const auto& e : expected)
        names << e.name;
    QCOMPARE(p.menuItems(), names);
    // WHEN a colour is added THEN the file is rewritten clean, the old entries kept
    p.setSliders(0x2E, 0x8B, 0x57);
    p.dialogs.answerText(QStringLiteral("Sea green"));
    p.action("MAdd")->trigger();
    expected.append(colorlist::ColorEntry{"Sea green", "2E8B57"});
    QCOMPARE(colorlist::loadedEntries(colorlist::parseColorList(p.colorsFile())), expected);
    QCOMPARE(p.shownList(), expected);
    QVERIFY(!p.colorsFile().contains('\0'));
    QVERIFY(p.dialogs.allAnswered());
}

void tst_HostileFiles::hundredMegabyteLineIsSkipped()
{
    // GIVEN a file whose first line is 100 MB of noise that opens a quote and never closes it
    QByteArray file(100 * 1024 * 1024, 'x');
    file[0] = '"';
    file += "\r\n" + brick;
    Program p(file);
    file.clear();
    // THEN only the record after it is read
    QCOMPARE(p.shownList(), (ColorList{{"Brick", "B22222"}}));
    QCOMPARE(p.menuItems(), QStringList{"Brick"});
}

void tst_HostileFiles::pictureThatDoesNotLoadKeepsTheOldOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray bmp = encoded(gradient(), "bmp");
    QTest::newRow("zero bytes") << "empty.bmp" << QByteArray();
    QTest::newRow("bitmap cut inside its header") << "cut.bmp" << bmp.left(30);
    QTest::newRow("GIF screen of 65535 x 65535") << "huge.gif" << gif(65535, 65535, 1);
    QTest::newRow("text named as a picture") << "notes.jpg" << QByteArray("teal, ochre, brick\r\n");
    QTest::newRow("random bytes") << "noise.ico" << QByteArray(5000, '\xA5');
}

void tst_HostileFiles::pictureThatDoesNotLoadKeepsTheOldOne()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // GIVEN the picker shows a 400 x 300 picture scrolled to its middle
    Program p;
    PicForm* picker = p.open(p.write(QStringLiteral("good.bmp"), encoded(gradient(), "bmp")));
    QVERIFY(picker && picker->isVisible());
    p.bar(picker, "ScrollX")->setValue(1500);
    p.bar(picker, "ScrollY")->setValue(900);
    // WHEN Open Picture is given the hostile file
    QCOMPARE(p.open(p.write(name, bytes)), picker);
    // THEN no message; the old picture is kept, seen from its corner again
    QVERIFY(p.dialogs.allAnswered());
    QVERIFY(picker->isVisible());
    QCOMPARE(p.pictureSize(picker), (QStringList{"400", "300"}));
    QCOMPARE(p.bar(picker, "ScrollX")->value(), 0);
    QCOMPARE(p.bar(picker, "ScrollY")->value(), 0);
    QCOMPARE(p.imageBox(picker)->pos(), QPoint(0, 0));
    QTest::mousePress(p.imageBox(picker), Qt::LeftButton, {}, QPoint(7, 9));
    QCOMPARE(p.sliders(), (QList<int>{7, 9, 63}));
}

void tst_HostileFiles::pictureThatLoadsDespiteItsFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("picked");
    QTest::newRow("GIF of 10000 frames") << "frames.gif" << gif(1, 1, 10000) << QSize(1, 1) << QList<int>{255, 0, 0};
    QTest::newRow("bitmap named .jpg") << "bitmap.jpg" << encoded(gradient(), "bmp") << QSize(400, 300)
                                       << QList<int>{1, 1, 1};
    QTest::newRow("PNG named .gif") << "png.gif" << encoded(gradient(), "png") << QSize(400, 300)
                                    << QList<int>{1, 1, 1};
}

void tst_HostileFiles::pictureThatLoadsDespiteItsFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QList<int>, picked);
    Program p;
    PicForm* picker = p.open(p.write(name, bytes));
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(p.pictureSize(picker), (QStringList{QString::number(size.width()), QString::number(size.height())}));
    // The one pixel of a 1 x 1 picture is its centre, where QTest presses for the point (0, 0).
    const QPoint point = size == QSize(1, 1) ? QPoint() : QPoint(1, 1);
    QTest::mousePress(p.imageBox(picker), Qt::LeftButton, {}, point);
    QCOMPARE(p.sliders(), picked);
}

void tst_HostileFiles::truncatedJpegShowsThePartThatDecodes()
{
    // GIVEN a JPEG with a flat teal top band and noise below, cut off in the noise
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(qRgb(0, 128, 128));
    for (int y = 64; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x * 31 + y) % 256));
    }
    const QByteArray whole = encoded(image, "jpg");
    Program p;
    // WHEN it is opened
    PicForm* picker = p.open(p.write(QStringLiteral("cut.jpg"), whole.left(whole.size() / 2)));
    // THEN the picture shows at its full size and the band that decoded picks as teal
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(p.pictureSize(picker), (QStringList{"256", "256"}));
    QTest::mousePress(p.imageBox(picker), Qt::LeftButton, {}, QPoint(10, 10));
    const QList<int> teal{0, 128, 128};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(qAbs(p.sliders()[i] - teal[i]) <= 8, qPrintable(QString::number(p.sliders()[i])));
    QVERIFY(p.dialogs.allAnswered());
}

void tst_HostileFiles::pictureThatIsNoRegularFileFailsQuietly_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::newRow("pipe") << Hostile::Pipe;
    QTest::newRow("link to an endless device") << Hostile::EndlessDevice;
    QTest::newRow("every read fails") << Hostile::ReadFails;
}

void tst_HostileFiles::pictureThatIsNoRegularFileFailsQuietly()
{
    QFETCH(Hostile, kind);
    const Watchdog watchdog("opening a picture that is no regular file");
    // GIVEN the picker shows a picture
    Program p;
    PicForm* picker = p.open(p.write(QStringLiteral("good.bmp"), encoded(gradient(), "bmp")));
    QVERIFY(picker && picker->isVisible());
    // WHEN Open Picture is given the name THEN it fails as an unreadable picture does: no message, old picture
    const QString path = p.pictures.filePath(QStringLiteral("hostile.bmp"));
    makeHostile(path, kind);
    QCOMPARE(p.open(path), picker);
    QVERIFY(p.dialogs.allAnswered());
    QCOMPARE(p.pictureSize(picker), (QStringList{"400", "300"}));
}

void tst_HostileFiles::sizeTooWideForItsLabelShowsWhole()
{
    // GIVEN a picture of 20,000,000 x 1 pixels, wider than the largest widget and than its label's width
    Program p;
    // WHEN it is opened
    PicForm* picker = p.open(p.write(QStringLiteral("wide.bmp"), monoBitmap(20000000, 1)));
    QVERIFY(picker && picker->isVisible());
    // THEN its width reads whole and fits the label, which stays inside the window
    auto* width = picker->findChild<QLabel*>(QStringLiteral("PicWidth"));
    QCOMPARE(p.pictureSize(picker), (QStringList{"20000000", "1"}));
    QVERIFY(width->contentsRect().width() >= width->fontMetrics().horizontalAdvance(width->text()));
    QVERIFY(width->geometry().right() < picker->width());
    // AND an ordinary size has the label's own place again
    QCOMPARE(p.open(p.write(QStringLiteral("good.bmp"), encoded(gradient(), "bmp"))), picker);
    QCOMPARE(width->geometry(), twipsRect(3960, 600, 615, 255));
}

void tst_HostileFiles::previewNeverComesOutShort_data()
{
    QTest::addColumn<QString>("standing"); // what stands at Preview.tmp before the command
    QTest::addColumn<QString>("command");
    for (const char* command : {"MGenerate", "MViewHTML"}) {
        for (const char* standing :
             {"full disk", "link to a file", "link to nothing", "pipe", "folder", "file with a second name"})
            QTest::addRow("%s, %s", command, standing) << standing << command;
    }
}

void tst_HostileFiles::previewNeverComesOutShort()
{
    QFETCH(QString, standing);
    QFETCH(QString, command);
    const Watchdog watchdog("a preview command");
    Program p;
    const QString temporary = p.folder.filePath(QStringLiteral("Preview.tmp"));
    const QString target = p.folder.filePath(QStringLiteral("target"));
    const QString page = p.pictures.filePath(QStringLiteral("page.htm"));
    FileCalls calls = systemFileCalls();
    // GIVEN what stands at the temporary file's name, or a disk too full to write it
    if (standing == u"full disk") {
        calls.write = [write = calls.write](int fd, const void* data, std::size_t size) -> ssize_t {
            if (QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget().endsWith(u"Preview.tmp")) {
                errno = ENOSPC;
                return -1;
            }
            return write(fd, data, size);
        };
    } else if (standing == u"link to a file") {
        writeFileBytes(target, "the user's own file");
        makeHostile(temporary, Hostile::LinkToFile);
    } else if (standing == u"link to nothing") {
        makeHostile(temporary, Hostile::DanglingLink);
    } else if (standing == u"pipe") {
        makeHostile(temporary, Hostile::Pipe);
    } else if (standing == u"folder") {
        makeHostile(temporary, Hostile::Folder);
        writeFileBytes(temporary + QStringLiteral("/inside"), "kept");
    } else {
        writeFileBytes(target, "the user's own file");
        QVERIFY(::link(QFile::encodeName(target).constData(), QFile::encodeName(temporary).constData()) == 0);
    }
    const QString before = nodeKind(temporary);
    // WHEN the command runs
    if (command == u"MGenerate")
        p.dialogs.answerFile(Kind::SaveFile, page);
    {
        const ScopedFileCalls disk(calls);
        p.action(qPrintable(command))->trigger();
    }
    // THEN the code window holds the whole document, and the page saved is that and one more line end
    const QString code = p.main.htmlForm()->codeText();
    QVERIFY2(code.startsWith(u"<HTML>\r\n"), qPrintable(code));
    QCOMPARE(code.count(u"\r\n"), command == u"MGenerate" ? 15 : 14);
    QVERIFY(code.endsWith(command == u"MGenerate" ? u"</HTML>\r\n" : u"</HTML>"));
    if (command == u"MGenerate")
        QCOMPARE(fileBytes(page), code.toUtf8() + "\r\n");
    // AND whatever stood at the name is left as it was: no target written or made, nothing removed
    QVERIFY(p.dialogs.allAnswered());
    QCOMPARE(nodeKind(temporary), standing == u"full disk" ? QStringLiteral("nothing") : before);
    if (standing == u"link to a file" || standing == u"file with a second name")
        QCOMPARE(fileBytes(target), QByteArray("the user's own file"));
    if (standing == u"link to nothing")
        QVERIFY(!QFileInfo::exists(p.folder.filePath(QStringLiteral("nothing-here"))));
    if (standing == u"folder")
        QCOMPARE(fileBytes(temporary + QStringLiteral("/inside")), QByteArray("kept"));
}

void tst_HostileFiles::saveAsLeavesWhatIsNoRegularFile_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("refusal"); // empty: saved
    const QString notRegular = QStringLiteral("it is not a regular file");
    QTest::newRow("pipe") << Hostile::Pipe << notRegular;
    QTest::newRow("socket") << Hostile::Socket << notRegular;
    QTest::newRow("link to a device") << Hostile::EndlessDevice << notRegular;
    QTest::newRow("link to itself") << Hostile::LinkLoop << QStringLiteral("too many levels of symbolic links");
    // The user chose the link's name: the file it leads to takes the page, and the link stays.
    QTest::newRow("link to a file") << Hostile::LinkToFile << QString();
}

void tst_HostileFiles::saveAsLeavesWhatIsNoRegularFile()
{
    QFETCH(Hostile, kind);
    QFETCH(QString, refusal);
    const bool refused = !refusal.isEmpty();
    const Watchdog watchdog("saving the preview page");
    // GIVEN the name chosen in the Save As dialog is a special file, or a link
    Program p;
    const QString page = p.pictures.filePath(QStringLiteral("page.htm"));
    const QString target = p.pictures.filePath(QStringLiteral("target"));
    writeFileBytes(target, "old page");
    makeHostile(page, kind);
    const QString before = nodeKind(page);
    p.dialogs.answerFile(Kind::SaveFile, page);
    if (refused)
        p.dialogs.expectError();
    // WHEN Generate Preview saves there
    p.action("MGenerate")->trigger();
    // THEN a special file is refused in so many words and stays; a link is written through
    QVERIFY(p.dialogs.allAnswered());
    QCOMPARE(nodeKind(page), before);
    if (refused) {
        QCOMPARE(p.dialogs.questions().last().text, QStringLiteral("Could not save %1: %2.").arg(page, refusal));
        QCOMPARE(fileBytes(target), QByteArray("old page"));
    } else {
        QCOMPARE(fileBytes(target), p.main.htmlForm()->codeText().toUtf8() + "\r\n");
    }
}

QTEST_MAIN(tst_HostileFiles)
#include "tst_HostileFiles.moc"
