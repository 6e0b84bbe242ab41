#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

HelpViewer* shownViewer()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<HelpViewer*>(w))
            return viewer;
    }
    return nullptr;
}

QTextBrowser* text(HelpViewer* viewer)
{
    return viewer->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
}

QAction* button(HelpViewer* viewer, const char* name)
{
    return viewer->findChild<QAction*>(QString::fromLatin1(name));
}

// A help file long enough to scroll, with a link from its top to a topic far below.
QString writeHelpFile(const QTemporaryDir& dir)
{
    QString html = QStringLiteral("<html><head><title>Sample Help</title></head><body>"
                                  "<h1><a name=\"top\">First topic</a></h1><p><a href=\"#far\">Go far</a></p>");
    for (int i = 0; i < 200; ++i)
        html += QStringLiteral("<p>Filler line %1</p>").arg(i);
    html += QStringLiteral("<h2><a name=\"far\">Far topic</a></h2></body></html>");
    const QString path = dir.filePath(QStringLiteral("sample.hlp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0)
        qFatal("cannot write the sample help file");
    return path;
}

// The user clicks the first link whose text is linkText.
void clickLink(QTextBrowser* browser, const QString& linkText)
{
    const QTextCursor found = browser->document()->find(linkText);
    QVERIFY(!found.isNull());
    QTextCursor inside(found);
    inside.setPosition(found.selectionStart() + 1);
    const QPoint at = browser->cursorRect(inside).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class tst_HelpViewer : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void showsTheGivenFilesContents();
    void followsLinksBackForwardAndContents();
    void command4ShowsItsOwnPageWithoutAFile();
    void saysSoWhenTheFileCannotBeRead_data();
    void saysSoWhenTheFileCannotBeRead();
};

void tst_HelpViewer::cleanup()
{
    delete shownViewer();
}

void tst_HelpViewer::showsTheGivenFilesContents()
{
    QTemporaryDir dir;
    HelpViewer::show(writeHelpFile(dir), HelpCommand::Contents);
    HelpViewer* viewer = shownViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Sample Help"));
    QVERIFY(text(viewer)->toPlainText().startsWith(QStringLiteral("First topic\nGo far\nFiller line 0")));
    QVERIFY(!viewer->windowIcon().isNull());
    QVERIFY(!button(viewer, "Back")->isEnabled());
    QVERIFY(!button(viewer, "Forward")->isEnabled());
}

void tst_HelpViewer::followsLinksBackForwardAndContents()
{
    QTemporaryDir dir;
    HelpViewer::show(writeHelpFile(dir), HelpCommand::Contents);
    HelpViewer* viewer = shownViewer();
    QTextBrowser* browser = text(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QScrollBar* scroll = browser->verticalScrollBar();

    // GIVEN the top of the file WHEN the user clicks the link THEN the far topic is in view
    clickLink(browser, QStringLiteral("Go far"));
    QCOMPARE(browser->source().fragment(), QStringLiteral("far"));
    QVERIFY(scroll->value() > 0);
    QVERIFY(button(viewer, "Back")->isEnabled());

    // WHEN Alt+Left THEN back at the top; WHEN Alt+Right THEN at the far topic again
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(scroll->value(), 0);
    QVERIFY(button(viewer, "Forward")->isEnabled());
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(browser->source().fragment(), QStringLiteral("far"));
    QVERIFY(scroll->value() > 0);

    // WHEN Contents THEN the top of the file, and Back leads to the far topic
    button(viewer, "Contents")->trigger();
    QCOMPARE(scroll->value(), 0);
    QVERIFY(text(viewer)->toPlainText().startsWith(QStringLiteral("First topic")));
    button(viewer, "Back")->trigger();
    QVERIFY(scroll->value() > 0);
}

void tst_HelpViewer::command4ShowsItsOwnPageWithoutAFile()
{
    QTemporaryDir dir;
    HelpViewer::show(writeHelpFile(dir), HelpCommand::Contents);
    HelpViewer::show(QString(), HelpCommand::HelpOnHelp);
    HelpViewer* viewer = shownViewer();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Using Help"));
    QVERIFY(text(viewer)->toPlainText().contains(QStringLiteral("Alt+Left")));
    // The file shown before is one step back.
    button(viewer, "Back")->trigger();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Sample Help"));
    // Its Contents is its own page, not the file's.
    HelpViewer::show(QString(), HelpCommand::HelpOnHelp);
    button(viewer, "Contents")->trigger();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Using Help"));
}

void tst_HelpViewer::saysSoWhenTheFileCannotBeRead_data()
{
    QTest::addColumn<bool>("isFolder");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("missing") << false << "The help file %1 was not found.";
    // A folder cannot be opened as a file, whatever the user's rights.
    QTest::newRow("unreadable") << true << "The help file %1 could not be read.";
}

void tst_HelpViewer::saysSoWhenTheFileCannotBeRead()
{
    QFETCH(bool, isFolder);
    QFETCH(QString, sentence);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huebench.hlp"));
    if (isFolder)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("huebench.hlp")));
    // GIVEN a readable file shown first WHEN the viewer is asked for the bad one THEN only the sentence is shown
    const QString good = writeHelpFile(dir);
    HelpViewer::show(good, HelpCommand::Contents);
    HelpViewer* viewer = shownViewer();
    clickLink(text(viewer), QStringLiteral("Go far"));
    QVERIFY(button(viewer, "Back")->isEnabled());
    HelpViewer::show(path, HelpCommand::Contents);
    QVERIFY(viewer->isVisible());
    QCOMPARE(text(viewer)->toPlainText(), sentence.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Help"));
    QVERIFY(!button(viewer, "Back")->isEnabled());
    // WHEN the readable file is asked for again THEN it is shown
    HelpViewer::show(good, HelpCommand::Contents);
    QVERIFY(text(viewer)->toPlainText().startsWith(QStringLiteral("First topic")));
}

QTEST_MAIN(tst_HelpViewer)
#include "tst_HelpViewer.moc"
