#include "page/PagePreview.h"

#include "colour/ReaderContrast.h"
#include "page/PageColorsModel.h"
#include "page/PageReadability.h"
#include "support/EditorFixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUndoStack>

#include <sched.h>

namespace {

// The Page Preview over page colours of its own, shown in front of an owner window as the editor shows it, and
// dated by a clock of its own.
struct Preview
{
    ProgramLook look;
    page::PageColorsModel colors;
    QUndoStack undo;
    QWidget owner;
    // The colour the editor holds, which a swatch of the preview stores.
    colour::ColorValue current = 0x808000;
    static QDateTime fixedMoment() { return QDateTime(QDate(2026, 12, 22), QTime(13, 4, 5)); }
    PagePreview* window = new PagePreview(
        colors, undo, [this] { return current; }, &fixedMoment, &owner);

    Preview()
    {
        owner.resize(400, 300);
        owner.show();
        window->showWindow();
        Editor::awaitActive(window, "the Page Preview");
    }
    template <typename T> T* inPreview(const QString& name)
    {
        auto* w = window->findChild<T*>(name);
        if (!w)
            qFatal("no control named %s in the Page Preview", qPrintable(name));
        return w;
    }
    QTextBrowser* page() { return inPreview<QTextBrowser>(QStringLiteral("PageView")); }
    QString row(const QString& name) { return inPreview<QLabel>(name)->text(); }
    colour::ColorValue color(page::PageRole role) const { return colors.color(role); }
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
    void escAndCtrlWHideIt_data();
    void escAndCtrlWHideIt();
    void followsAChangeOfThePageColorsAndWritesNothing();
    void datedWhenShownAgain();
    void drawsThePageAsTheChosenReaderSeesIt_data();
    void drawsThePageAsTheChosenReaderSeesIt();
    void rowsReadTheReadersColorsBeforeRounding();
    void heldLinkTakesTheActiveColor();
    void readsToAScreenReader();
    void suggestSetsAPassingColorOfTheRole_data();
    void suggestSetsAPassingColorOfTheRole();
    void suggestSearchesWhileTheWindowGoesOn();
    void aChangeMeanwhileCancelsTheSearch_data();
    void aChangeMeanwhileCancelsTheSearch();
    void hidingOrClosingDuringASearch();
    void theDarkSchemeHasSwatchesOfItsOwn();
    void theTargetAndTheReadersSayWhatSuggestAimsAt();
    void fixAllIsOneStepAndTellsWhatItCouldNotFix();
};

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
    Preview p;
    // WHEN the user presses the key THEN the preview hides and its owner stays
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!p.window->isVisible());
    QVERIFY(p.owner.isVisible());
}

void tst_PagePreview::followsAChangeOfThePageColorsAndWritesNothing()
{
    // GIVEN the preview with the default colours, and an empty working folder
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    QDir::setCurrent(working.path());
    Preview p;
    QCOMPARE(p.pageBackground(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(p.row(QStringLiteral("ActiveLinkRow")), QStringLiteral("Active link: 2.4:1, fails AA · APCA Lc 32"));
    QVERIFY(p.suggestButton("ActiveLinkRow")->isVisibleTo(p.window));
    // WHEN the background becomes white
    p.colors.setColor(page::PageRole::Background, 0xFFFFFF);
    // THEN the page is drawn on white and the rows read the contrast with white
    QCOMPARE(p.pageBackground(), QColor(Qt::white));
    QCOMPARE(p.row(QStringLiteral("ActiveLinkRow")),
             QStringLiteral("Active link: 4.5:1, passes AA, fails AAA · APCA Lc 68"));
    QCOMPARE(p.inPreview<QLabel>(QStringLiteral("ActiveLinkRow"))->accessibleName(),
             p.row(QStringLiteral("ActiveLinkRow")));
    QVERIFY(!p.suggestButton("ActiveLinkRow")->isVisibleTo(p.window));
    // WHEN the colours go back to their defaults THEN the page follows back
    p.colors.setDefaults();
    QCOMPARE(p.pageBackground(), QColor(0xC0, 0xC0, 0xC0));
    // AND no file was written in the working folder
    QVERIFY(QDir(working.path()).isEmpty());
    QDir::setCurrent(before);
}

void tst_PagePreview::datedWhenShownAgain()
{
    // GIVEN the preview hidden an hour after it was shown
    Preview p;
    QDateTime now(QDate(2026, 3, 14), QTime(9, 26, 53));
    auto* window = new PagePreview(
        p.colors, p.undo, [] { return colour::ColorValue(0); }, [&now] { return now; }, &p.owner);
    window->prepare();
    const QString madeAt = page::previewTimeText(now, QLocale::system());
    auto* view = window->findChild<QTextBrowser*>(QStringLiteral("PageView"));
    const int sizeMadeAt = view->document()->find(madeAt).charFormat().font().pointSize();
    now = now.addSecs(3600);
    // WHEN it is shown THEN the page is dated then, not when the window was made
    window->showWindow();
    const QString shownAt = page::previewTimeText(now, QLocale::system());
    QString text = view->toPlainText();
    QVERIFY2(text.contains(shownAt) && !text.contains(madeAt), qPrintable(text));
    // AND the date keeps its small print
    QCOMPARE(view->document()->find(shownAt).charFormat().font().pointSize(), sizeMadeAt);
    // AND shown again after a change of colours and a day, it is dated again
    window->hide();
    p.colors.setColor(page::PageRole::Text, 0x0000FF);
    now = now.addDays(1).addSecs(61);
    window->showWindow();
    text = view->toPlainText();
    QVERIFY2(text.contains(page::previewDateText(now, QLocale::system())) &&
                 text.contains(page::previewTimeText(now, QLocale::system())) && !text.contains(shownAt),
             qPrintable(text));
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
    Preview p;
    auto* seenAs = p.inPreview<QComboBox>(QStringLiteral("SeenAs"));
    // WHEN the user chooses the reader
    seenAs->setCurrentIndex(seenAs->findText(reader));
    QCOMPARE(seenAs->currentText(), reader);
    // THEN the links and rows are as that reader sees them, the text stays black, the background grey
    QCOMPARE(p.drawnColor(QStringLiteral("#")), visited);
    QCOMPARE(p.drawnColor(otherLink), link);
    QCOMPARE(p.drawnColor(QString()), QColor(Qt::black));
    QCOMPARE(p.pageBackground(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(p.row(QStringLiteral("LinkRow")), linkRow);
    QCOMPARE(p.row(QStringLiteral("ActiveLinkRow")), activeRow);
    QCOMPARE(p.suggestButton("LinkRow")->isVisibleTo(p.window), !linkRow.contains(QStringLiteral("passes AA")));
    // AND the page colours keep their own values
    QCOMPARE(p.color(page::PageRole::Link), colour::composeColor(0, 0, 238));
}

void tst_PagePreview::rowsReadTheReadersColorsBeforeRounding()
{
    // GIVEN the preview of a #0077DB link on white, which passes AA at 4.505:1
    Preview p;
    p.colors.setColor(page::PageRole::Background, 0xFFFFFF);
    p.colors.setColor(page::PageRole::Link, colour::composeColor(0, 0x77, 0xDB));
    // WHEN the user chooses achromatopsia
    p.seeAs("Achromatopsia (no color)");
    // THEN the page draws the link in its grey rounded to #777777, and the row reads the grey of the link's own
    // luminance, which passes as the colour does (the rounded grey would read 4.4:1; Lc by APCA-W3 worked out
    // apart from the program), with no Suggest
    QCOMPARE(p.drawnColor(otherLink), QColor(0x77, 0x77, 0x77));
    QCOMPARE(p.row(QStringLiteral("LinkRow")), QStringLiteral("Link: 4.5:1, passes AA, fails AAA · APCA Lc 71"));
    QVERIFY(!p.suggestButton("LinkRow")->isVisibleTo(p.window));
}

void tst_PagePreview::heldLinkTakesTheActiveColor()
{
    // GIVEN the preview with the default colours
    Preview p;
    const QPoint onLink = p.otherLinkPoint();
    QCOMPARE(p.page()->anchorAt(onLink), otherLink);
    // WHEN the user holds the left button on the second link THEN it is drawn in the active-link colour
    QTest::mousePress(p.page()->viewport(), Qt::LeftButton, {}, onLink);
    QCOMPARE(p.drawnColor(otherLink), QColor(238, 0, 0));
    QCOMPARE(p.drawnColor(QStringLiteral("#")), QColor(85, 26, 139));
    // WHEN the button comes up THEN it is a link again, and nothing was followed
    QTest::mouseRelease(p.page()->viewport(), Qt::LeftButton, {}, onLink);
    QCOMPARE(p.drawnColor(otherLink), QColor(0, 0, 238));
    QVERIFY(p.page()->source().isEmpty());
}

void tst_PagePreview::readsToAScreenReader()
{
    // GIVEN the preview of the default colours, where only the active link fails
    Preview p;
    QCOMPARE(accessibleName(p.window), QStringLiteral("Page Preview"));
    // The combo box is labelled by its caption, its buddy, as screen readers on this system read it.
    const auto labels = QAccessible::queryAccessibleInterface(p.inPreview<QComboBox>(QStringLiteral("SeenAs")))
                            ->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Seen as:"));
    // Each row is read as plain text, and is one: it keeps no text document of its own to lay out again on every
    // change of a colour.
    for (const char* row : {"TextRow", "LinkRow", "VisitedLinkRow", "ActiveLinkRow"}) {
        auto* label = p.inPreview<QLabel>(QString::fromLatin1(row));
        QCOMPARE(accessibleName(label), p.row(QString::fromLatin1(row)));
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::StaticText);
        QVERIFY(!label->findChild<QTextDocument*>());
    }
    QCOMPARE(accessibleName(p.suggestButton("ActiveLinkRow")), QStringLiteral("Suggest an active link color"));
    // WHEN the link fails too, as protanopia sees it THEN its button is there with its own name
    p.seeAs("Protanopia (no red cones)");
    QPushButton* linkSuggest = p.suggestButton("LinkRow");
    QVERIFY(linkSuggest->isVisibleTo(p.window));
    QCOMPARE(accessibleName(linkSuggest), QStringLiteral("Suggest a link color"));
}

void tst_PagePreview::suggestSetsAPassingColorOfTheRole_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("vision");
    QTest::newRow("active link") << "Normal vision"
                                 << "ActiveLinkRow" << int(page::PageRole::ActiveLink) << int(colour::Vision::Normal);
    QTest::newRow("link to protanopia") << "Protanopia (no red cones)"
                                        << "LinkRow" << int(page::PageRole::Link) << int(colour::Vision::Protanopia);
    QTest::newRow("active link to tritanopia")
        << "Tritanopia (no blue cones)"
        << "ActiveLinkRow" << int(page::PageRole::ActiveLink) << int(colour::Vision::Tritanopia);
}

void tst_PagePreview::suggestSetsAPassingColorOfTheRole()
{
    QFETCH(QString, reader);
    QFETCH(QString, row);
    QFETCH(int, role);
    QFETCH(int, vision);
    // GIVEN the preview for the reader
    Preview p;
    p.seeAs(qPrintable(reader));
    const auto failing = page::PageRole(role);
    const page::PageColors before = p.colors.colors();
    QPushButton* suggest = p.suggestButton(qPrintable(row));
    QVERIFY(suggest->isVisibleTo(p.window));
    // WHEN the user presses Suggest on the failing row
    QTest::mouseClick(suggest, Qt::LeftButton);
    // THEN the role comes to hold another colour that passes AA as the reader sees it, and the row says so
    QTRY_VERIFY_WITH_TIMEOUT(p.color(failing) != before[failing], searchTimeout);
    const colour::Requirement aa = colour::targetRequirement(
        colour::Target::WcagAA, colour::paddedHexComponents(p.color(page::PageRole::Background)));
    QVERIFY(aa.reachedBy(colour::paddedHexComponents(p.color(failing)), colour::Vision(vision)));
    QVERIFY(p.row(row).contains(QStringLiteral("passes AA")));
    QVERIFY(!suggest->isVisibleTo(p.window));
    // AND no other page colour moved
    page::PageColors others = p.colors.colors();
    others[failing] = before[failing];
    QCOMPARE(others, before);
}

void tst_PagePreview::suggestSearchesWhileTheWindowGoesOn()
{
    // GIVEN the program on one CPU, and the preview of the default colours as deuteranopia sees them, where the
    // link and the active link fail
    const OneCpu oneCpu;
    Preview p;
    p.seeAs("Deuteranopia (no green cones)");
    const colour::ColorValue own = p.color(page::PageRole::ActiveLink);
    QPushButton* suggest = p.suggestButton("ActiveLinkRow");
    QPushButton* linkSuggest = p.suggestButton("LinkRow");
    const qsizetype threadsBefore = threadCount();
    struct
    {
        bool fired = false;
        colour::ColorValue color = 0;
        bool enabled = true;
        QString caption;
        QString name;
        bool otherEnabled = true;
        qsizetype threads = 0;
    } during;
    QTimer::singleShot(0, p.window, [&] {
        during = {true,
                  p.color(page::PageRole::ActiveLink),
                  suggest->isEnabled(),
                  suggest->text(),
                  accessibleName(suggest),
                  linkSuggest->isEnabled(),
                  threadCount()};
    });
    // WHEN the user presses Suggest on the active link's row
    QTest::mouseClick(suggest, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(p.color(page::PageRole::ActiveLink) != own, searchTimeout);
    // THEN the window's events went on while the search ran, on one thread beside the window's own, the row's
    // button saying that it searches and the other rows' buttons waiting
    QVERIFY(during.fired);
    QCOMPARE(during.color, own);
    QVERIFY(!during.enabled);
    QCOMPARE(during.caption, QStringLiteral("Searching..."));
    QCOMPARE(during.name, QStringLiteral("Searching for an active link color that passes."));
    QVERIFY(!during.otherEnabled);
    QCOMPARE(during.threads, threadsBefore + 1);
    // AND once the colour is in, the row passes and the other rows' buttons are as before
    QVERIFY(p.row(QStringLiteral("ActiveLinkRow")).contains(QStringLiteral("passes AA")));
    QVERIFY(!suggest->isVisibleTo(p.window));
    QVERIFY(linkSuggest->isEnabled());
    QCOMPARE(linkSuggest->text(), QStringLiteral("Suggest"));
    QCOMPARE(accessibleName(linkSuggest), QStringLiteral("Suggest a link color"));
    // The thread ends just after it has handed its colour over.
    QTRY_COMPARE(threadCount(), threadsBefore);
}

void tst_PagePreview::aChangeMeanwhileCancelsTheSearch_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("another page color") << "another page color";
    QTest::newRow("Default colors") << "Default colors";
    QTest::newRow("Seen as") << "Seen as";
}

void tst_PagePreview::aChangeMeanwhileCancelsTheSearch()
{
    QFETCH(QString, change);
    // GIVEN the preview as deuteranopia sees the page, with a text colour of the user's own
    Preview p;
    p.seeAs("Deuteranopia (no green cones)");
    p.colors.setColor(page::PageRole::Text, colour::composeColor(10, 20, 30));
    const colour::ColorValue own = p.color(page::PageRole::ActiveLink);
    // WHEN the user presses Suggest on the active link's row and changes the page before the colour comes
    QTest::mouseClick(p.suggestButton("ActiveLinkRow"), Qt::LeftButton);
    QVERIFY(!p.suggestButton("ActiveLinkRow")->isEnabled());
    if (change == QStringLiteral("another page color"))
        p.colors.setColor(page::PageRole::Text, colour::composeColor(40, 50, 60));
    else if (change == QStringLiteral("Default colors"))
        p.colors.setDefaults();
    else
        p.seeAs("Protanopia (no red cones)");
    // THEN the row no longer searches
    QVERIFY(p.suggestButton("ActiveLinkRow")->isEnabled());
    QCOMPARE(p.suggestButton("ActiveLinkRow")->text(), QStringLiteral("Suggest"));
    // AND its colour never comes: the link's row, searched after it, gets its colour, and the active link stays
    // as the user left it
    const colour::ColorValue linkOwn = p.color(page::PageRole::Link);
    QTest::mouseClick(p.suggestButton("LinkRow"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(p.color(page::PageRole::Link) != linkOwn, searchTimeout);
    QCOMPARE(p.color(page::PageRole::ActiveLink), own);
}

void tst_PagePreview::hidingOrClosingDuringASearch()
{
    // GIVEN the program on one CPU and the preview as deuteranopia sees the page
    const OneCpu oneCpu;
    const qsizetype threadsBefore = threadCount();
    {
        Preview p;
        p.seeAs("Deuteranopia (no green cones)");
        const colour::ColorValue own = p.color(page::PageRole::ActiveLink);
        // WHEN the user presses Suggest and hides the preview with Esc THEN the colour still comes
        QTest::mouseClick(p.suggestButton("ActiveLinkRow"), Qt::LeftButton);
        Editor::awaitActive(p.window, "the Page Preview");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(p.window->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(p.color(page::PageRole::ActiveLink) != own, searchTimeout);
        // WHEN the user shows it, presses Suggest again and closes its owner, which ends the program
        p.window->showWindow();
        QTest::mouseClick(p.suggestButton("LinkRow"), Qt::LeftButton);
        QCOMPARE(threadCount(), threadsBefore + 1);
        p.owner.close();
    }
    // THEN the window went with the search's thread, stopped and waited for, and nothing of it comes after it (the
    // sanitizers watch the memory)
    QTRY_COMPARE(threadCount(), threadsBefore);
    QCoreApplication::processEvents();
}

void tst_PagePreview::theDarkSchemeHasSwatchesOfItsOwn()
{
    // GIVEN the preview, switched to the dark scheme
    Preview p;
    QSignalSpy taken(p.window, &PagePreview::colorTaken);
    auto* scheme = p.inPreview<QComboBox>(QStringLiteral("Scheme"));
    scheme->setCurrentIndex(scheme->findText(QStringLiteral("Dark")));
    // THEN the page and its swatches show the dark defaults, a browser's for a dark page
    QCOMPARE(p.page()->palette().color(QPalette::Base), QColor(0x12, 0x12, 0x12));
    QCOMPARE(p.drawnColor(QString::fromLatin1(page::sampleLinkAddress)), QColor(0x9E, 0x9E, 0xFF));
    auto* link = p.inPreview<ColorSwatch>(QStringLiteral("PreviewLinkColor"));
    QCOMPARE(link->backColor(), colour::composeColor(0x9E, 0x9E, 0xFF));
    // WHEN the user stores the current colour in its link swatch, and takes the text swatch's colour back
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(p.inPreview<ColorSwatch>(QStringLiteral("PreviewTextColor")), Qt::RightButton, {}, QPoint(5, 5));
    // THEN the dark link took it as one undo step, the light scheme kept its own, and the editor is given white
    QCOMPARE(p.colors.color(page::PageRole::Link, page::Scheme::Dark), p.current);
    QCOMPARE(p.colors.color(page::PageRole::Link), page::defaultPageColors[page::PageRole::Link]);
    QCOMPARE(p.undo.count(), 1);
    QCOMPARE(taken.size(), 1);
    QCOMPARE(taken.first().first().value<colour::Components>(), (colour::Components{255, 255, 255}));
    // AND its Default colors restores the dark scheme alone
    p.colors.setColor(page::PageRole::Text, 0x010101);
    p.inPreview<QPushButton>(QStringLiteral("PreviewDefault"))->click();
    QCOMPARE(p.colors.colors(page::Scheme::Dark), page::defaultDarkPageColors);
    QCOMPARE(p.colors.color(page::PageRole::Text), colour::ColorValue(0x010101));
    // AND the undo stack takes it back
    p.undo.undo();
    QCOMPARE(p.colors.color(page::PageRole::Link, page::Scheme::Dark), p.current);
}

void tst_PagePreview::theTargetAndTheReadersSayWhatSuggestAimsAt()
{
    // GIVEN the preview at the default colours, aiming at AAA for all readers
    Preview p;
    auto* target = p.inPreview<QComboBox>(QStringLiteral("Target"));
    target->setCurrentIndex(target->findText(QStringLiteral("AAA, 7:1")));
    auto* forReaders = p.inPreview<QComboBox>(QStringLiteral("For"));
    forReaders->setCurrentIndex(forReaders->findText(QStringLiteral("All readers")));
    // THEN every row below 7:1 has a Suggest button, the text (11.5:1 for everyone) none
    QVERIFY(!p.suggestButton("TextRow")->isVisibleTo(p.window));
    for (const char* row : {"LinkRow", "VisitedLinkRow", "ActiveLinkRow"})
        QVERIFY2(p.suggestButton(row)->isVisibleTo(p.window), row);
    // WHEN the user presses the visited link's
    QTest::mouseClick(p.suggestButton("VisitedLinkRow"), Qt::LeftButton);
    // THEN it reaches 7:1 on the background for each of the readers, and its button goes
    QTRY_VERIFY_WITH_TIMEOUT(
        p.color(page::PageRole::VisitedLink) != page::defaultPageColors[page::PageRole::VisitedLink], searchTimeout);
    const colour::Requirement aaa = colour::targetRequirement(
        colour::Target::WcagAAA, colour::paddedHexComponents(p.color(page::PageRole::Background)));
    QVERIFY(page::reachesAll(colour::paddedHexComponents(p.color(page::PageRole::VisitedLink)), {&aaa, 1},
                             colour::allReaders()));
    QVERIFY(!p.suggestButton("VisitedLinkRow")->isVisibleTo(p.window));
}

void tst_PagePreview::fixAllIsOneStepAndTellsWhatItCouldNotFix()
{
    // GIVEN the default colours: the active link fails AA; the links pass it, but no colour that passes AA on the
    // light grey stands 3:1 from the black text
    Preview p;
    const page::PageColors before = p.colors.colors();
    auto* fixAll = p.inPreview<QPushButton>(QStringLiteral("FixAll"));
    QVERIFY(fixAll->isEnabled());
    // WHEN the user presses Fix All
    QTest::mouseClick(fixAll, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(p.undo.count() == 1, searchTimeout);
    // THEN only the active link moved, to pass, and the links' rows say why they stayed
    const page::PageColors after = p.colors.colors();
    for (page::PageRole role :
         {page::PageRole::Background, page::PageRole::Text, page::PageRole::Link, page::PageRole::VisitedLink})
        QCOMPARE(after[role], before[role]);
    QVERIFY(p.row(QStringLiteral("ActiveLinkRow")).contains(QStringLiteral("passes AA")));
    for (const char* row : {"LinkRow", "VisitedLinkRow"})
        QVERIFY2(p.row(QString::fromLatin1(row)).contains(QStringLiteral("Fix All found no color")), row);
    QVERIFY(!p.row(QStringLiteral("ActiveLinkRow")).contains(QStringLiteral("Fix All found no color")));
    // AND one undo takes the whole of it back, and the note with it
    QCOMPARE(p.undo.undoText(), QStringLiteral("Fix All"));
    p.undo.undo();
    QCOMPARE(p.colors.colors(), before);
    QVERIFY(!p.row(QStringLiteral("LinkRow")).contains(QStringLiteral("Fix All found no color")));
}

QTEST_MAIN(tst_PagePreview)
#include "tst_PagePreview.moc"
