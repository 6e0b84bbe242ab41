#include "colorlist/ColorListCommands.h"
#include "colorlist/ColorListFile.h"
#include "colorlist/ListForm.h"

#include "platform/drawing/ProgramIcon.h"
#include "platform/widgets/ListBox.h"
#include "support/EditorFixture.h"
#include "support/FileSizeLimit.h"
#include "support/Watchdog.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

using Kind = FakeDialogs::Kind;

namespace {

const QByteArray twoEntries = "\"Sea green\",\"2E8B57\"\r\n\"Brick\",\"B22222\"\r\n";
const QByteArray marker = "\"(Empty)\"\r\n";

// The program with its colour list, and what the user sees of it.
struct Colors : Editor
{
    using Editor::Editor;

    // The user opens the Colors menu.
    void openMenu() { emit colorsMenu()->aboutToShow(); }
    QAction* menuItem(int k)
    {
        openMenu();
        return action(qPrintable(QStringLiteral("MColor%1").arg(k)));
    }
    QAction* listButton() { return find<QToolBar>("Toolbar1")->actions().at(8); }
    ListForm* form() { return main.listForm(); }
    ListBox* list(const char* name) { return form()->findChild<ListBox*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return form()->findChild<QPushButton*>(QString::fromLatin1(name)); }
    ColorSwatch* preview() { return form()->findChild<ColorSwatch*>(QStringLiteral("ItemColor")); }
    // Add Current Color with the answer typed; refused: a message follows the prompt.
    void add(const QString& answer, bool refused = false)
    {
        dialogs.answerText(answer);
        if (refused)
            dialogs.expectError();
        action("MAdd")->trigger();
    }
    // Modify List, with the window activated as the user sees it.
    void openList()
    {
        showMain();
        action("MModifyList")->trigger();
        awaitActive(form(), "the colour list window");
    }
    // The names of the Colors menu's entries after its separator, in order, hidden ones too.
    QStringList sectionNames()
    {
        const QList<QAction*> actions = colorsMenu()->actions();
        QStringList names;
        for (auto a = std::find(actions.cbegin(), actions.cend(), action("MLine3")) + 1; a != actions.cend(); ++a)
            names << (*a)->objectName();
        return names;
    }
    // The placeholder, then one item a saved colour.
    static QStringList sectionFor(qsizetype entries)
    {
        QStringList names;
        for (qsizetype k = 0; k <= entries; ++k)
            names << QStringLiteral("MColor%1").arg(k);
        return names;
    }
    // Delete in the list window, answered Yes, of the entry in the row.
    void deleteRow(int row)
    {
        list("VisibleColorList")->setCurrentRow(row);
        dialogs.answerYesNo(true);
        QTest::mouseClick(button("DeleteBtn"), Qt::LeftButton);
    }
    void renameRow(int row, const QString& name)
    {
        list("VisibleColorList")->setCurrentRow(row);
        dialogs.answerText(name);
        QTest::mouseClick(button("RenameBtn"), Qt::LeftButton);
    }
    // The menu, the list window and the file tell the same story.
    void checkAgreement()
    {
        const colorlist::ColorList entries = colorlist::loadedEntries(colorlist::parseColorList(colorsFile()));
        QStringList names;
        for (const auto& e : entries)
            names << e.name;
        QCOMPARE(listRows("VisibleColorList"), names);
        QCOMPARE(saved().entries(), entries);
        QCOMPARE(menuItems(), names);
        QCOMPARE(sectionNames(), sectionFor(names.size()));
        QCOMPARE(action("MColor0")->isVisible(), names.isEmpty());
        QCOMPARE(action("MModifyList")->isEnabled(), !names.isEmpty());
        QCOMPARE(listButton()->isEnabled(), !names.isEmpty());
    }
};

} // namespace

class tst_ColorListWindows : public QObject
{
    Q_OBJECT
private slots:
    void noFileStartsEmptyAndTheFirstAddCreatesIt();
    void addAsksWithTheCurrentFieldsAndStoresTheHexFieldAsItStands();
    void cancelOrEmptyAnswerLeavesEverything_data();
    void cancelOrEmptyAnswerLeavesEverything();
    void reservedNameAndQuotes_data();
    void reservedNameAndQuotes();
    void addOnAMarkerFileKeepsTheMarkerAndRenameDropsIt();
    void duplicateNamesKeepTheirOwnItems();
    void chosenColorIsTakenExactlyWithLockAndSafetyOn();
    void storedFFIsBlueFromTheMenuAndWhiteInThePreview();
    void ampersandMarksAnAccessKey();
    void changedColorIsWhatItsMenuItemBrings();
    void deletingTheLastEntryLeavesThePlaceholderNowAndAtTheNextStart();
    void listHidesWhenTheEditorBecomesActive();
    void failedSaveIsToldAndTheListShowsTheFile_data();
    void failedSaveIsToldAndTheListShowsTheFile();
    void menuFollowsTheListThroughItsChanges_data();
    void menuFollowsTheListThroughItsChanges();
    void longListChangedWhileItsItemsAreMade();
    void openedMenuShowsTheSavedColors();
    void fullListLoadsIntoOneScrollingMenu();
    void overFullListIsShownInPartAndNeverRewritten();
};

void tst_ColorListWindows::noFileStartsEmptyAndTheFirstAddCreatesIt()
{
    Colors c;
    QVERIFY(c.action("MColor0")->isVisible());
    QVERIFY(!c.action("MColor0")->isEnabled());
    QVERIFY(!c.action("MModifyList")->isEnabled());
    QVERIFY(!c.listButton()->isEnabled());
    QVERIFY(c.form() && !c.form()->isVisible());

    c.setSliders(0xB2, 0x22, 0x22);
    c.add(QStringLiteral("Brick"));
    QCOMPARE(c.colorsFile(), QByteArray("\"Brick\",\"B22222\"\r\n"));
    c.checkAgreement();
    QVERIFY(c.menuItem(1)->isEnabled());
    QCOMPARE(c.listButton()->icon().pixmap(16).toImage(),
             toolbarPicture(ToolbarPicture::PaletteToSmallPalette).pixmap(16).toImage());
}

void tst_ColorListWindows::addAsksWithTheCurrentFieldsAndStoresTheHexFieldAsItStands()
{
    Colors c(twoEntries);
    c.setSliders(255, 128, 0);
    c.hex()->setText(QStringLiteral("FF"));
    c.add(QStringLiteral("  "));
    const FakeDialogs::Question q = c.dialogs.questions().last();
    QCOMPARE(q.kind, Kind::Text);
    QCOMPARE(q.title, QStringLiteral("Add Current Color"));
    QCOMPARE(q.text, QStringLiteral("Enter a name for this color to be saved in the color list.\nRed: 255, Green: 128, "
                                    "Blue: 0"));
    QCOMPARE(q.initialText, QString());
    QCOMPARE(c.colorsFile(), twoEntries + "\"  \",\"FF\"\r\n");
    c.checkAgreement();
}

void tst_ColorListWindows::cancelOrEmptyAnswerLeavesEverything_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("two entries") << twoEntries;
    QTest::newRow("marker") << marker;
}

void tst_ColorListWindows::cancelOrEmptyAnswerLeavesEverything()
{
    QFETCH(QByteArray, file);
    Colors c(file);
    const QStringList before = c.menuItems();
    c.add(QString());
    QCOMPARE(c.colorsFile(), file);
    QCOMPARE(QFile::exists(c.folder.filePath(QStringLiteral("colors.dat"))), !file.isNull());
    QCOMPARE(c.menuItems(), before);
}

void tst_ColorListWindows::reservedNameAndQuotes_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QByteArray>("added"); // empty: refused with a message
    QTest::newRow("(Empty) becomes Empty") << "(Empty)"
                                           << "000000" << QByteArray("\"Empty\",\"000000\"\r\n");
    QTest::newRow("(empty) kept") << "(empty)"
                                  << "000000" << QByteArray("\"(empty)\",\"000000\"\r\n");
    QTest::newRow("commas and blanks kept") << " a, b "
                                            << "0A0B0C" << QByteArray("\" a, b \",\"0A0B0C\"\r\n");
    QTest::newRow("quote in the name") << "say \"hi\""
                                       << "000000" << QByteArray();
    QTest::newRow("quote in the hex field") << "fine"
                                            << "ab\"c" << QByteArray();
}

void tst_ColorListWindows::reservedNameAndQuotes()
{
    QFETCH(QString, answer);
    QFETCH(QString, hex);
    QFETCH(QByteArray, added);
    Colors c(twoEntries);
    c.hex()->setText(hex);
    c.add(answer, added.isEmpty());
    QVERIFY(c.dialogs.allAnswered());
    QCOMPARE(c.colorsFile(), twoEntries + added);
    c.checkAgreement();
}

void tst_ColorListWindows::addOnAMarkerFileKeepsTheMarkerAndRenameDropsIt()
{
    // GIVEN a list emptied to the marker
    Colors c(marker);
    QVERIFY(c.menuItems().isEmpty());
    // WHEN a colour is added
    c.add(QStringLiteral("New"));
    // THEN the marker stays in the file, with an empty value, and only the new entry shows
    QCOMPARE(c.colorsFile(), QByteArray("\"(Empty)\",\"\"\r\n\"New\",\"000000\"\r\n"));
    c.checkAgreement();
    // WHEN the entry is renamed to its own name THEN the file is written without the marker
    c.openList();
    c.dialogs.answerText(QStringLiteral("New"));
    QTest::mouseClick(c.button("RenameBtn"), Qt::LeftButton);
    QCOMPARE(c.colorsFile(), QByteArray("\"New\",\"000000\"\r\n"));
    c.checkAgreement();
}

void tst_ColorListWindows::duplicateNamesKeepTheirOwnItems()
{
    Colors c;
    c.setSliders(1, 2, 3);
    c.add(QStringLiteral("Twin"));
    c.setSliders(4, 5, 6);
    c.add(QStringLiteral("Twin"));
    QCOMPARE(c.menuItems(), (QStringList{"Twin", "Twin"}));
    c.menuItem(1)->trigger();
    QCOMPARE(c.sliders(), (QList<int>{1, 2, 3}));
    c.menuItem(2)->trigger();
    QCOMPARE(c.sliders(), (QList<int>{4, 5, 6}));
}

void tst_ColorListWindows::chosenColorIsTakenExactlyWithLockAndSafetyOn()
{
    Colors c(twoEntries);
    c.independent()->setChecked(false);
    c.safety()->setChecked(true);
    c.menuItem(1)->trigger();
    QCOMPARE(c.sliders(), (QList<int>{0x2E, 0x8B, 0x57}));
    QVERIFY(c.independent()->isChecked());
    QVERIFY(!c.safety()->isChecked());
    // The display shows sea green: red 46, green 139, blue 87, its value holding red in the low byte.
    QCOMPARE(c.fields(), (QStringList{"46", "139", "87", "2E8B57"}));
    QCOMPARE(c.colorBox()->backColor(), colour::ColorValue(0x578B2E));
    QVERIFY(!c.mixer().isLinkingSliders());
}

void tst_ColorListWindows::storedFFIsBlueFromTheMenuAndWhiteInThePreview()
{
    Colors c("\"Odd\",\"FF\"\r\n\"Empty value\",\"\"\r\n");
    c.menuItem(1)->trigger();
    QCOMPARE(c.sliders(), (QList<int>{0, 0, 255}));
    c.menuItem(2)->trigger();
    QCOMPARE(c.sliders(), (QList<int>{0, 0, 0}));
    c.openList();
    QCOMPARE(c.preview()->backColor(), colour::ColorValue(0xFFFFFF));
}

void tst_ColorListWindows::ampersandMarksAnAccessKey()
{
    Colors c("\"R&D\",\"102030\"\r\n");
    QCOMPARE(c.menuItem(1)->text(), QStringLiteral("R&D"));
    QCOMPARE(c.listRows("VisibleColorList"), QStringList{"R&D"});
}

void tst_ColorListWindows::changedColorIsWhatItsMenuItemBrings()
{
    // GIVEN the second of two entries current in the list window
    Colors c(twoEntries);
    c.openList();
    c.list("VisibleColorList")->setCurrentRow(1);
    // WHEN Change is answered with red 1, green 2, blue 3
    c.dialogs.answerColor(colour::ColorValue(0x030201));
    QTest::mouseClick(c.button("ChangeColor"), Qt::LeftButton);
    // THEN the menu follows the file, and the entry's item brings the new colour
    c.checkAgreement();
    c.menuItem(2)->trigger();
    QCOMPARE(c.sliders(), (QList<int>{1, 2, 3}));
}

void tst_ColorListWindows::deletingTheLastEntryLeavesThePlaceholderNowAndAtTheNextStart()
{
    // GIVEN one saved colour WHEN it is deleted in the list window
    Colors c("\"Only\",\"123456\"\r\n");
    c.openList();
    c.deleteRow(0);
    // THEN the file holds the empty-list marker and the menu its disabled placeholder alone
    QCOMPARE(c.colorsFile(), marker);
    c.checkAgreement();
    QVERIFY(!c.action("MColor0")->isEnabled());
    // AND the next start shows the empty list
    WindowRegistry registry;
    FakeDialogs dialogs;
    Main again({dialogs, registry, ProgramFolder(c.folder.path())});
    QVERIFY(again.findChild<QAction*>(QStringLiteral("MColor0"))->isVisible());
}

void tst_ColorListWindows::listHidesWhenTheEditorBecomesActive()
{
    Colors c(twoEntries);
    c.openList();
    c.list("VisibleColorList")->setCurrentRow(1);
    c.main.activateWindow();
    QTRY_VERIFY(!c.form()->isVisible());
    c.action("MModifyList")->trigger();
    QTRY_VERIFY(c.form()->isActiveWindow());
    QCOMPARE(c.list("VisibleColorList")->currentRow(), 0);
}

void tst_ColorListWindows::failedSaveIsToldAndTheListShowsTheFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("add") << "add";
    QTest::newRow("change") << "change";
    QTest::newRow("rename") << "rename";
    QTest::newRow("delete") << "delete";
}

void tst_ColorListWindows::failedSaveIsToldAndTheListShowsTheFile()
{
    QFETCH(QString, command);
    // GIVEN a disk that takes no more than the file already holds
    Colors c(twoEntries);
    c.openList();
    {
        const FileSizeLimit full(10);
        // WHEN a command rewrites the file
        if (command == QLatin1String("add")) {
            c.add(QStringLiteral("A much longer name than the disk has room for"), true);
        } else if (command == QLatin1String("change")) {
            c.dialogs.answerColor(0x010203);
            c.dialogs.expectError();
            QTest::mouseClick(c.button("ChangeColor"), Qt::LeftButton);
        } else if (command == QLatin1String("rename")) {
            c.dialogs.answerText(QStringLiteral("Another name"));
            c.dialogs.expectError();
            QTest::mouseClick(c.button("RenameBtn"), Qt::LeftButton);
        } else {
            c.dialogs.answerYesNo(true);
            c.dialogs.expectError();
            QTest::mouseClick(c.button("DeleteBtn"), Qt::LeftButton);
        }
    }
    // THEN the user is told, the file is whole and the windows show what it holds
    QVERIFY(c.dialogs.allAnswered());
    const QString message = c.dialogs.questions().last().text;
    QVERIFY2(message.startsWith(QStringLiteral("Could not save the color list to ")), qPrintable(message));
    QCOMPARE(c.colorsFile(), twoEntries);
    c.checkAgreement();
    QCOMPARE(QDir(c.folder.path()).entryList(QDir::Files), QStringList{"colors.dat"});
}

void tst_ColorListWindows::menuFollowsTheListThroughItsChanges_data()
{
    // Steps: "add NAME", "delete ROW", "rename ROW NAME", "reload NAME|NAME..." (the file replaced by other
    // entries, then loaded again).
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("names");
    const QByteArray three = twoEntries + "\"Sky\",\"87CEEB\"\r\n";
    QTest::newRow("added twice, then the first deleted")
        << twoEntries << QStringList{"add Sky", "add Sea green", "delete 0"}
        << QStringList{"Brick", "Sky", "Sea green"};
    QTest::newRow("middle deleted, last renamed, one added")
        << three << QStringList{"delete 1", "rename 1 Azure", "add Brick"}
        << QStringList{"Sea green", "Azure", "Brick"};
    QTest::newRow("every entry deleted, then one added")
        << twoEntries << QStringList{"delete 1", "delete 0", "add New"} << QStringList{"New"};
    QTest::newRow("one of twins deleted")
        << QByteArray("\"Twin\",\"010203\"\r\n\"Twin\",\"040506\"\r\n\"Other\",\"070809\"\r\n")
        << QStringList{"delete 1"} << QStringList{"Twin", "Other"};
    QTest::newRow("reloaded shorter, then longer")
        << three << QStringList{"reload Brick", "reload Brick|Sea green|Sky|Gold"}
        << QStringList{"Brick", "Sea green", "Sky", "Gold"};
    QTest::newRow("reloaded empty, then added to")
        << twoEntries << QStringList{"reload ", "add First"} << QStringList{"First"};
}

void tst_ColorListWindows::menuFollowsTheListThroughItsChanges()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, names);
    // GIVEN the program on a colour list, its list window open
    Colors c(file);
    c.checkAgreement();
    c.openList();
    for (const QString& step : steps) {
        // WHEN the list changes by one step
        const QStringList words = step.split(u' ');
        const QString rest = step.section(u' ', 2);
        if (words[0] == QLatin1String("add")) {
            c.add(step.section(u' ', 1));
        } else if (words[0] == QLatin1String("delete")) {
            c.deleteRow(words[1].toInt());
        } else if (words[0] == QLatin1String("rename")) {
            c.renameRow(words[1].toInt(), rest);
        } else {
            QByteArray replacement;
            for (const QString& name : step.section(u' ', 1).split(u'|', Qt::SkipEmptyParts))
                replacement += '"' + name.toUtf8() + "\",\"000000\"\r\n";
            writeFileBytes(c.folder.filePath(QStringLiteral("colors.dat")), replacement);
            c.saved().load();
        }
        // THEN the menu shows the file's entries, each once, in order
        QVERIFY(c.dialogs.allAnswered());
        c.checkAgreement();
    }
    QCOMPARE(c.menuItems(), names);
}

void tst_ColorListWindows::longListChangedWhileItsItemsAreMade()
{
    // GIVEN the program shown on a long list, its menu items still being made while it waits
    QByteArray file;
    for (int i = 0; i < 20000; ++i)
        file += "\"Color " + QByteArray::number(i) + "\",\"" + QByteArray::number(i, 16) + "\"\r\n";
    Colors c(file);
    c.showMain();
    QCoreApplication::processEvents();
    // WHEN a colour is added and the first entry deleted before the menu is opened
    c.add(QStringLiteral("Added"));
    c.openList();
    c.deleteRow(0);
    // THEN the opened menu holds every entry once, in order, and each item brings back its own colour
    c.checkAgreement();
    QCOMPARE(c.menuItems().constFirst(), QStringLiteral("Color 1"));
    QCOMPARE(c.menuItems().constLast(), QStringLiteral("Added"));
    c.menuItem(20000)->trigger();
    QCOMPARE(c.hex()->text(), QStringLiteral("000000"));
    c.menuItem(1)->trigger();
    QCOMPARE(c.hex()->text(), QStringLiteral("000001"));
}

void tst_ColorListWindows::openedMenuShowsTheSavedColors()
{
    // GIVEN the program shown with three saved colours WHEN the user opens the Colors menu with Alt+C
    Colors c(twoEntries + "\"Sky\",\"87CEEB\"\r\n");
    c.showMain();
    QTest::keyClick(&c.main, Qt::Key_C, Qt::AltModifier);
    QMenu* menu = c.colorsMenu();
    QTRY_VERIFY(menu->isVisible());
    // THEN the open menu shows the three names, one below the other, where a click reaches them
    const QStringList names{"Sea green", "Brick", "Sky"};
    int below = 0;
    for (int k = 1; k <= 3; ++k) {
        QAction* item = c.action(qPrintable(QStringLiteral("MColor%1").arg(k)));
        QCOMPARE(item->text(), names[k - 1]);
        const QRect shown = menu->actionGeometry(item);
        QVERIFY(menu->rect().contains(shown));
        QVERIFY(shown.top() >= below);
        below = shown.bottom();
        QCOMPARE(menu->actionAt(shown.center()), item);
    }
    QVERIFY(menu->actionGeometry(c.action("MColor0")).isEmpty());
    // WHEN the user clicks Brick THEN its colour is taken and the menu closes
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(c.action("MColor2")).center());
    QCOMPARE(c.sliders(), (QList<int>{0xB2, 0x22, 0x22}));
    QTRY_VERIFY(!menu->isVisible());
}

namespace {

// A colours file of that many records, as another tool could write it: "Color <i>" with i in hex as its value.
QByteArray colorsFileOf(int records)
{
    QByteArray file;
    file.reserve(qsizetype(records) * 30);
    for (int i = 0; i < records; ++i)
        file += "\"Color " + QByteArray::number(i) + "\",\"" + QByteArray::number(i % 0xFFFFFF, 16) + "\"\r\n";
    return file;
}

} // namespace

void tst_ColorListWindows::fullListLoadsIntoOneScrollingMenu()
{
    // GIVEN a list as long as a list can be
    Colors c(colorsFileOf(32767));
    // THEN every entry is a menu item of a menu that scrolls, and the last one is chosen as any other
    QCOMPARE(c.menuItems().size(), 32767);
    QCOMPARE(c.menuItems().last(), QStringLiteral("Color 32766"));
    QVERIFY(c.colorsMenu()->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, c.colorsMenu()));
    c.menuItem(32767)->trigger();
    QCOMPARE(c.hex()->text(), QStringLiteral("007FFE"));
    // WHEN one more is added THEN the user is told the list is full, and the file is as it was
    const QByteArray before = c.colorsFile();
    c.add(QStringLiteral("One more"), true);
    QCOMPARE(c.dialogs.questions().last().text, QStringLiteral("The color list is full: it holds 32767 colors."));
    QCOMPARE(c.colorsFile(), before);
    QCOMPARE(c.menuItems().size(), 32767);
}

void tst_ColorListWindows::overFullListIsShownInPartAndNeverRewritten()
{
    // GIVEN a colours file of a million records written by another tool
    const QByteArray million = colorsFileOf(1000000);
    const Watchdog watchdog("starting on a million saved colours", 60);
    Colors c(million);
    const QByteArray before = c.colorsFile();
    const QString told = QStringLiteral("The color list in %1 holds more than 32767 colors; Huebench shows the first "
                                        "32767 and will not change the file.")
                             .arg(c.folder.filePath(QStringLiteral("colors.dat")));
    // THEN the first 32,767 are shown, and once the window is on screen the user is told why no more
    QCOMPARE(c.menuItems().size(), 32767);
    QCOMPARE(c.menuItems().last(), QStringLiteral("Color 32766"));
    c.dialogs.expectError();
    c.showMain();
    QTRY_VERIFY(c.dialogs.allAnswered());
    QCOMPARE(c.dialogs.questions().last().text, told);
    // WHEN the user adds, renames or deletes THEN each is refused with the same sentence and the file stays whole
    c.add(QStringLiteral("One more"), true);
    QCOMPARE(c.dialogs.questions().last().text, told);
    c.openList();
    c.list("VisibleColorList")->setCurrentRow(0);
    c.dialogs.answerText(QStringLiteral("Renamed"));
    c.dialogs.expectError();
    QTest::mouseClick(c.button("RenameBtn"), Qt::LeftButton);
    QCOMPARE(c.dialogs.questions().last().text, told);
    c.dialogs.answerYesNo(true);
    c.dialogs.expectError();
    QTest::mouseClick(c.button("DeleteBtn"), Qt::LeftButton);
    QCOMPARE(c.dialogs.questions().last().text, told);
    QVERIFY(c.dialogs.allAnswered());
    QCOMPARE(c.colorsFile(), before);
}

QTEST_MAIN(tst_ColorListWindows)
#include "tst_ColorListWindows.moc"
