#include "editor/Main.h"

#include "platform/widgets/CaptionFit.h"
#include "platform/widgets/Twips.h"
#include "support/EditorFixture.h"

#include <QTest>
#include <QTranslator>

// The program's fixed-size windows in each of its languages: every caption fits the box the layout gives it, and
// the main window keeps its size.
class tst_Layouts : public QObject
{
    Q_OBJECT
private slots:
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
};

void tst_Layouts::captionsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("Spanish") << QStringLiteral("es");
}

void tst_Layouts::captionsFitTheirBoxes()
{
    QFETCH(QString, language);
    // GIVEN the program speaking the language, every fixed-size window open
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/i18n/huebench_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    {
        Editor e("\"Sea green\",\"2E8B57\"\r\n");
        e.showMain();
        const QString picture = e.folder.filePath(QStringLiteral("small.bmp"));
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(picture);
        e.dialogs.answerFile(FakeDialogs::Kind::OpenFile, picture);
        e.action("MOpen")->trigger();
        e.action("MViewHTML")->trigger();
        e.action("MAbout")->trigger();
        e.action("MModifyList")->trigger();
        // THEN the main window keeps its size, and no caption of any of them is cut
        QCOMPARE(e.main.centralWidget()->size(), QSize(twips(7215), twips(3915)));
        QStringList cut;
        for (const char* name : {"Main", "PicForm", "HTMLForm", "About", "ListForm"}) {
            QWidget* window =
                name == QByteArrayView("Main") ? &e.main : e.main.findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(window, name);
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (w->isVisibleTo(window) && captionOverflow(w) > 0)
                    cut << QStringLiteral("%1/%2 \"%3\" by %4 px")
                               .arg(QLatin1String(name), w->objectName(), w->property("text").toString())
                               .arg(captionOverflow(w));
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(tst_Layouts)
#include "tst_Layouts.moc"
