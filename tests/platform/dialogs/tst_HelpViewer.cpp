#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/HelpViewer.h"

#include "support/FileOpens.h"
#include "support/HostileFiles.h"
#include "support/TestDrawings.h"
#include "support/TestFiles.h"
#include "support/Watchdog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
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

// Opens the one viewer, made on first use, as the program's dialogs do.
void openHelpViewer(const QString& helpFile, HelpCommand command)
{
    HelpViewer* viewer = shownViewer();
    if (!viewer)
        viewer = new HelpViewer;
    viewer->open(helpFile, command);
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

// A help file of three topics below a list of contents, each topic with a link of its own, far apart.
QString writeLinkedHelpFile(const QTemporaryDir& dir)
{
    QString filler;
    for (int i = 0; i < 100; ++i)
        filler += QStringLiteral("<p>Filler line %1</p>").arg(i);
    const QString html =
        QStringLiteral(
            "<html><head><title>Linked Help</title></head><body><h1><a name=\"top\">Contents</a></h1>"
            "<p><a href=\"#one\">One</a></p><p><a href=\"#two\">Two</a></p><p><a href=\"#three\">Three</a></p>%1"
            "<h2><a name=\"one\">Topic one</a></h2><p>See <a href=\"#three\">topic three</a>.</p>%1"
            "<h2><a name=\"two\">Topic two</a></h2><p><a href=\"#top\">To the contents</a></p>%1"
            "<h2><a name=\"three\">Topic three</a></h2><p><a href=\"#one\">Topic one again</a></p>%1</body></html>")
            .arg(filler);
    const QString path = dir.filePath(QStringLiteral("linked.hlp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0)
        qFatal("cannot write the linked help file");
    return path;
}

// The working folder, for as long as it lives: the program started from the help file's folder, as from its own,
// where Qt would find by itself the pictures the help names by a relative path.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& path) : m_before(QDir::currentPath())
    {
        if (!QDir::setCurrent(path))
            qFatal("cannot work in the test's folder %s", qPrintable(path));
    }
    ~WorkingFolder() { QDir::setCurrent(m_before); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString m_before;
};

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

// Takes every web address the program would hand to the desktop's browser, for as long as it lives.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(QList<QUrl>& caught) : m_caught(caught)
    {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "catchUrl");
    }
    ~UrlCatcher() override
    {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void catchUrl(const QUrl& url) { m_caught << url; }

private:
    QList<QUrl>& m_caught;
};

} // namespace

class tst_HelpViewer : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void showsTheGivenFilesContents();
    void followsLinksBackForwardAndContents();
    void command4ShowsItsOwnPageWithoutAFile();
    void linksAreReachedWithTabAndFollowedWithEnter();
    void saysSoWhenTheFileCannotBeRead_data();
    void saysSoWhenTheFileCannotBeRead();
    void opensNothingOutsideTheHelpFolder_data();
    void opensNothingOutsideTheHelpFolder();
    void noPictureStallsTheViewer_data();
    void noPictureStallsTheViewer();
    void showsOnlyDrawingsThatNameNoFile_data();
    void showsOnlyDrawingsThatNameNoFile();
};

void tst_HelpViewer::cleanup()
{
    delete shownViewer();
}

void tst_HelpViewer::showsTheGivenFilesContents()
{
    QTemporaryDir dir;
    openHelpViewer(writeHelpFile(dir), HelpCommand::Contents);
    HelpViewer* viewer = shownViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Sample Help"));
    QVERIFY(text(viewer)->toPlainText().startsWith(QStringLiteral("First topic\nGo far\nFiller line 0")));
    // A screen reader names the text it reads out.
    QCOMPARE(QAccessible::queryAccessibleInterface(text(viewer))->text(QAccessible::Name), QStringLiteral("Help text"));
    QVERIFY(!viewer->windowIcon().isNull());
    QVERIFY(!button(viewer, "Back")->isEnabled());
    QVERIFY(!button(viewer, "Forward")->isEnabled());
}

void tst_HelpViewer::followsLinksBackForwardAndContents()
{
    QTemporaryDir dir;
    openHelpViewer(writeHelpFile(dir), HelpCommand::Contents);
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
    openHelpViewer(writeHelpFile(dir), HelpCommand::Contents);
    openHelpViewer(QString(), HelpCommand::HelpOnHelp);
    HelpViewer* viewer = shownViewer();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Using Help"));
    QVERIFY(text(viewer)->toPlainText().contains(QStringLiteral("Alt+Left")));
    // The file shown before is one step back.
    button(viewer, "Back")->trigger();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Sample Help"));
    // Its Contents is its own page, not the file's.
    openHelpViewer(QString(), HelpCommand::HelpOnHelp);
    button(viewer, "Contents")->trigger();
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Using Help"));
}

void tst_HelpViewer::linksAreReachedWithTabAndFollowedWithEnter()
{
    struct Step
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* focusedLink; // the link in focus afterwards
        const char* topic;       // the anchor the page shows afterwards
    };
    const Step steps[] = {
        {Qt::Key_Tab, {}, "One", ""},
        {Qt::Key_Tab, {}, "Two", ""},
        {Qt::Key_Tab, Qt::ShiftModifier, "One", ""},
        {Qt::Key_Return, {}, "", "one"},
        // From a topic reached by a link, Tab goes on to that topic's links, not back to the contents.
        {Qt::Key_Tab, {}, "topic three", "one"},
        {Qt::Key_Return, {}, "", "three"},
        {Qt::Key_Tab, Qt::ShiftModifier, "To the contents", "three"},
        {Qt::Key_Tab, {}, "Topic one again", "three"},
        {Qt::Key_Enter, {}, "", "one"},
        // Back returns to the link it was followed from, in focus.
        {Qt::Key_Left, Qt::AltModifier, "Topic one again", "three"},
    };
    // GIVEN the contents of a help file shown
    QTemporaryDir dir;
    openHelpViewer(writeLinkedHelpFile(dir), HelpCommand::Contents);
    HelpViewer* viewer = shownViewer();
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QTextBrowser* browser = text(viewer);
    QCOMPARE(QApplication::focusWidget(), browser);
    for (const Step& step : steps) {
        // WHEN the key is pressed THEN the focus is on the link, and the page at the topic
        QTest::keyClick(browser, step.key, step.modifiers);
        QCOMPARE(browser->textCursor().selectedText(), QString::fromLatin1(step.focusedLink));
        QCOMPARE(browser->source().fragment(), QString::fromLatin1(step.topic));
    }
}

void tst_HelpViewer::saysSoWhenTheFileCannotBeRead_data()
{
    QTest::addColumn<std::optional<Hostile>>("standing");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("missing") << std::optional<Hostile>() << "The help file %1 was not found.";
    // None of these can be read, whatever the user's rights; the last two must not stall the viewer either.
    QTest::newRow("folder") << std::optional(Hostile::Folder) << "The help file %1 could not be read.";
    QTest::newRow("pipe") << std::optional(Hostile::Pipe) << "The help file %1 could not be read.";
    QTest::newRow("link to an endless device")
        << std::optional(Hostile::EndlessDevice) << "The help file %1 could not be read.";
}

void tst_HelpViewer::saysSoWhenTheFileCannotBeRead()
{
    QFETCH(std::optional<Hostile>, standing);
    QFETCH(QString, sentence);
    const Watchdog watchdog("showing a help file that cannot be read");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huebench.hlp"));
    if (standing)
        makeHostile(path, *standing);
    // GIVEN a readable file shown first WHEN the viewer is asked for the bad one THEN only the sentence is shown
    const QString good = writeHelpFile(dir);
    openHelpViewer(good, HelpCommand::Contents);
    HelpViewer* viewer = shownViewer();
    clickLink(text(viewer), QStringLiteral("Go far"));
    QVERIFY(button(viewer, "Back")->isEnabled());
    openHelpViewer(path, HelpCommand::Contents);
    QVERIFY(viewer->isVisible());
    QCOMPARE(text(viewer)->toPlainText(), sentence.arg(QDir::toNativeSeparators(path)));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Help"));
    QVERIFY(!button(viewer, "Back")->isEnabled());
    // WHEN the readable file is asked for again THEN it is shown
    openHelpViewer(good, HelpCommand::Contents);
    QVERIFY(text(viewer)->toPlainText().startsWith(QStringLiteral("First topic")));
}

void tst_HelpViewer::opensNothingOutsideTheHelpFolder_data()
{
    QTest::addColumn<QString>("reference"); // as the help file writes it; %1 is the folder outside
    QTest::addColumn<bool>("isPicture");
    QTest::addColumn<bool>("opened");
    QTest::newRow("picture beside the help file") << "inside.png" << true << true;
    QTest::newRow("picture by absolute path") << "%1/outside.png" << true << false;
    QTest::newRow("picture by file URL") << "file://%1/outside.png" << true << false;
    QTest::newRow("picture by ../ path") << "../outside/outside.png" << true << false;
    QTest::newRow("picture through a link that leads out") << "leads-out.png" << true << false;
    QTest::newRow("picture on the network") << "http://example.invalid/x.png" << true << false;
    QTest::newRow("page beside the help file") << "inside.html" << false << true;
    QTest::newRow("page by file URL") << "file://%1/outside.html" << false << false;
    QTest::newRow("page by ../ path") << "../outside/outside.html" << false << false;
    QTest::newRow("page on the network") << "http://example.invalid/" << false << false;
}

void tst_HelpViewer::opensNothingOutsideTheHelpFolder()
{
    QFETCH(QString, reference);
    QFETCH(bool, isPicture);
    QFETCH(bool, opened);
    // GIVEN a help folder with a picture and a page of its own, and a folder beside it with others
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("help")) && QDir(root.path()).mkdir(QStringLiteral("outside")));
    const QString help = root.filePath(QStringLiteral("help"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (const QString& folder : {help, outside}) {
        const QString name = folder == help ? QStringLiteral("inside") : QStringLiteral("outside");
        QVERIFY(red.save(folder + u'/' + name + QStringLiteral(".png")));
        writeFileBytes(folder + u'/' + name + QStringLiteral(".html"),
                       "<html><head><title>" + name.toUtf8() + "</title></head><body>x</body></html>");
    }
    QVERIFY(QFile::link(outside + QStringLiteral("/outside.png"), help + QStringLiteral("/leads-out.png")));
    const QString target = QString(reference).replace(QStringLiteral("%1"), outside);
    const QString file = help + QStringLiteral("/huebench.hlp");
    writeFileBytes(
        file, (QStringLiteral("<html><head><title>Sample Help</title></head><body>") +
               (isPicture ? QStringLiteral("<p><img src=\"%1\"></p>") : QStringLiteral("<p><a href=\"%1\">Go</a></p>"))
                   .arg(target) +
               QStringLiteral("</body></html>"))
                  .toUtf8());
    QList<QUrl> handedOut;
    UrlCatcher catcher(handedOut);
    const WorkingFolder working(help);
    FileOpenWatch watch((opened ? help + QStringLiteral("/inside") : outside + QStringLiteral("/outside")) +
                        (isPicture ? QStringLiteral(".png") : QStringLiteral(".html")));
    // WHEN the help is shown, and its link followed
    openHelpViewer(file, HelpCommand::Contents);
    HelpViewer* viewer = shownViewer();
    QTextBrowser* browser = text(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    if (isPicture) {
        // THEN the picture is there only when it lies in the help folder
        const QVariant picture = browser->document()->resource(QTextDocument::ImageResource, QUrl(target));
        const QImage shown =
            picture.value<QImage>().isNull() ? QImage::fromData(picture.toByteArray()) : picture.value<QImage>();
        QCOMPARE(shown.size() == red.size(), opened);
    } else {
        clickLink(browser, QStringLiteral("Go"));
        // THEN only a page in the help folder is shown, and nothing is handed to another program
        QCOMPARE(viewer->windowTitle(), opened ? QStringLiteral("inside") : QStringLiteral("Sample Help"));
    }
    QCOMPARE(handedOut, QList<QUrl>());
    // AND the file is read only when it lies in the help folder, by the viewer or by anyone else
    QCOMPARE(watch.opened(), opened);
}

void tst_HelpViewer::noPictureStallsTheViewer_data()
{
    QTest::addColumn<QString>("picture"); // as the help file writes it; %1 is the help folder, %2 the one beside it
    QTest::newRow("pipe beside the help file") << "pipe";
    QTest::newRow("pipe beside the help file by its full path") << "%1/pipe";
    QTest::newRow("pipe outside the help folder") << "%2/pipe";
}

void tst_HelpViewer::noPictureStallsTheViewer()
{
    QFETCH(QString, picture);
    const Watchdog watchdog("showing help with a picture that is a pipe");
    // GIVEN a help file whose picture is a pipe with no writer
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("help")) && QDir(root.path()).mkdir(QStringLiteral("outside")));
    const QString help = root.filePath(QStringLiteral("help"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    makeHostile(help + QStringLiteral("/pipe"), Hostile::Pipe);
    makeHostile(outside + QStringLiteral("/pipe"), Hostile::Pipe);
    const QString file = help + QStringLiteral("/huebench.hlp");
    writeFileBytes(file, (QStringLiteral("<html><head><title>Sample Help</title></head><body><p><img src=\"%1\">"
                                         "</p><p>After the picture</p></body></html>")
                              .arg(picture.replace(QStringLiteral("%1"), help).replace(QStringLiteral("%2"), outside)))
                             .toUtf8());
    const WorkingFolder working(help);
    // WHEN the help is shown THEN its page is there, the pipe never waited on
    openHelpViewer(file, HelpCommand::Contents);
    HelpViewer* viewer = shownViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Sample Help"));
    QVERIFY(text(viewer)->toPlainText().contains(QStringLiteral("After the picture")));
}

void tst_HelpViewer::showsOnlyDrawingsThatNameNoFile_data()
{
    QTest::addColumn<QByteArray>("content"); // %1 is a picture, %2 a pipe with no writer, both outside the folder
    QTest::addColumn<QList<Held>>("held");   // the content is held within drawings so, the innermost first
    QTest::addColumn<bool>("shown");         // the picture is 8 by 8 red pixels
    const QByteArray shape = drawing("<rect width=\"8\" height=\"8\" fill=\"red\"/>");
    QTest::newRow("drawing of its own") << shape << QList<Held>() << true;
    QTest::newRow("drawing of its own within a drawing") << shape << QList{Held::Base64} << true;
    QTest::newRow("drawing naming a picture") << drawingOfLink("%1") << QList<Held>() << false;
    QTest::newRow("drawing naming a pipe") << drawingOfLink("%2") << QList<Held>() << false;
    QTest::newRow("drawing within naming a picture") << drawingOfLink("%1") << QList{Held::Base64} << false;
    QTest::newRow("drawing within naming a pipe") << drawingOfLink("%2") << QList{Held::Base64} << false;
    QTest::newRow("compressed drawing within naming a picture")
        << drawingOfLink("%1") << QList{Held::Compressed} << false;
}

void tst_HelpViewer::showsOnlyDrawingsThatNameNoFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<Held>, held);
    QFETCH(bool, shown);
    const Watchdog watchdog("showing help with a drawing that names a pipe");
    // GIVEN a help file with a drawing beside it, which may name a picture or a pipe in the folder beside the help's
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("help")) && QDir(root.path()).mkdir(QStringLiteral("outside")));
    const QString help = root.filePath(QStringLiteral("help"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(outside + QStringLiteral("/outside.png")));
    makeHostile(outside + QStringLiteral("/pipe"), Hostile::Pipe);
    content.replace("%1", QFile::encodeName(outside + QStringLiteral("/outside.png")))
        .replace("%2", QFile::encodeName(outside + QStringLiteral("/pipe")));
    for (const Held way : held)
        content = drawingHolding(content, way);
    writeFileBytes(help + QStringLiteral("/drawing.svg"), content);
    const QString file = help + QStringLiteral("/huebench.hlp");
    writeFileBytes(file, "<html><head><title>Sample Help</title></head><body><p><img src=\"drawing.svg\"></p>"
                         "<p>After the picture</p></body></html>");
    const WorkingFolder working(help);
    FileOpenWatch watch(outside + QStringLiteral("/outside.png"));
    // WHEN the help is shown
    openHelpViewer(file, HelpCommand::Contents);
    HelpViewer* viewer = shownViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(text(viewer)->toPlainText().contains(QStringLiteral("After the picture")));
    // THEN only a drawing that names no file is drawn, and nothing outside the folder is read
    const QImage picture = text(viewer)
                               ->document()
                               ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("drawing.svg")))
                               .value<QImage>();
    QCOMPARE(picture.size() == red.size() && picture.pixelColor(4, 4) == QColor(Qt::red), shown);
    QVERIFY(!watch.opened());
}

QTEST_MAIN(tst_HelpViewer)
#include "tst_HelpViewer.moc"
