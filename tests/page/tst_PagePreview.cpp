#include "page/PagePreview.h"

#include "support/EditorFixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <sched.h>

namespace {

// The editor on screen with the Page Preview opened from it by F5.
struct PreviewEditor : Editor
{
    PreviewEditor()
    {
        showMain();
        QTest::keyClick(&main, Qt::Key_F5);
    }
    QWidget* preview() { return main.findChild<QWidget*>(QStringLiteral("PagePreview")); }
    template <typename T> T* inPreview(const QString& name)
    {
        auto* w = preview()->findChild<T*>(name);
        if (!w)
            qFatal("no control named %s in the Page Preview", qPrintable(name));
        return w;
    }
    QTextBrowser* page() { return inPreview<QTextBrowser>(QStringLiteral("PageView")); }
    QString row(const QString& name) { return inPreview<QLabel>(name)->text(); }
    // The colour the page draws the given link in (the empty name: the plain text of its first line).
    QColor drawnColor(const QString& href)
    {
        for (QTextBlock block = page()->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.anchorHref() == href)
                    return format.foreground().color();
            }
        }
        return {};
    }
    // Where the page shows the second sample link.
    QPoint otherLinkPoint()
    {
        const QString href = QString::fromLatin1(page::sampleLinkAddress);
        for (QTextBlock block = page()->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().anchorHref() == href) {
                    QTextCursor cursor(page()->document());
                    cursor.setPosition(it.fragment().position() + 2);
                    return page()->cursorRect(cursor).center();
                }
            }
        }
        return {};
    }
    QColor pageBackground() { return page()->grab().toImage().pixelColor(page()->width() / 2, page()->height() - 8); }
    void seeAs(const char* reader)
    {
        auto* seenAs = inPreview<QComboBox>(QStringLiteral("SeenAs"));
        seenAs->setCurrentIndex(seenAs->findText(QString::fromLatin1(reader)));
    }
    QPushButton* suggestButton(const char* row) { return inPreview<QPushButton>(QString::fromLatin1(row) + "Suggest"); }
};

const QString otherLink = QString::fromLatin1(page::sampleLinkAddress);

// A search on one CPU runs long enough for the window's events to be seen turning while it runs.
constexpr int searchTimeout = 60000;

// Pins the test's thread, and so the threads it starts, to the first CPU it may use while it lives, as taskset
// pins a program.
struct OneCpu
{
    OneCpu()
    {
        sched_getaffinity(0, sizeof m_before, &m_before);
        int first = 0;
        while (!CPU_ISSET(first, &m_before))
            ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneCpu() { sched_setaffinity(0, sizeof m_before, &m_before); }
    OneCpu(const OneCpu&) = delete;
    OneCpu& operator=(const OneCpu&) = delete;

private:
    cpu_set_t m_before;
};

qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class tst_PagePreview : public QObject
{
    Q_OBJECT
private slots:
    static void initMain() { qputenv("LC_ALL", "C"); }
    void f5ShowsItAndTheEditorLeavesItOpen();
    void madeWhileTheProgramWaitsAndDatedWhenShown();
    void escAndCtrlWHideIt_data();
    void escAndCtrlWHideIt();
    void followsASwatchChangeAndWritesNothing();
    void drawsThePageAsTheChosenReaderSeesIt_data();
    void drawsThePageAsTheChosenReaderSeesIt();
    void rowsReadTheReadersColorsBeforeRounding();
    void heldLinkTakesTheActiveColor();
    void readsToAScreenReader();
    void suggestSetsAPassingColorAndLeavesTheCurrentColorAlone_data();
    void suggestSetsAPassingColorAndLeavesTheCurrentColorAlone();
    void suggestSearchesWhileTheWindowGoesOn();
    void aChangeMeanwhileCancelsTheSearch_data();
    void aChangeMeanwhileCancelsTheSearch();
    void hidingOrClosingDuringASearch();
};

void tst_PagePreview::f5ShowsItAndTheEditorLeavesItOpen()
{
    // GIVEN the editor, WHEN the user presses F5 THEN the Page Preview is shown, a dialog of the editor
    PreviewEditor e;
    QWidget* preview = e.preview();
    QVERIFY(preview);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->windowTitle(), QStringLiteral("Page Preview"));
    QCOMPARE(preview->parentWidget(), &e.main);
    QCOMPARE(preview->windowType(), Qt::Dialog);
    Editor::awaitActive(preview, "the Page Preview");
    // WHEN the user goes back to the editor THEN the preview stays open
    e.main.activateWindow();
    Editor::awaitActive(&e.main, "the editor window");
    QVERIFY(preview->isVisible());
    // WHEN F5 comes again THEN the same window comes to the front
    QTest::keyClick(&e.main, Qt::Key_F5);
    QCOMPARE(e.preview(), preview);
    Editor::awaitActive(preview, "the Page Preview");
    QCOMPARE(e.main.findChildren<PagePreview*>().size(), 1);
}

void tst_PagePreview::madeWhileTheProgramWaitsAndDatedWhenShown()
{
    // GIVEN the editor on screen an hour before the user asks for the preview
    Editor e;
    const QDateTime started(QDate(2026, 3, 14), QTime(9, 26, 53));
    const QDateTime asked = started.addSecs(3600);
    e.main.setClock([&] { return started; });
    e.showMain();
    // THEN the preview is made, hidden, while the program waits
    QTRY_VERIFY(e.main.findChild<PagePreview*>());
    auto* preview = e.main.findChild<PagePreview*>();
    QVERIFY(preview->isHidden());
    // WHEN the user presses F5 an hour later THEN the page shown is dated then, not when the window was made
    e.main.setClock([&] { return asked; });
    QTest::keyClick(&e.main, Qt::Key_F5);
    QVERIFY(preview->isVisible());
    const QString text = preview->findChild<QTextBrowser*>(QStringLiteral("PageView"))->toPlainText();
    QVERIFY2(text.contains(page::previewTimeText(asked, QLocale::system())), qPrintable(text));
}

void tst_PagePreview::escAndCtrlWHideIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void tst_PagePreview::escAndCtrlWHideIt()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // GIVEN the preview active with the focus on its combo box
    PreviewEditor e;
    Editor::awaitActive(e.preview(), "the Page Preview");
    // WHEN the user presses the key THEN the preview hides and the editor stays
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!e.preview()->isVisible());
    QVERIFY(e.main.isVisible());
}

void tst_PagePreview::followsASwatchChangeAndWritesNothing()
{
    // GIVEN the preview with the default colours, white as the current colour, and an empty working folder
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    QDir::setCurrent(working.path());
    PreviewEditor e;
    const QStringList inProgramFolder = QDir(e.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(e.pageBackground(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(e.row(QStringLiteral("ActiveLinkRow")), QStringLiteral("Active link: 2.4:1, fails AA · APCA Lc 32"));
    QVERIFY(e.inPreview<QPushButton>(QStringLiteral("ActiveLinkRowSuggest"))->isVisibleTo(e.preview()));
    e.setSliders(255, 255, 255);
    // WHEN the user clicks the background swatch
    e.click(e.swatch("BGColor"), Qt::LeftButton);
    // THEN the page is drawn on white and the rows read the contrast with white
    QCOMPARE(e.pageBackground(), QColor(Qt::white));
    QCOMPARE(e.row(QStringLiteral("ActiveLinkRow")),
             QStringLiteral("Active link: 4.5:1, passes AA, fails AAA · APCA Lc 68"));
    QCOMPARE(e.inPreview<QLabel>(QStringLiteral("ActiveLinkRow"))->accessibleName(),
             e.row(QStringLiteral("ActiveLinkRow")));
    QVERIFY(!e.inPreview<QPushButton>(QStringLiteral("ActiveLinkRowSuggest"))->isVisibleTo(e.preview()));
    // WHEN Default colors is pressed THEN the page follows back
    QTest::mouseClick(e.find<QPushButton>("Default"), Qt::LeftButton);
    QCOMPARE(e.pageBackground(), QColor(0xC0, 0xC0, 0xC0));
    // AND no file was written, neither in the program folder nor in the working folder
    QCOMPARE(QDir(e.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), inProgramFolder);
    QVERIFY(QDir(working.path()).isEmpty());
    QDir::setCurrent(before);
}

void tst_PagePreview::drawsThePageAsTheChosenReaderSeesIt_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QColor>("visited");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QString>("linkRow");
    QTest::addColumn<QString>("activeRow");
    // The default colours through each matrix, rounded as the page draws them, and their rows on #C0C0C0 (which
    // every reader sees as it is) from the colours before rounding, worked out apart from the program.
    QTest::newRow("normal") << "Normal vision" << QColor(85, 26, 139) << QColor(0, 0, 238)
                            << "Link: 5.1:1, passes AA, fails AAA · APCA Lc 52"
                            << "Active link: 2.4:1, fails AA · APCA Lc 32";
    QTest::newRow("protanopia") << "Protanopia (no red cones)" << QColor(0, 59, 142) << QColor(0, 82, 243)
                                << "Link: 3.2:1, fails AA · APCA Lc 42"
                                << "Active link: 3.9:1, fails AA · APCA Lc 48";
    QTest::newRow("deuteranopia") << "Deuteranopia (no green cones)" << QColor(0, 60, 137) << QColor(0, 57, 235)
                                  << "Link: 4.1:1, fails AA · APCA Lc 48"
                                  << "Active link: 2.0:1, fails AA · APCA Lc 28";
    QTest::newRow("tritanopia") << "Tritanopia (no blue cones)" << QColor(73, 57, 83) << QColor(0, 100, 139)
                                << "Link: 3.6:1, fails AA · APCA Lc 46"
                                << "Active link: 2.1:1, fails AA · APCA Lc 28";
    QTest::newRow("achromatopsia") << "Achromatopsia (no color)" << QColor(60, 60, 60) << QColor(70, 70, 70)
                                   << "Link: 5.1:1, passes AA, fails AAA · APCA Lc 56"
                                   << "Active link: 2.4:1, fails AA · APCA Lc 35";
}

void tst_PagePreview::drawsThePageAsTheChosenReaderSeesIt()
{
    QFETCH(QString, reader);
    QFETCH(QColor, visited);
    QFETCH(QColor, link);
    QFETCH(QString, linkRow);
    QFETCH(QString, activeRow);
    // GIVEN the preview with the default colours
    PreviewEditor e;
    auto* seenAs = e.inPreview<QComboBox>(QStringLiteral("SeenAs"));
    // WHEN the user chooses the reader
    seenAs->setCurrentIndex(seenAs->findText(reader));
    QCOMPARE(seenAs->currentText(), reader);
    // THEN the links and rows are as that reader sees them, the text stays black, the background grey
    QCOMPARE(e.drawnColor(QStringLiteral("#")), visited);
    QCOMPARE(e.drawnColor(otherLink), link);
    QCOMPARE(e.drawnColor(QString()), QColor(Qt::black));
    QCOMPARE(e.pageBackground(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(e.row(QStringLiteral("LinkRow")), linkRow);
    QCOMPARE(e.row(QStringLiteral("ActiveLinkRow")), activeRow);
    QCOMPARE(e.inPreview<QPushButton>(QStringLiteral("LinkRowSuggest"))->isVisibleTo(e.preview()),
             !linkRow.contains(QStringLiteral("passes AA")));
    // AND the swatches keep their own colours
    QCOMPARE(e.swatch("LinkColor")->backColor(), colour::composeColor(0, 0, 238));
}

void tst_PagePreview::rowsReadTheReadersColorsBeforeRounding()
{
    // GIVEN the preview of a #0077DB link on white, which passes AA at 4.505:1
    PreviewEditor e;
    e.setSliders(255, 255, 255);
    e.click(e.swatch("BGColor"), Qt::LeftButton);
    e.setSliders(0, 0x77, 0xDB);
    e.click(e.swatch("LinkColor"), Qt::LeftButton);
    // WHEN the user chooses achromatopsia
    auto* seenAs = e.inPreview<QComboBox>(QStringLiteral("SeenAs"));
    seenAs->setCurrentIndex(seenAs->findText(QStringLiteral("Achromatopsia (no color)")));
    // THEN the page draws the link in its grey rounded to #777777, and the row reads the grey of the link's own
    // luminance, which passes as the colour does (the rounded grey would read 4.4:1; Lc by APCA-W3 worked out
    // apart from the program), with no Suggest
    QCOMPARE(e.drawnColor(otherLink), QColor(0x77, 0x77, 0x77));
    QCOMPARE(e.row(QStringLiteral("LinkRow")), QStringLiteral("Link: 4.5:1, passes AA, fails AAA · APCA Lc 71"));
    QVERIFY(!e.inPreview<QPushButton>(QStringLiteral("LinkRowSuggest"))->isVisibleTo(e.preview()));
}

void tst_PagePreview::heldLinkTakesTheActiveColor()
{
    // GIVEN the preview with the default colours
    PreviewEditor e;
    const QPoint onLink = e.otherLinkPoint();
    QCOMPARE(e.page()->anchorAt(onLink), otherLink);
    // WHEN the user holds the left button on the second link THEN it is drawn in the active-link colour
    QTest::mousePress(e.page()->viewport(), Qt::LeftButton, {}, onLink);
    QCOMPARE(e.drawnColor(otherLink), QColor(238, 0, 0));
    QCOMPARE(e.drawnColor(QStringLiteral("#")), QColor(85, 26, 139));
    // WHEN the button comes up THEN it is a link again, and nothing was followed
    QTest::mouseRelease(e.page()->viewport(), Qt::LeftButton, {}, onLink);
    QCOMPARE(e.drawnColor(otherLink), QColor(0, 0, 238));
    QVERIFY(e.page()->source().isEmpty());
}

void tst_PagePreview::readsToAScreenReader()
{
    // GIVEN the preview of the default colours, where only the active link fails
    PreviewEditor e;
    const auto name = [](QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name(e.preview()), QStringLiteral("Page Preview"));
    // The combo box is labelled by its caption, its buddy, as screen readers on this system read it.
    const auto labels = QAccessible::queryAccessibleInterface(e.inPreview<QComboBox>(QStringLiteral("SeenAs")))
                            ->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Seen as:"));
    // Each row is read as plain text, and is one: it keeps no text document of its own to lay out again on every
    // change of a colour.
    for (const char* row : {"TextRow", "LinkRow", "VisitedLinkRow", "ActiveLinkRow"}) {
        auto* label = e.inPreview<QLabel>(QString::fromLatin1(row));
        QCOMPARE(name(label), e.row(QString::fromLatin1(row)));
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::StaticText);
        QVERIFY(!label->findChild<QTextDocument*>());
    }
    QCOMPARE(name(e.inPreview<QPushButton>(QStringLiteral("ActiveLinkRowSuggest"))),
             QStringLiteral("Suggest an active link color"));
    // WHEN the link fails too, as protanopia sees it THEN its button is there with its own name
    auto* seenAs = e.inPreview<QComboBox>(QStringLiteral("SeenAs"));
    seenAs->setCurrentIndex(seenAs->findText(QStringLiteral("Protanopia (no red cones)")));
    auto* linkSuggest = e.inPreview<QPushButton>(QStringLiteral("LinkRowSuggest"));
    QVERIFY(linkSuggest->isVisibleTo(e.preview()));
    QCOMPARE(name(linkSuggest), QStringLiteral("Suggest a link color"));
}

void tst_PagePreview::suggestSetsAPassingColorAndLeavesTheCurrentColorAlone_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<int>("vision");
    QTest::newRow("active link") << "Normal vision"
                                 << "ActiveLinkRow"
                                 << "ALinkColor" << int(colour::Vision::Normal);
    QTest::newRow("link to protanopia") << "Protanopia (no red cones)"
                                        << "LinkRow"
                                        << "LinkColor" << int(colour::Vision::Protanopia);
    QTest::newRow("active link to tritanopia") << "Tritanopia (no blue cones)"
                                               << "ActiveLinkRow"
                                               << "ALinkColor" << int(colour::Vision::Tritanopia);
}

void tst_PagePreview::suggestSetsAPassingColorAndLeavesTheCurrentColorAlone()
{
    QFETCH(QString, reader);
    QFETCH(QString, row);
    QFETCH(QString, swatch);
    QFETCH(int, vision);
    // GIVEN the preview for the reader, a current colour of its own with the sliders locked
    PreviewEditor e;
    auto* seenAs = e.inPreview<QComboBox>(QStringLiteral("SeenAs"));
    seenAs->setCurrentIndex(seenAs->findText(reader));
    e.setSliders(10, 20, 30);
    e.independent()->setChecked(false);
    const QList<int> sliders = e.sliders();
    const QStringList fields = e.fields();
    ColorSwatch* box = e.swatch(qPrintable(swatch));
    const colour::ColorValue own = box->backColor();
    auto* suggest = e.inPreview<QPushButton>(row + QStringLiteral("Suggest"));
    QVERIFY(suggest->isVisibleTo(e.preview()));
    // WHEN the user presses Suggest on the failing row
    QTest::mouseClick(suggest, Qt::LeftButton);
    // THEN the swatch comes to hold another colour that passes AA as the reader sees it, and the row says so
    QTRY_VERIFY_WITH_TIMEOUT(box->backColor() != own, searchTimeout);
    QVERIFY(page::passesAA(colour::paddedHexComponents(box->backColor()),
                           colour::paddedHexComponents(e.swatch("BGColor")->backColor()), colour::Vision(vision)));
    QVERIFY(e.row(row).contains(QStringLiteral("passes AA")));
    QVERIFY(!suggest->isVisibleTo(e.preview()));
    // AND the current colour, its fields and the check boxes are as they were
    QCOMPARE(e.sliders(), sliders);
    QCOMPARE(e.fields(), fields);
    QVERIFY(!e.independent()->isChecked());
    QVERIFY(!e.safety()->isChecked());
    QVERIFY(e.displayAgrees());
}

void tst_PagePreview::suggestSearchesWhileTheWindowGoesOn()
{
    // GIVEN the program on one CPU, and the preview of the default colours as deuteranopia sees them, where the
    // link and the active link fail
    const OneCpu oneCpu;
    PreviewEditor e;
    e.seeAs("Deuteranopia (no green cones)");
    ColorSwatch* box = e.swatch("ALinkColor");
    const colour::ColorValue own = box->backColor();
    QPushButton* suggest = e.suggestButton("ActiveLinkRow");
    QPushButton* linkSuggest = e.suggestButton("LinkRow");
    const qsizetype threadsBefore = threadCount();
    struct
    {
        bool fired = false;
        colour::ColorValue swatch = 0;
        bool enabled = true;
        QString caption;
        QString name;
        bool otherEnabled = true;
        qsizetype threads = 0;
    } during;
    QTimer::singleShot(0, &e.main, [&] {
        during = {true,
                  box->backColor(),
                  suggest->isEnabled(),
                  suggest->text(),
                  accessibleName(suggest),
                  linkSuggest->isEnabled(),
                  threadCount()};
    });
    // WHEN the user presses Suggest on the active link's row
    QTest::mouseClick(suggest, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(box->backColor() != own, searchTimeout);
    // THEN the window's events went on while the search ran, on one thread beside the window's own, the row's
    // button saying that it searches and the other rows' buttons waiting
    QVERIFY(during.fired);
    QCOMPARE(during.swatch, own);
    QVERIFY(!during.enabled);
    QCOMPARE(during.caption, QStringLiteral("Searching..."));
    QCOMPARE(during.name, QStringLiteral("Searching for an active link color that passes."));
    QVERIFY(!during.otherEnabled);
    QCOMPARE(during.threads, threadsBefore + 1);
    // AND once the colour is in, the row passes and the other rows' buttons are as before
    QVERIFY(e.row(QStringLiteral("ActiveLinkRow")).contains(QStringLiteral("passes AA")));
    QVERIFY(!suggest->isVisibleTo(e.preview()));
    QVERIFY(linkSuggest->isEnabled());
    QCOMPARE(linkSuggest->text(), QStringLiteral("Suggest"));
    QCOMPARE(accessibleName(linkSuggest), QStringLiteral("Suggest a link color"));
    // The thread ends just after it has handed its colour over.
    QTRY_COMPARE(threadCount(), threadsBefore);
}

void tst_PagePreview::aChangeMeanwhileCancelsTheSearch_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("another swatch") << "another swatch";
    QTest::newRow("Default colors") << "Default colors";
    QTest::newRow("Seen as") << "Seen as";
}

void tst_PagePreview::aChangeMeanwhileCancelsTheSearch()
{
    QFETCH(QString, change);
    // GIVEN the preview as deuteranopia sees the page, with a text colour of the user's own
    PreviewEditor e;
    e.seeAs("Deuteranopia (no green cones)");
    e.setSliders(10, 20, 30);
    e.click(e.swatch("TextColor"), Qt::LeftButton);
    ColorSwatch* active = e.swatch("ALinkColor");
    const colour::ColorValue own = active->backColor();
    // WHEN the user presses Suggest on the active link's row and changes the page before the colour comes
    QTest::mouseClick(e.suggestButton("ActiveLinkRow"), Qt::LeftButton);
    QVERIFY(!e.suggestButton("ActiveLinkRow")->isEnabled());
    if (change == QStringLiteral("another swatch")) {
        e.setSliders(40, 50, 60);
        e.click(e.swatch("TextColor"), Qt::LeftButton);
    } else if (change == QStringLiteral("Default colors")) {
        QTest::mouseClick(e.find<QPushButton>("Default"), Qt::LeftButton);
    } else {
        e.seeAs("Protanopia (no red cones)");
    }
    // THEN the row no longer searches
    QVERIFY(e.suggestButton("ActiveLinkRow")->isEnabled());
    QCOMPARE(e.suggestButton("ActiveLinkRow")->text(), QStringLiteral("Suggest"));
    // AND its colour never comes: the link's row, searched after it, gets its colour, and the active link's swatch
    // stays as the user left it
    ColorSwatch* link = e.swatch("LinkColor");
    const colour::ColorValue linkOwn = link->backColor();
    QTest::mouseClick(e.suggestButton("LinkRow"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(link->backColor() != linkOwn, searchTimeout);
    QCOMPARE(active->backColor(), own);
}

void tst_PagePreview::hidingOrClosingDuringASearch()
{
    // GIVEN the program on one CPU and the preview as deuteranopia sees the page
    const OneCpu oneCpu;
    const qsizetype threadsBefore = threadCount();
    {
        PreviewEditor e;
        e.seeAs("Deuteranopia (no green cones)");
        ColorSwatch* active = e.swatch("ALinkColor");
        const colour::ColorValue own = active->backColor();
        // WHEN the user presses Suggest and hides the preview with Esc THEN the colour still comes to the swatch
        QTest::mouseClick(e.suggestButton("ActiveLinkRow"), Qt::LeftButton);
        Editor::awaitActive(e.preview(), "the Page Preview");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(e.preview()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(active->backColor() != own, searchTimeout);
        // WHEN the user presses Suggest again and closes the editor, which ends the program
        QTest::keyClick(&e.main, Qt::Key_F5);
        QTest::mouseClick(e.suggestButton("LinkRow"), Qt::LeftButton);
        QCOMPARE(threadCount(), threadsBefore + 1);
        e.main.close();
    }
    // THEN the windows went with the search's thread, stopped and waited for, and nothing of it comes after them
    // (the sanitizers watch the memory)
    QTRY_COMPARE(threadCount(), threadsBefore);
    QCoreApplication::processEvents();
}

QTEST_MAIN(tst_PagePreview)
#include "tst_PagePreview.moc"
