#include "support/EditorFixture.h"

#include <QStyle>
#include <QTest>
#include <QToolButton>

// What the program has loaded by the time its window is first painted. Qt looks through all of its image
// format plugins, loading each, the first time any picture file is read; that alone costs a start-up about a
// third of what a bare window costs, so the program reads no picture file to start.
namespace {

QStringList loadedPicturePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/plugins/imageformats/") || line.contains("/plugins/iconengines/"))
            plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    }
    plugins.removeDuplicates();
    return plugins;
}

class PaintCount : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class tst_StartupLoads : public QObject
{
    Q_OBJECT
private slots:
    void firstPaintReadsNoPictureFile();
};

void tst_StartupLoads::firstPaintReadsNoPictureFile()
{
    Editor e;
    PaintCount count;
    e.main.centralWidget()->installEventFilter(&count);
    e.main.show();
    QTRY_VERIFY(count.paints > 0);
    QCOMPARE(loadedPicturePlugins(), QStringList());

    // The overflow buttons of the toolbar and the menu bar have the program's own chevrons instead.
    QList<QToolButton*> overflow;
    for (QToolButton* button : e.main.findChildren<QToolButton*>()) {
        if (button->objectName().endsWith(QStringLiteral("_ext_button")))
            overflow << button;
    }
    QCOMPARE(overflow.size(), 2);
    for (QToolButton* button : overflow) {
        const QImage picture = button->icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
        QVERIFY(std::any_of(pixels, pixels + picture.width() * picture.height(), [](QRgb p) { return qAlpha(p) > 0; }));
    }

    // The check sees the plugins once a picture file has been read.
    QVERIFY(!QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).pixmap(16).isNull());
    QVERIFY(!loadedPicturePlugins().isEmpty());
}

QTEST_MAIN(tst_StartupLoads)
#include "tst_StartupLoads.moc"
