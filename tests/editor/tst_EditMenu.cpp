#include "editor/Main.h"

#include "colorlist/ListForm.h"
#include "page/PageColorsModel.h"
#include "support/EditorFixture.h"
#include "support/TestFiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTest>

using Kind = FakeDialogs::Kind;

namespace {

// A list of that many entries, "Color 1" onwards.
QByteArray listOf(int entries)
{
    QByteArray bytes;
    for (int i = 1; i <= entries; ++i)
        bytes +=
            "\"Color " + QByteArray::number(i) + "\",\"" + QByteArray::number(0x100000 + i, 16).toUpper() + "\"\r\n";
    return bytes;
}

QMenu* menu(Editor& e, const char* name)
{
    return e.main.menuBar()->findChild<QMenu*>(QString::fromLatin1(name));
}

QStringList captions(QMenu* m)
{
    emit m->aboutToShow();
    QStringList texts;
    for (const QAction* a : m->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

QString status(Editor& e)
{
    return e.main.findChild<QStatusBar*>(QStringLiteral("StatusBar"))->currentMessage();
}

} // namespace

class tst_EditMenu : public QObject
{
    Q_OBJECT
private slots:
    void editAndViewHoldTheSharedCommandsWithTheirKeys();
    void importWorksOnAMissingListAndShowsTheFirstColorImported_data();
    void importWorksOnAMissingListAndShowsTheFirstColorImported();
    void exportSaysWhatItWroteWhenNothingWasLeftOut();
    void recentColorsAreThoseBroughtInFromOutside();
    void recentColorsOutlastARestart();
    void aPageThemeGoesOutAndComesBackAsOneStep();
};

void tst_EditMenu::editAndViewHoldTheSharedCommandsWithTheirKeys()
{
    Editor e;
    // The menu bar keeps File first and Colors and Help last.
    QStringList bar;
    for (const QAction* a : e.main.menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar, (QStringList{"&File", "&Edit", "&View", "&Colors", "&Help"}));
    QCOMPARE(captions(menu(e, "MEdit")),
             (QStringList{"&Undo", "&Redo", "-", "&Copy", "Copy &As", "&Paste", "Pick from &Screen", "-",
                          "&Import Colors...", "&Export List...", "Import Page &Theme...", "Export Page T&heme...",
                          "Rece&nt Colors"}));
    QCOMPARE(captions(menu(e, "MView")), QStringList{"Page Pre&view"});
    // The colour box's menu and the Edit menu run one action each: there is one of each name.
    for (const char* name : {"ColorBoxCopy", "ColorBoxPaste", "ColorBoxPick", "MPagePreview"})
        QCOMPARE(e.main.findChildren<QAction*>(QString::fromLatin1(name)).size(), 1);
    QVERIFY(menu(e, "MEdit")->actions().contains(e.action("ColorBoxCopy")));
    // Each entry a key runs shows its key.
    QCOMPARE(e.action("MUndo")->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    QCOMPARE(e.action("MRedo")->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                                                  QKeySequence(QStringLiteral("Ctrl+Y"))}));
    QCOMPARE(e.action("ColorBoxPick")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    QCOMPARE(e.action("MPagePreview")->shortcut(), QKeySequence(QStringLiteral("F5")));
    // With nothing done and no list, Undo, Redo and Export wait; Import does not.
    QVERIFY(!e.action("MUndo")->isEnabled());
    QVERIFY(!e.action("MRedo")->isEnabled());
    QVERIFY(!e.action("MExport")->isEnabled());
    QVERIFY(e.action("MImport")->isEnabled());
}

void tst_EditMenu::importWorksOnAMissingListAndShowsTheFirstColorImported_data()
{
    QTest::addColumn<QByteArray>("colorsFile");
    QTest::addColumn<int>("firstImported");
    QTest::newRow("no list") << QByteArray() << 0;
    QTest::newRow("the empty-list marker") << QByteArray("\"(Empty)\"\r\n") << 0;
    QTest::newRow("a list longer than the window shows") << listOf(40) << 40;
}

void tst_EditMenu::importWorksOnAMissingListAndShowsTheFirstColorImported()
{
    QFETCH(QByteArray, colorsFile);
    QFETCH(int, firstImported);
    // GIVEN the editor on the list, and a palette of two colours
    Editor e(colorsFile);
    e.showMain();
    QTemporaryDir palettes;
    const QString palette = palettes.filePath(QStringLiteral("two.gpl"));
    writeFileBytes(palette, "GIMP Palette\n255 0 0 Red\n0 0 255 Blue\n");
    // WHEN the user imports it from the Edit menu
    e.dialogs.answerFile(Kind::OpenFile, palette);
    e.action("MImport")->trigger();
    QVERIFY(e.dialogs.allAnswered());
    // THEN the list window shows the first colour imported, selected and in view
    ListForm* form = e.main.listForm();
    QVERIFY(QTest::qWaitFor([form] { return form->isActiveWindow(); }));
    auto* list = form->findChild<ListBox*>(QStringLiteral("VisibleColorList"));
    QCOMPARE(form->currentEntry(), firstImported);
    QCOMPARE(list->currentRow(), firstImported);
    QCOMPARE(list->text(firstImported), QStringLiteral("Red"));
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
    // AND the list can be exported now
    QVERIFY(e.action("MExport")->isEnabled());
}

void tst_EditMenu::exportSaysWhatItWroteWhenNothingWasLeftOut()
{
    QTemporaryDir out;
    {
        // GIVEN a list of two WHEN it is exported from the Edit menu THEN the status bar says what was written
        Editor e(listOf(2));
        e.dialogs.answerSaveWithFilter(out.filePath(QStringLiteral("two.css")), 1);
        e.action("MExport")->trigger();
        QVERIFY(e.dialogs.allAnswered());
        QCOMPARE(status(e), QStringLiteral("Exported 2 colors to two.css."));
    }
    {
        // GIVEN a list with an entry whose value is not six hex digits WHEN it is exported THEN the message
        // tells what was left out, and the status bar is left as it was
        Editor e(listOf(2) + "\"Odd\",\"12\"\r\n");
        e.dialogs.answerSaveWithFilter(out.filePath(QStringLiteral("odd.css")), 1);
        e.dialogs.expectInformation();
        e.action("MExport")->trigger();
        QVERIFY(e.dialogs.allAnswered());
        QVERIFY(e.dialogs.questions().last().text.contains(QStringLiteral("left out")));
        QCOMPARE(status(e), QString());
    }
}

void tst_EditMenu::recentColorsAreThoseBroughtInFromOutside()
{
    // GIVEN the editor on a list of two
    Editor e(listOf(2));
    QVERIFY(!menu(e, "MRecentColors")->isEnabled());
    // WHEN colours come in by a paste, Select Color, a saved colour and Select Color cancelled, and one is taken
    // back from a swatch
    QGuiApplication::clipboard()->setText(QStringLiteral("#2E8B57"));
    e.action("ColorBoxPaste")->trigger();
    e.dialogs.answerColor(colour::composeColor(0x12, 0x34, 0x56));
    e.action("MChoose")->trigger();
    emit e.colorsMenu()->aboutToShow();
    e.action("MColor2")->trigger();
    e.dialogs.answerColor(std::nullopt);
    e.action("MChoose")->trigger();
    e.click(e.swatch("BGColor"), Qt::RightButton);
    // THEN the recent colours are those from outside, newest first, each with its colour
    QVERIFY(menu(e, "MRecentColors")->isEnabled());
    QCOMPARE(captions(menu(e, "MRecentColors")), (QStringList{"&1 #100002", "&2 #123456", "&3 #2E8B57"}));
    const QImage swatch = e.action("MRecent2")->icon().pixmap(16, 16).toImage();
    QCOMPARE(swatch.pixelColor(8, 8), QColor(0x12, 0x34, 0x56));
    // AND choosing one brings it in, as one step, and leaves the order as it is
    e.action("MRecent3")->trigger();
    QCOMPARE(e.sliders(), (QList<int>{0x2E, 0x8B, 0x57}));
    QCOMPARE(e.action("MUndo")->text(), QStringLiteral("&Undo Recent Color"));
    QCOMPARE(captions(menu(e, "MRecentColors")), (QStringList{"&1 #100002", "&2 #123456", "&3 #2E8B57"}));
}

void tst_EditMenu::recentColorsOutlastARestart()
{
    QTemporaryDir state;
    const QString file = state.filePath(QStringLiteral("huebench/recent-colors"));
    {
        Editor e(QByteArray(), file);
        QGuiApplication::clipboard()->setText(QStringLiteral("#2E8B57"));
        e.action("ColorBoxPaste")->trigger();
    }
    Editor again(QByteArray(), file);
    QVERIFY(menu(again, "MRecentColors")->isEnabled());
    QCOMPARE(captions(menu(again, "MRecentColors")), QStringList{"&1 #2E8B57"});
}

void tst_EditMenu::aPageThemeGoesOutAndComesBackAsOneStep()
{
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("theme.tokens.json"));
    page::PageTheme exported;
    {
        // GIVEN an editor whose dark scheme has a background of its own
        Editor e;
        auto* colors = e.main.findChild<page::PageColorsModel*>();
        colors->setColor(page::PageRole::Background, 0x203040, page::Scheme::Dark);
        exported = colors->theme();
        // WHEN the user exports the page theme from the Edit menu as Design Tokens
        e.dialogs.answerSaveWithFilter(file, 1);
        e.action("MExportTheme")->trigger();
        QVERIFY(e.dialogs.allAnswered());
        QCOMPARE(status(e), QStringLiteral("Exported the page theme to theme.tokens.json."));
    }
    // AND another editor imports it
    Editor e;
    auto* colors = e.main.findChild<page::PageColorsModel*>();
    e.dialogs.answerFile(Kind::OpenFile, file);
    e.action("MImportTheme")->trigger();
    QVERIFY(e.dialogs.allAnswered());
    // THEN both schemes are the ones exported, and one undo takes the import back
    QCOMPARE(colors->theme(), exported);
    QCOMPARE(e.action("MUndo")->text(), QStringLiteral("&Undo Import Page Theme"));
    e.action("MUndo")->trigger();
    QCOMPARE(colors->theme(), page::PageTheme());
}

QTEST_MAIN(tst_EditMenu)
#include "tst_EditMenu.moc"
