#include "editor/EditorDrops.h"

#include "editor/ColorMime.h"
#include "picker/PicForm.h"
#include "support/EditorFixture.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// What the user drags: a colour as another program offers it, as text, or files.
enum class Data { Color, Text, Files };

std::unique_ptr<QMimeData> dragged(Data kind, const QString& value)
{
    auto data = std::make_unique<QMimeData>();
    if (kind == Data::Color)
        data->setColorData(QColor(value));
    else if (kind == Data::Text)
        data->setText(value);
    else
        data->setUrls({QUrl::fromLocalFile(value)});
    return data;
}

struct DropEditor : Editor
{
    DropEditor() { showMain(); }
    // The user drags the data over the control and lets go there; gives whether the window took the drop.
    bool drop(QWidget* over, const QMimeData& data)
    {
        const QPoint at = over->mapTo(&main, over->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&main, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&main, &move);
        if (!move.isAccepted())
            return false;
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&main, &dropped);
        return dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
    }
    PicForm* picker() { return main.findChild<PicForm*>(QStringLiteral("PicForm")); }
    QString status() { return find<QStatusBar>("StatusBar")->currentMessage(); }
    QString pickerText(const char* name) { return picker()->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
};

} // namespace

class tst_EditorDrops : public QObject
{
    Q_OBJECT
private slots:
    void colorOnTheColorBoxComesInAsAPasteDoes_data();
    void colorOnTheColorBoxComesInAsAPasteDoes();
    void colorOnASwatchSetsOnlyThatSwatch_data();
    void colorOnASwatchSetsOnlyThatSwatch();
    void colorElsewhereIsRefused();
    void textOfNoColorOnATargetChangesNothingAndSaysSo_data();
    void textOfNoColorOnATargetChangesNothingAndSaysSo();
    void droppedPictureOpensAsOpenPictureWould();
    void droppedNonPictureChangesNothingAndSaysSo_data();
    void droppedNonPictureChangesNothingAndSaysSo();
};

void tst_EditorDrops::colorOnTheColorBoxComesInAsAPasteDoes_data()
{
    QTest::addColumn<Data>("kind");
    QTest::addColumn<QString>("value");
    QTest::newRow("colour data") << Data::Color << "#0A80F5";
    QTest::newRow("hex text") << Data::Text << "#0a80f5";
    QTest::newRow("css text") << Data::Text << "rgb(10 128 245)";
}

void tst_EditorDrops::colorOnTheColorBoxComesInAsAPasteDoes()
{
    QFETCH(Data, kind);
    QFETCH(QString, value);
    // GIVEN the lock and the safety palette on
    DropEditor e;
    e.independent()->setChecked(false);
    e.safety()->setChecked(true);
    // WHEN the colour is dropped on the colour box
    QVERIFY(e.drop(e.colorBox(), *dragged(kind, value)));
    // THEN it is taken exactly, as a paste takes it
    QCOMPARE(e.sliders(), (QList<int>{10, 128, 245}));
    QVERIFY(e.displayAgrees());
    QVERIFY(e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
}

void tst_EditorDrops::colorOnASwatchSetsOnlyThatSwatch_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<bool>("fromColorBox");
    QTest::newRow("text swatch, text") << "TextColor" << false;
    QTest::newRow("background, dragged from the colour box") << "BGColor" << true;
}

void tst_EditorDrops::colorOnASwatchSetsOnlyThatSwatch()
{
    QFETCH(QString, swatch);
    QFETCH(bool, fromColorBox);
    // GIVEN a current colour of its own and the safety palette on
    DropEditor e;
    e.setSliders(1, 2, 3);
    e.safety()->setChecked(true);
    const QList<int> sliders = e.sliders();
    const std::unique_ptr<QMimeData> data(fromColorBox ? colorMimeData(colour::composeColor(16, 32, 200))
                                                       : dragged(Data::Text, QStringLiteral("#1020C8")).release());
    // WHEN the colour is dropped on the swatch
    ColorSwatch* target = e.swatch(qPrintable(swatch));
    QVERIFY(e.drop(target, *data));
    // THEN that swatch holds it, and nothing else changes: not the current colour, not the boxes, no other swatch
    QCOMPARE(target->backColor(), colour::composeColor(16, 32, 200));
    QCOMPARE(e.sliders(), sliders);
    QVERIFY(e.safety()->isChecked());
    QCOMPARE(e.swatch("LinkColor")->backColor(), colour::composeColor(0, 0, 238));
}

void tst_EditorDrops::colorElsewhereIsRefused()
{
    DropEditor e;
    const std::unique_ptr<QMimeData> color = dragged(Data::Text, QStringLiteral("red"));
    QVERIFY(!e.drop(e.find<QWidget>("Label0"), *color));
    QVERIFY(!e.drop(e.find<QWidget>("Default"), *color));
    // Text that is no colour is refused there too, and blanks are refused on the colour box.
    QVERIFY(!e.drop(e.find<QWidget>("Label0"), *dragged(Data::Text, QStringLiteral("transparent"))));
    QVERIFY(!e.drop(e.colorBox(), *dragged(Data::Text, QStringLiteral(" \n "))));
    QCOMPARE(e.sliders(), (QList<int>{0, 0, 0}));
    QCOMPARE(e.swatch("BGColor")->backColor(), colour::composeColor(192, 192, 192));
    QCOMPARE(e.status(), QString());
}

void tst_EditorDrops::textOfNoColorOnATargetChangesNothingAndSaysSo_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::newRow("colour box") << "ColorBox"
                                << "transparent"
                                << "Not a color: transparent";
    QTest::newRow("swatch, lines") << "BGColor"
                                   << "red\nblue"
                                   << "Not a color: red blue";
}

void tst_EditorDrops::textOfNoColorOnATargetChangesNothingAndSaysSo()
{
    QFETCH(QString, target);
    QFETCH(QString, text);
    QFETCH(QString, status);
    // GIVEN a current colour of its own
    DropEditor e;
    e.setSliders(1, 2, 3);
    // WHEN a text that is no colour is dropped on a colour target
    QVERIFY(e.drop(e.find<QWidget>(qPrintable(target)), *dragged(Data::Text, text)));
    // THEN nothing changes and the status bar says why
    QCOMPARE(e.sliders(), (QList<int>{1, 2, 3}));
    QCOMPARE(e.swatch("BGColor")->backColor(), colour::composeColor(192, 192, 192));
    QCOMPARE(e.status(), status);
}

void tst_EditorDrops::droppedPictureOpensAsOpenPictureWould()
{
    // GIVEN a picture file, and no open dialog scripted: none may be shown
    DropEditor e;
    const QString path = e.folder.filePath(QStringLiteral("drop.bmp"));
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    QVERIFY(picture.save(path, "BMP"));
    // WHEN it is dropped on the window, over a label, and again over the colour box
    for (const char* over : {"Label1", "ColorBox"}) {
        QVERIFY(e.drop(e.find<QWidget>(over), *dragged(Data::Files, path)));
        // THEN the picker shows it, sized as Open Picture sizes it
        QVERIFY(e.picker() && e.picker()->isVisible());
        QCOMPARE(e.pickerText("PicWidth"), QStringLiteral("200"));
        QCOMPARE(e.pickerText("PicHeight"), QStringLiteral("150"));
    }
    QVERIFY(e.dialogs.questions().isEmpty());
}

void tst_EditorDrops::droppedNonPictureChangesNothingAndSaysSo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text named as a bitmap") << "notes.bmp" << QByteArray("not a picture");
    QTest::newRow("empty file") << "empty.png" << QByteArray("");
    // Null bytes stand for a folder.
    QTest::newRow("folder") << "Pictures" << QByteArray();
}

void tst_EditorDrops::droppedNonPictureChangesNothingAndSaysSo()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // GIVEN a shown picture
    DropEditor e;
    const QString picture = e.folder.filePath(QStringLiteral("shown.bmp"));
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture, "BMP"));
    QVERIFY(e.drop(e.colorBox(), *dragged(Data::Files, picture)));
    const QString path = e.folder.filePath(name);
    if (bytes.isNull())
        QVERIFY(QDir(e.folder.path()).mkdir(name));
    else
        writeFileBytes(path, bytes);
    // WHEN a file that is no picture is dropped
    QVERIFY(e.drop(e.find<QWidget>("Label1"), *dragged(Data::Files, path)));
    // THEN the old picture stays, and the status bar names the file, with no dialog
    QVERIFY(e.picker()->isVisible());
    QCOMPARE(e.pickerText("PicWidth"), QStringLiteral("20"));
    QCOMPARE(e.status(), "Not a picture: " + QDir::toNativeSeparators(path));
    QVERIFY(e.dialogs.questions().isEmpty());
}

QTEST_MAIN(tst_EditorDrops)
#include "tst_EditorDrops.moc"
