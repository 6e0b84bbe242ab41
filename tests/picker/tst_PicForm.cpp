#include "picker/PicForm.h"

#include "editor/ColorEditor.h"
#include "editor/Main.h"
#include "editor/ProgramContext.h"
#include "picker/ImageBox.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/files/ProgramFolder.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Twips.h"
#include "platform/windows/WindowRegistry.h"
#include "support/EditorFixture.h"
#include "support/FakeDialogs.h"
#include "support/FakeEditor.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const QString hint = QStringLiteral("Click on a point in the image to determine and display its color value.");

// Pictures written by the test to a temporary folder.
class Pictures
{
public:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        writeFileBytes(path, bytes);
        return path;
    }
    QString save(const QString& name, const QImage& image, const char* format = "png")
    {
        return write(name, encode(image, format));
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    static QByteArray encode(const QImage& image, const char* format)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, format))
            qFatal("cannot encode a %s fixture", format);
        return bytes;
    }

private:
    QTemporaryDir m_dir;
};

QImage filled(int width, int height, QColor color = QColor(40, 90, 160))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Left half one colour, right half another: what every format can hold, even a two-colour GIF.
const QColor leftColor(200, 30, 60);
const QColor rightColor(20, 120, 220);
QImage halves()
{
    QImage image = filled(16, 8, leftColor);
    QPainter(&image).fillRect(8, 0, 8, 8, rightColor);
    return image;
}

// Qt reads GIF but does not write it: the same two halves as a GIF89a by hand. Every code is preceded by a clear
// code, so the LZW codes stay three bits wide and need no dictionary.
QByteArray halvesGif()
{
    QByteArray gif("GIF89a");
    const auto le16 = [&gif](int v) { gif.append(char(v & 0xFF)).append(char(v >> 8)); };
    le16(16);
    le16(8);
    gif.append(char(0xF0)).append(char(0)).append(char(0)); // a global table of two colours
    for (const QColor& c : {leftColor, rightColor})
        gif.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    gif.append(char(0x2C));
    le16(0);
    le16(0);
    le16(16);
    le16(8);
    gif.append(char(0)).append(char(2)); // no local table; minimum code size 2
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    const auto code = [&](quint32 c) {
        bits |= c << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    };
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            code(4);
            code(x < 8 ? 0 : 1);
        }
    }
    code(5);
    if (count > 0)
        data.append(char(bits & 0xFF));
    gif.append(char(data.size())).append(data).append(char(0)).append(char(0x3B));
    return gif;
}

// A bitmap header that claims 60000 x 60000 pixels of 32 bits, followed by almost nothing.
QByteArray hugeBitmapHeader()
{
    QByteArray bmp("BM");
    const auto le = [&bmp](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp.append(char((v >> (8 * i)) & 0xFF));
    };
    le(54 + 16, 4);
    le(0, 4);
    le(54, 4);
    le(40, 4);
    le(60000, 4);
    le(60000, 4);
    le(1, 2);
    le(32, 2);
    for (int i = 0; i < 6; ++i)
        le(0, 4);
    bmp.append(16, char(0x7F));
    return bmp;
}

QColor colorOf(const colour::Components& c)
{
    return QColor(c.red, c.green, c.blue);
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// One picker on a recording editor, with the common dialog it is handed, and its controls found by name.
struct Picker
{
    FakeEditor editor;
    FakeDialogs& dialogs = editor.fakeDialogs;
    CommonDialog dialog{dialogs, nullptr};
    QPointer<PicForm> form = new PicForm(editor, editor.registry);
    // How often the picker said its picture changed: the editor then refreshes its Modify List button.
    QSignalSpy pictureChanges{form.data(), &PicForm::pictureChanged};
    Pictures pictures;

    ~Picker() { delete form; }

    template <typename T = QWidget> T* find(const char* name)
    {
        auto* w = form->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control named %s", name);
        return w;
    }
    ImageBox* imageBox() { return find<ImageBox>("ImageBox"); }
    QScrollBar* scrollX() { return find<QScrollBar>("ScrollX"); }
    QScrollBar* scrollY() { return find<QScrollBar>("ScrollY"); }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    QStringList pointer() { return {text("XCoord"), text("YCoord")}; }
    QStringList size() { return {text("PicWidth"), text("PicHeight")}; }

    void open(const std::optional<QString>& path)
    {
        dialogs.answerFile(FakeDialogs::Kind::OpenFile, path);
        form->openPicture(dialog);
    }
    void openShown(const QImage& image)
    {
        open(pictures.save(QStringLiteral("shown.png"), image));
        if (!QTest::qWaitForWindowActive(form))
            qFatal("the picker did not become active");
    }
    // The pointer rests at a point of the window: the widget there gets the move, as from the platform.
    QWidget* hover(QPoint windowPos)
    {
        QWidget* target = form->childAt(windowPos);
        if (!target)
            target = form;
        const QPointF local = target->mapFrom(form.data(), windowPos);
        QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        return target;
    }
    QPoint inWindow(QWidget* w, QPoint local) { return w->mapTo(form.data(), local); }
};

// The picker beside the real editor, which owns it.
struct PickerOnMain : Editor
{
    CommonDialog dialog{dialogs, nullptr};
    PicForm* form = new PicForm(main, registry, &main);
    Pictures pictures;
};

} // namespace

class tst_PicForm : public QObject
{
    Q_OBJECT
private slots:
    void startsHiddenRegisteredAndEmpty();
    void layout_data();
    void layout();
    void asksWithTheOpenPictureDialog();
    void opensEachFormat_data();
    void opensEachFormat();
    void showsTheDecodablePartOfATruncatedJpeg();
    void failureKeepsThePictureAndResetsTheView_data();
    void failureKeepsThePictureAndResetsTheView();
    void failureOnANewWindowLeavesItHidden();
    void scrollBarsFollowThePicture_data();
    void scrollBarsFollowThePicture();
    void scrollingMovesThePicture();
    void pointerPositionIgnoresScrolling_data();
    void pointerPositionIgnoresScrolling();
    void pointerOutsideThePicture_data();
    void pointerOutsideThePicture();
    void dragOffThePictureClearsThePosition();
    void movesWithAButtonHeld_data();
    void movesWithAButtonHeld();
    void scrollBarKeys_data();
    void scrollBarKeys();
    void wholeOfALargePictureIsReachable();
    void pickColorSetsTheEditorSliders_data();
    void pickColorSetsTheEditorSliders();
    void pickTakesThePixelUnderAFractionalPointer();
    void keyboardMovesAPointOverThePictureAndPicks();
    void statusHintFollowsThePictureFocus();
    void closeButtonHidesAndDropsThePicture();
    void titleBarCloseDiscardsTheWindow();
    void openingLeavesTheHintForAClick();
    void editorDeletesThePickerWithThePictureFocused();
};

void tst_PicForm::startsHiddenRegisteredAndEmpty()
{
    Picker p;
    QCOMPARE(p.form->objectName(), QStringLiteral("PicForm"));
    QCOMPARE(p.form->windowTitle(), QStringLiteral("Color Picker"));
    QVERIFY(!p.form->isVisible());
    QVERIFY(p.editor.registry.contains(p.form));
    QCOMPARE(p.form->size(), QSize(twips(4830), twips(2925)));
    QCOMPARE(p.form->minimumSize(), p.form->maximumSize());
    QVERIFY(!(p.form->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    QVERIFY(p.imageBox()->picture().isNull());
    QCOMPARE(p.size(), (QStringList{"0", "0"}));
    QCOMPARE(p.pointer(), (QStringList{"0", "0"}));
    QCOMPARE(p.find<QPushButton>("Close")->text(), QStringLiteral("&Close"));
}

void tst_PicForm::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twipsGeometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("rightAligned");
    QTest::newRow("PictureBox") << "PictureBox" << QRect(120, 120, 2415, 2415) << "" << false;
    QTest::newRow("ImageBox") << "ImageBox" << QRect(0, 0, 15, 15) << "" << false;
    QTest::newRow("ScrollX") << "ScrollX" << QRect(120, 2550, 2415, 255) << "" << false;
    QTest::newRow("ScrollY") << "ScrollY" << QRect(2550, 120, 255, 2415) << "" << false;
    QTest::newRow("Label15") << "Label15" << QRect(3000, 600, 855, 255) << "Width:" << true;
    QTest::newRow("Label16") << "Label16" << QRect(3000, 840, 855, 255) << "Height:" << true;
    QTest::newRow("Label4") << "Label4" << QRect(3000, 1200, 855, 255) << "Horizontal:" << true;
    QTest::newRow("Label8") << "Label8" << QRect(3000, 1440, 855, 255) << "Vertical:" << true;
    QTest::newRow("PicWidth") << "PicWidth" << QRect(3960, 600, 615, 255) << "0" << false;
    QTest::newRow("PicHeight") << "PicHeight" << QRect(3960, 840, 615, 255) << "0" << false;
    QTest::newRow("XCoord") << "XCoord" << QRect(3960, 1200, 615, 255) << "0" << false;
    QTest::newRow("YCoord") << "YCoord" << QRect(3960, 1440, 615, 255) << "0" << false;
    QTest::newRow("Close") << "Close" << QRect(3240, 2430, 1215, 375) << "&Close" << false;
}

void tst_PicForm::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twipsGeometry);
    QFETCH(QString, caption);
    QFETCH(bool, rightAligned);
    Picker p;
    auto* w = p.form->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), twipsRect(twipsGeometry));
    if (!caption.isEmpty())
        QCOMPARE(w->property("text").toString(), caption);
    if (auto* l = qobject_cast<QLabel*>(w))
        QCOMPARE(bool(l->alignment() & Qt::AlignRight), rightAligned);
}

void tst_PicForm::asksWithTheOpenPictureDialog()
{
    // GIVEN the picker WHEN Open Picture is cancelled
    Picker p;
    p.open(std::nullopt);
    // THEN the dialog was asked as Open Picture, and the cancel opened nothing
    QCOMPARE(p.dialogs.questions().size(), 1);
    const FakeDialogs::Question& q = p.dialogs.questions().first();
    QCOMPARE(q.kind, FakeDialogs::Kind::OpenFile);
    QCOMPARE(q.title, QStringLiteral("Open Picture"));
    QCOMPARE(q.fileFlags, FileDialogFlags(FileDialogFlag::NoReadOnlyBox));
    QCOMPARE(q.filter, QStringLiteral("Pictures (*.bmp; *.dib; *.jpg; *.gif; *.ico)|*.bmp; *.dib; *.gif; *.jpg; "
                                      "*.ico|Bitmaps (*.bmp; *.dib)|*.bmp; *.dib|JPEG Images (*.jpg)|*.jpg|GIF "
                                      "Images (*.gif)|*.gif|Icons (*.ico )|*.ico|All Files (*.*)|*.*"));
    QVERIFY(!p.form->isVisible());
    QVERIFY(p.imageBox()->picture().isNull());
}

void tst_PicForm::opensEachFormat_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("tolerance");
    const QImage image = halves();
    QTest::newRow("bitmap") << "halves.bmp" << Pictures::encode(image, "bmp") << 0;
    QTest::newRow("bitmap saved as .dib") << "halves.dib" << Pictures::encode(image, "bmp") << 0;
    QTest::newRow("JPEG") << "halves.jpg" << Pictures::encode(image, "jpg") << 12;
    QTest::newRow("GIF") << "halves.gif" << halvesGif() << 0;
    QTest::newRow("icon") << "halves.ico" << Pictures::encode(image, "ico") << 0;
    QTest::newRow("PNG through All Files") << "halves.png" << Pictures::encode(image, "png") << 0;
    QTest::newRow("a high-DPI name still at natural size") << "halves@2x.png" << Pictures::encode(image, "png") << 0;
    // The formats of the image format plugins the set-up installs.
    QTest::newRow("WebP through All Files") << "halves.webp" << Pictures::encode(image, "webp") << 12;
    QTest::newRow("TIFF through All Files") << "halves.tif" << Pictures::encode(image, "tiff") << 0;
}

void tst_PicForm::opensEachFormat()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(int, tolerance);
    Picker p;
    p.open(p.pictures.write(fileName, bytes));
    QVERIFY(p.form->isVisible());
    QCOMPARE(p.imageBox()->size(), QSize(16, 8));
    QCOMPARE(p.size(), (QStringList{"16", "8"}));
    QCOMPARE(int(p.pictureChanges.size()), 1);
    QTest::mousePress(p.imageBox(), Qt::LeftButton, {}, QPoint(2, 3));
    QTest::mousePress(p.imageBox(), Qt::LeftButton, {}, QPoint(13, 6));
    QCOMPARE(p.editor.broughtIn.size(), 2);
    QVERIFY2(near(colorOf(p.editor.broughtIn[0]), leftColor, tolerance), "left half");
    QVERIFY2(near(colorOf(p.editor.broughtIn[1]), rightColor, tolerance), "right half");
    // What is picked is what the box shows there.
    const QImage shown = p.imageBox()->grab().toImage();
    QCOMPARE(shown.pixelColor(2, 3), colorOf(p.editor.broughtIn[0]));
    QCOMPARE(shown.pixelColor(13, 6), colorOf(p.editor.broughtIn[1]));
}

void tst_PicForm::showsTheDecodablePartOfATruncatedJpeg()
{
    // A flat top band and a noisy rest, cut off in the noise.
    Picker p;
    QImage image = filled(256, 256, leftColor);
    for (int y = 32; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x * 31 + y) % 256));
    }
    const QByteArray whole = Pictures::encode(image, "jpg");
    p.open(p.pictures.write(QStringLiteral("cut.jpg"), whole.left(whole.size() * 3 / 5)));
    QVERIFY(p.form->isVisible());
    QCOMPARE(p.size(), (QStringList{"256", "256"}));
    QTest::mousePress(p.imageBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p.editor.broughtIn.size(), 1);
    QVERIFY(near(colorOf(p.editor.broughtIn[0]), leftColor, 12));
}

void tst_PicForm::failureKeepsThePictureAndResetsTheView_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cancel") << "" << QByteArray();
    QTest::newRow("missing file") << "missing.bmp" << QByteArray();
    QTest::newRow("not a picture") << "notes.bmp" << QByteArray("colours to try: teal, ochre\r\n");
    QTest::newRow("header cut short") << "short.bmp" << Pictures::encode(filled(8, 8), "bmp").left(20);
    QTest::newRow("header claims 60000 x 60000") << "huge.bmp" << hugeBitmapHeader();
}

void tst_PicForm::failureKeepsThePictureAndResetsTheView()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    // GIVEN a 400 x 300 picture shown scrolled to its middle
    Picker p;
    p.openShown(filled(400, 300));
    p.scrollX()->setValue(1500);
    p.scrollY()->setValue(900);
    QCOMPARE(p.imageBox()->pos(), QPoint(-100, -60));
    const int refreshes = int(p.pictureChanges.size());
    // WHEN Open Picture fails
    std::optional<QString> answer;
    if (!fileName.isEmpty())
        answer = bytes.isEmpty() ? p.pictures.path(fileName) : p.pictures.write(fileName, bytes);
    p.open(answer);
    // THEN the picture, its size and the window stay; the view is back at the corner with the bars it needs
    QCOMPARE(p.imageBox()->size(), QSize(400, 300));
    QCOMPARE(p.size(), (QStringList{"400", "300"}));
    QVERIFY(p.form->isVisible());
    QCOMPARE(p.imageBox()->pos(), QPoint(0, 0));
    QCOMPARE(p.scrollX()->value(), 0);
    QCOMPARE(p.scrollY()->value(), 0);
    QVERIFY(p.scrollX()->isEnabled());
    QVERIFY(p.scrollY()->isEnabled());
    QCOMPARE(p.scrollX()->maximum(), 3585);
    QCOMPARE(int(p.pictureChanges.size()), refreshes + 1);
    QVERIFY(p.dialogs.allAnswered());
}

void tst_PicForm::failureOnANewWindowLeavesItHidden()
{
    Picker p;
    p.open(p.pictures.write(QStringLiteral("empty.gif"), QByteArray()));
    QVERIFY(!p.form->isVisible());
    QCOMPARE(p.imageBox()->size(), QSize(1, 1));
    QVERIFY(!p.scrollX()->isEnabled());
    QVERIFY(!p.scrollY()->isEnabled());
    QCOMPARE(int(p.pictureChanges.size()), 1);
}

void tst_PicForm::scrollBarsFollowThePicture_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    QTest::addColumn<QList<int>>("horizontal"); // enabled, max, single step, page step
    QTest::addColumn<QList<int>>("vertical");
    QTest::newRow("400 x 300") << QSize(20, 20) << QSize(400, 300) << QList{1, 3585, 179, 717}
                               << QList{1, 2085, 104, 417};
    QTest::newRow("161 square after a larger one: off, range kept")
        << QSize(400, 300) << QSize(161, 161) << QList{0, 3585, 179, 717} << QList{0, 2085, 104, 417};
    QTest::newRow("167 x 162") << QSize(20, 20) << QSize(167, 162) << QList{1, 90, 4, 18} << QList{1, 15, 1, 3};
}

void tst_PicForm::scrollBarsFollowThePicture()
{
    QFETCH(QSize, first);
    QFETCH(QSize, second);
    QFETCH(QList<int>, horizontal);
    QFETCH(QList<int>, vertical);
    Picker p;
    p.open(p.pictures.save(QStringLiteral("first.png"), filled(first.width(), first.height())));
    p.open(p.pictures.save(QStringLiteral("second.png"), filled(second.width(), second.height())));
    const auto state = [](QScrollBar* b) {
        return QList{int(b->isEnabled()), b->maximum(), b->singleStep(), b->pageStep()};
    };
    QCOMPARE(state(p.scrollX()), horizontal);
    QCOMPARE(state(p.scrollY()), vertical);
}

void tst_PicForm::scrollingMovesThePicture()
{
    Picker p;
    p.openShown(filled(400, 300));
    // GIVEN the picture at the corner
    // WHEN the bars are set to their ends
    p.scrollX()->setValue(p.scrollX()->maximum());
    p.scrollY()->setValue(p.scrollY()->maximum());
    // THEN the picture's right and bottom edges meet the viewport's
    QCOMPARE(p.imageBox()->pos(), QPoint(-(400 - 161), -(300 - 161)));
    // WHEN the user drags the horizontal thumb
    p.scrollX()->setSliderDown(true);
    p.scrollX()->setSliderPosition(150);
    // THEN the picture follows while the thumb is still down, ten pixels for 150 twips
    QCOMPARE(p.imageBox()->x(), -10);
    p.scrollX()->setSliderDown(false);
    QCOMPARE(p.imageBox()->x(), -10);
}

void tst_PicForm::pointerPositionIgnoresScrolling_data()
{
    QTest::addColumn<QPoint>("scroll");
    QTest::newRow("not scrolled") << QPoint(0, 0);
    QTest::newRow("scrolled 20 x 3 pixels") << QPoint(300, 45);
    QTest::newRow("scrolled 30 x 4 pixels") << QPoint(450, 60);
}

void tst_PicForm::pointerPositionIgnoresScrolling()
{
    QFETCH(QPoint, scroll);
    Picker p;
    p.openShown(filled(400, 300));
    p.scrollX()->setValue(scroll.x());
    p.scrollY()->setValue(scroll.y());
    QWidget* target = p.hover(p.inWindow(p.imageBox(), QPoint(37, 5)));
    QCOMPARE(target, p.imageBox());
    QCOMPARE(p.pointer(), (QStringList{"37", "5"}));
}

void tst_PicForm::pointerOutsideThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("local"); // in the named widget; (-1, -1) for its centre
    QTest::addColumn<bool>("cleared");
    QTest::newRow("window background") << "PicForm" << QPoint(3, 3) << true;
    QTest::newRow("viewport below the picture") << "PictureBox" << QPoint(80, 120) << true;
    for (const char* name : {"Label15", "Label16", "Label4", "Label8", "PicWidth", "PicHeight", "XCoord", "YCoord"})
        QTest::newRow(name) << name << QPoint(-1, -1) << true;
    QTest::newRow("enabled horizontal bar") << "ScrollX" << QPoint(-1, -1) << false;
    QTest::newRow("disabled vertical bar") << "ScrollY" << QPoint(-1, -1) << false;
    QTest::newRow("Close") << "Close" << QPoint(-1, -1) << false;
}

void tst_PicForm::pointerOutsideThePicture()
{
    QFETCH(QString, name);
    QFETCH(QPoint, local);
    QFETCH(bool, cleared);
    // GIVEN a picture wider than the viewport but lower, with the pointer last over its pixel (37, 5)
    Picker p;
    p.openShown(filled(200, 50));
    p.hover(p.inWindow(p.imageBox(), QPoint(37, 5)));
    QCOMPARE(p.pointer(), (QStringList{"37", "5"}));
    // WHEN the pointer moves on to the named place
    QWidget* w = name == QLatin1String("PicForm") ? p.form.data() : p.find(qPrintable(name));
    QWidget* target = p.hover(p.inWindow(w, local == QPoint(-1, -1) ? w->rect().center() : local));
    QCOMPARE(target, w);
    // THEN the position reads 0 and 0, or stays as it was over the bars and the button
    QCOMPARE(p.pointer(), cleared ? (QStringList{"0", "0"}) : (QStringList{"37", "5"}));
}

void tst_PicForm::dragOffThePictureClearsThePosition()
{
    // GIVEN a button pressed on a picture smaller than the viewport
    Picker p;
    p.openShown(filled(50, 50));
    QTest::mousePress(p.imageBox(), Qt::LeftButton, {}, QPoint(20, 20));
    p.hover(p.inWindow(p.imageBox(), QPoint(21, 22)));
    QCOMPARE(p.pointer(), (QStringList{"21", "22"}));
    // WHEN the pointer, button held, leaves the picture (the picture has the mouse grabbed and gets the move)
    const QPointF outside(30, 70);
    QMouseEvent move(QEvent::MouseMove, outside, p.imageBox()->mapToGlobal(outside), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(p.imageBox(), &move);
    // THEN the position reads as over the viewport beside the picture, and nothing more was picked
    QCOMPARE(p.pointer(), (QStringList{"0", "0"}));
    QCOMPARE(p.editor.broughtIn.size(), 1);
}

void tst_PicForm::movesWithAButtonHeld_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("pressedOn");
    QTest::addColumn<QString>("movedTo");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("from the picture on to the horizontal bar") << Qt::LeftButton << "ImageBox"
                                                               << "ScrollX" << false;
    QTest::newRow("from the picture on to the vertical bar") << Qt::LeftButton << "ImageBox"
                                                             << "ScrollY" << false;
    QTest::newRow("from the picture on to Close") << Qt::LeftButton << "ImageBox"
                                                  << "Close" << false;
    QTest::newRow("from the picture on to a caption") << Qt::RightButton << "ImageBox"
                                                      << "Label4" << true;
    QTest::newRow("from the picture on to a value label") << Qt::LeftButton << "ImageBox"
                                                          << "XCoord" << true;
    QTest::newRow("from the picture on to the background") << Qt::LeftButton << "ImageBox"
                                                           << "PicForm" << true;
    QTest::newRow("the right button held on Close") << Qt::RightButton << "Close"
                                                    << "Close" << false;
}

void tst_PicForm::movesWithAButtonHeld()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, pressedOn);
    QFETCH(QString, movedTo);
    QFETCH(bool, cleared);
    // GIVEN a picture larger than the viewport, its hidden part under the bars, and the pointer last over its
    // pixel (37, 5); the events come through the window, which sends the moves to the control a button was
    // pressed on as long as the button is held
    Picker p;
    p.openShown(filled(400, 300));
    QWindow* window = p.form->windowHandle();
    const auto at = [&p](const QString& name, QPoint offset = {}) {
        QWidget* w = name == QLatin1String("PicForm") ? p.form.data() : p.find(qPrintable(name));
        return p.inWindow(w, (w == p.form ? QPoint(3, 3) : w->rect().center()) + offset);
    };
    const QPoint picturePoint = p.inWindow(p.imageBox(), QPoint(37, 5));
    QTest::mouseMove(window, picturePoint);
    QCOMPARE(p.pointer(), (QStringList{"37", "5"}));
    const QPoint start = pressedOn == QLatin1String("ImageBox") ? picturePoint : at(pressedOn);
    QTest::mouseMove(window, start);
    // WHEN the button is pressed there and the pointer moves on to the named place with it held
    QTest::mousePress(window, button, {}, start);
    QTest::mouseMove(window, at(movedTo, QPoint(2, 1)));
    // THEN the place under the pointer decides: the bars and Close leave the position as it was
    QCOMPARE(p.pointer(), cleared ? (QStringList{"0", "0"}) : (QStringList{"37", "5"}));
    QTest::mouseRelease(window, button, {}, at(movedTo, QPoint(2, 1)));
}

void tst_PicForm::scrollBarKeys_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value"); // from 1000; a 400 x 300 picture steps 179 and 717 across, 104 and 417 down
    QTest::newRow("across, Right") << "ScrollX" << Qt::LeftToRight << int(Qt::Key_Right) << 1179;
    QTest::newRow("across, Left") << "ScrollX" << Qt::LeftToRight << int(Qt::Key_Left) << 821;
    QTest::newRow("across, Down") << "ScrollX" << Qt::LeftToRight << int(Qt::Key_Down) << 1179;
    QTest::newRow("across, Up") << "ScrollX" << Qt::LeftToRight << int(Qt::Key_Up) << 821;
    QTest::newRow("across, Page Down") << "ScrollX" << Qt::LeftToRight << int(Qt::Key_PageDown) << 1717;
    QTest::newRow("across, Page Up") << "ScrollX" << Qt::LeftToRight << int(Qt::Key_PageUp) << 283;
    QTest::newRow("across, right to left, Right") << "ScrollX" << Qt::RightToLeft << int(Qt::Key_Right) << 821;
    QTest::newRow("across, right to left, Left") << "ScrollX" << Qt::RightToLeft << int(Qt::Key_Left) << 1179;
    QTest::newRow("down, Right") << "ScrollY" << Qt::LeftToRight << int(Qt::Key_Right) << 1104;
    QTest::newRow("down, Left") << "ScrollY" << Qt::LeftToRight << int(Qt::Key_Left) << 896;
    QTest::newRow("down, Down") << "ScrollY" << Qt::LeftToRight << int(Qt::Key_Down) << 1104;
    QTest::newRow("down, Page Up") << "ScrollY" << Qt::LeftToRight << int(Qt::Key_PageUp) << 583;
}

void tst_PicForm::scrollBarKeys()
{
    QFETCH(QString, bar);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, key);
    QFETCH(int, value);
    // GIVEN a 400 x 300 picture scrolled to 1000 twips, the focus on the bar
    Picker p;
    p.openShown(filled(400, 300));
    auto* scroll = p.find<QScrollBar>(qPrintable(bar));
    scroll->setLayoutDirection(direction);
    scroll->setValue(1000);
    scroll->setFocus();
    // WHEN the key is pressed THEN the bar moves the way the key points
    QTest::keyClick(scroll, Qt::Key(key));
    QCOMPARE(scroll->value(), value);
}

void tst_PicForm::wholeOfALargePictureIsReachable()
{
    // GIVEN a picture past the 16-bit range in both directions, its last pixel marked
    Picker p;
    QImage image = filled(3000, 2500);
    image.setPixelColor(2999, 2499, QColor(1, 2, 3));
    p.openShown(image);
    QCOMPARE(p.scrollX()->maximum(), 3000 * 15 - 2415);
    QCOMPARE(p.scrollY()->maximum(), 2500 * 15 - 2415);
    // WHEN both bars are at their ends and the pointer is on the viewport's last pixel
    p.scrollX()->setValue(p.scrollX()->maximum());
    p.scrollY()->setValue(p.scrollY()->maximum());
    const QPoint corner = p.inWindow(p.find("PictureBox"), QPoint(160, 160));
    p.hover(corner);
    // THEN it is on the picture's last pixel, and a press there picks that pixel
    QCOMPARE(p.pointer(), (QStringList{"2999", "2499"}));
    QTest::mousePress(p.imageBox(), Qt::LeftButton, {}, p.imageBox()->mapFrom(p.form.data(), corner));
    QCOMPARE(p.editor.broughtIn, (QList<colour::Components>{{1, 2, 3}}));
}

void tst_PicForm::pickColorSetsTheEditorSliders_data()
{
    QTest::addColumn<bool>("safety");
    QTest::addColumn<bool>("lock"); // "Independent sliders" unchecked
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QList<int>>("changes");
    QTest::newRow("safety and lock on: the exact colour, not a palette one")
        << true << true << QList{0, 0, 0} << Qt::LeftButton << QPoint(0, 0) << QList{10, 200, 30} << QList{1, 1, 1};
    QTest::newRow("transparent reads light grey, right button")
        << false << false << QList{0, 0, 0} << Qt::RightButton << QPoint(1, 0) << QList{192, 192, 192}
        << QList{1, 1, 1};
    QTest::newRow("the current colour changes nothing, middle button")
        << false << false << QList{10, 200, 30} << Qt::MiddleButton << QPoint(0, 0) << QList{10, 200, 30}
        << QList{0, 0, 0};
    QTest::newRow("one component differs") << false << false << QList{10, 200, 30} << Qt::LeftButton << QPoint(0, 1)
                                           << QList{10, 199, 30} << QList{0, 1, 0};
    QTest::newRow("lock on, one component differs") << false << true << QList{10, 200, 30} << Qt::LeftButton
                                                    << QPoint(1, 1) << QList{10, 200, 31} << QList{0, 0, 1};
}

void tst_PicForm::pickColorSetsTheEditorSliders()
{
    QFETCH(bool, safety);
    QFETCH(bool, lock);
    QFETCH(QList<int>, before);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pixel);
    QFETCH(QList<int>, after);
    QFETCH(QList<int>, changes);
    // GIVEN the editor in the given state and a 2 x 2 picture with one transparent (red) pixel
    PickerOnMain e;
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(10, 200, 30));
    image.setPixelColor(1, 0, QColor(255, 0, 0, 0));
    image.setPixelColor(0, 1, QColor(10, 199, 30));
    image.setPixelColor(1, 1, QColor(10, 200, 31));
    e.dialogs.answerFile(FakeDialogs::Kind::OpenFile, e.pictures.save(QStringLiteral("four.png"), image));
    e.form->openPicture(e.dialog);
    e.setSliders(before[0], before[1], before[2]);
    e.independent()->setChecked(!lock);
    e.safety()->setChecked(safety);
    QCOMPARE(e.sliders(), before);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (Slider* s : {e.red(), e.green(), e.blue()})
        spies.push_back(std::make_unique<QSignalSpy>(s, &Slider::changed));
    // WHEN the button is pressed on the pixel
    QTest::mousePress(e.form->findChild<ImageBox*>(QStringLiteral("ImageBox")), button, {}, pixel);
    // THEN the sliders hold its colour as displayed, only the sliders that moved raised Change, and the boxes
    // are left for a free exact colour
    QCOMPARE(e.sliders(), after);
    QCOMPARE((QList<int>{int(spies[0]->count()), int(spies[1]->count()), int(spies[2]->count())}), changes);
    QVERIFY(e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
    QCOMPARE(e.hex()->text(), colour::hexText({after[0], after[1], after[2]}));
}

void tst_PicForm::pickTakesThePixelUnderAFractionalPointer()
{
    Picker p;
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0));
    image.setPixelColor(0, 0, QColor(50, 60, 70));
    p.open(p.pictures.save(QStringLiteral("two.png"), image));
    // A high-DPI screen gives positions between whole pixels; the pixel is the one the position falls in.
    for (const QPointF at : {QPointF(0.9, 0.9), QPointF(0.1, 0.6)}) {
        QMouseEvent press(QEvent::MouseButtonPress, at, p.imageBox()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(p.imageBox(), &press);
    }
    QCOMPARE(p.editor.broughtIn, (QList<colour::Components>{{50, 60, 70}, {50, 60, 70}}));
}

void tst_PicForm::statusHintFollowsThePictureFocus()
{
    // GIVEN the picker shown with a picture that needs both bars, and the focus elsewhere
    Picker p;
    p.openShown(filled(400, 300, QColor(1, 2, 3)));
    p.find("Close")->setFocus();
    p.editor.log.clear();
    // WHEN the user presses a button on the picture
    QTest::mousePress(p.imageBox(), Qt::LeftButton, {}, QPoint(4, 4));
    // THEN the picture takes the focus and shows its hint, then the colour is taken
    QVERIFY(p.imageBox()->hasFocus());
    QCOMPARE(p.editor.log, (QStringList{hint, "color 1 2 3"}));
    // WHEN the pointer moves and the focus then moves on to the Close button
    p.hover(p.inWindow(p.imageBox(), QPoint(6, 6)));
    QTest::keyClick(p.imageBox(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // THEN one "Ready." follows, as the focus went through the two bars to Close
    QCOMPARE(QApplication::focusWidget(), p.find("Close"));
    QCOMPARE(p.editor.log, (QStringList{hint, "color 1 2 3", "Ready."}));
}

void tst_PicForm::closeButtonHidesAndDropsThePicture()
{
    // GIVEN a scrolled 400 x 300 picture
    Picker p;
    p.openShown(filled(400, 300));
    p.scrollX()->setValue(600);
    const int refreshes = int(p.pictureChanges.size());
    // WHEN Close is clicked
    QTest::mouseClick(p.find("Close"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // THEN the window is hidden but kept, without its picture; the size texts stay until the next picture
    QVERIFY(p.form);
    QVERIFY(!p.form->isVisible());
    QVERIFY(p.imageBox()->picture().isNull());
    QVERIFY(!p.scrollX()->isEnabled());
    QVERIFY(!p.scrollY()->isEnabled());
    QCOMPARE(p.size(), (QStringList{"400", "300"}));
    QCOMPARE(int(p.pictureChanges.size()), refreshes + 1);
    // WHEN the next picture opens THEN it shows from its corner
    p.openShown(filled(30, 40));
    QCOMPARE(p.imageBox()->geometry(), QRect(0, 0, 30, 40));
    QCOMPARE(p.size(), (QStringList{"30", "40"}));
}

void tst_PicForm::titleBarCloseDiscardsTheWindow()
{
    Picker p;
    p.openShown(filled(30, 40));
    const QWidget* address = p.form;
    QVERIFY(p.form->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p.form);
    QVERIFY(!p.editor.registry.contains(address));
}

void tst_PicForm::openingLeavesTheHintForAClick()
{
    Picker p;
    p.openShown(filled(30, 40));
    QCOMPARE(QApplication::focusWidget(), p.find("PictureBox"));
    QVERIFY(p.editor.log.isEmpty());
}

void tst_PicForm::editorDeletesThePickerWithThePictureFocused()
{
    // GIVEN the editor owning a shown picker whose picture has the focus
    auto e = std::make_unique<PickerOnMain>();
    e->dialogs.answerFile(FakeDialogs::Kind::OpenFile, e->pictures.save(QStringLiteral("p.png"), filled(30, 40)));
    e->form->openPicture(e->dialog);
    QVERIFY(QTest::qWaitForWindowActive(e->form));
    QTest::mousePress(e->form->findChild<ImageBox*>(QStringLiteral("ImageBox")), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(e->find<QStatusBar>("StatusBar")->currentMessage(), hint);
    // WHEN the editor goes, taking the picker with it
    // THEN the picture's focus-out as the picker closes does not call into the half-destroyed editor
    e.reset();
}

void tst_PicForm::keyboardMovesAPointOverThePictureAndPicks()
{
    // GIVEN a picture wider than the viewport whose every pixel tells where it is, and the focus on it
    Picker p;
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y, 7));
    p.openShown(image);
    p.imageBox()->setFocus();
    // WHEN the arrows move the point three right, ten down with Shift, and one back up
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(p.imageBox(), Qt::Key_Right);
    QTest::keyClick(p.imageBox(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(p.imageBox(), Qt::Key_Up);
    // THEN the labels show the point, and Space picks its pixel
    QCOMPARE(p.pointer(), (QStringList{"3", "9"}));
    QTest::keyClick(p.imageBox(), Qt::Key_Space);
    QCOMPARE(p.editor.broughtIn.size(), 1);
    QCOMPARE(p.editor.broughtIn.last(), (colour::Components{3, 9, 7}));
    // WHEN the point goes far right, and on past the picture's edge, THEN the view scrolls to keep it in sight
    for (int i = 0; i < 45; ++i)
        QTest::keyClick(p.imageBox(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(p.pointer(), (QStringList{"399", "9"}));
    QCOMPARE(p.scrollX()->value(), p.scrollX()->maximum());
    QTest::keyClick(p.imageBox(), Qt::Key_Return);
    QCOMPARE(p.editor.broughtIn.last(), (colour::Components{399 % 256, 9, 7}));
    QTest::keyClick(p.imageBox(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(p.imageBox(), Qt::Key_Home);
    QCOMPARE(p.pointer(), (QStringList{"389", "9"}));
}

QTEST_MAIN(tst_PicForm)
#include "tst_PicForm.moc"
