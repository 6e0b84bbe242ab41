#include "colorlist/ListForm.h"

#include "colorlist/ColorListFile.h"
#include "colorlist/SavedColors.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/drawing/ProgramStyle.h"
#include "platform/widgets/ColorSwatch.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Twips.h"
#include "support/FakeEditor.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using Kind = FakeDialogs::Kind;

namespace {

const QByteArray twoEntries = "\"Sea green\",\"2E8B57\"\r\n\"Brick\",\"B22222\"\r\n";
const QByteArray withSky = twoEntries + "\"Sky\",\"87CEEB\"\r\n";
const QByteArray marker = "\"(Empty)\"\r\n";

// A colour value holds red in its low byte: the file's 2E8B57 (red 2E, green 8B, blue 57) is 0x578B2E.
constexpr colour::ColorValue seaGreen = 0x578B2E;
constexpr colour::ColorValue sky = 0xEBCE87;
constexpr colour::ColorValue lightGrey = 0xC0C0C0;

// What the window holds and shows: the names its list shows, then the names and the values of its entries.
using Lists = QList<QStringList>;
Lists shown(const QStringList& names, const QStringList& values)
{
    return {names, names, values};
}

// The list window over the saved colours of a colours file in a folder of its own, as the main window makes it.
struct ListWindow
{
    FakeEditor editor;
    FakeDialogs& dialogs = editor.fakeDialogs;
    colorlist::SavedColors saved{editor.folder.path(), nullptr};
    QUndoStack undo;
    ListForm form{saved, dialogs, undo, editor.registry};
    // How often the saved colours were loaded again after the first load.
    QSignalSpy reloads{&saved, &colorlist::SavedColors::loaded};

    explicit ListWindow(const QByteArray& colorsFile)
    {
        writeFileBytes(colorsPath(), colorsFile);
        saved.load();
        reloads.clear();
    }
    QString colorsPath() const { return editor.folder.filePath(QStringLiteral("colors.dat")); }
    QByteArray colorsFile() const { return fileBytes(colorsPath()); }
    colorlist::ColorList onDisk() const { return colorlist::loadedEntries(colorlist::parseColorList(colorsFile())); }

    // Shows the window as Modify List does, and waits until it is active. Nothing a test does after could be
    // trusted without it, so the test program stops instead.
    void open()
    {
        form.showWindow();
        if (!QTest::qWaitFor([this] { return form.isActiveWindow(); }))
            qFatal("the colour list window did not become active");
    }

    template <typename T> T* find(const char* name)
    {
        auto* w = form.findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control named %s", name);
        return w;
    }
    ListBox* list(const char* name) { return find<ListBox>(name); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    // The menu open over the window, or the test program stops: nothing a test does after could be trusted.
    static QMenu* openMenu()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            qFatal("no menu is open");
        return menu;
    }
    QStringList captions(QMenu* menu)
    {
        QStringList texts;
        for (const QAction* a : menu->actions())
            texts << a->text();
        return texts;
    }
    // Picks the menu's item of that name, as a click on it does.
    static void pick(QMenu* menu, const char* name)
    {
        const QList<QAction*> items = menu->actions();
        const auto item = std::find_if(items.begin(), items.end(),
                                       [name](const QAction* a) { return a->objectName() == QLatin1String(name); });
        if (item == items.end())
            qFatal("the menu has no item %s", name);
        menu->close();
        (*item)->trigger();
    }
    ColorSwatch* preview() { return find<ColorSwatch>("ItemColor"); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    Lists lists()
    {
        const ListBox* l = list("VisibleColorList");
        QStringList rows;
        for (int i = 0; i < l->count(); ++i)
            rows << l->text(i);
        QStringList names;
        QStringList values;
        for (const colorlist::ColorEntry& entry : saved.entries()) {
            names << entry.name;
            values << entry.value;
        }
        return {rows, names, values};
    }
};

} // namespace

class tst_ListForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void activationSelectsTheFirstRowAndEnablesTheButtons();
    void changeCancelledRewritesThePreviewColor_data();
    void changeCancelledRewritesThePreviewColor();
    void changeTakesTheChosenColorAndMakesTheFirstEntryCurrent();
    void renameOffersTheNameAndStoresTheAnswer();
    void deleteAsksAndNoChangesNothing();
    void deletingTheLastEntryLeavesTheMarkerFile();
    void deleteWithEntriesLeftMakesTheFirstCurrent();
    void listMenuImportsAPalette();
    void listMenuExportsTheList();
};

void tst_ListForm::initTestCase()
{
    // The program gives the application its look, and its account for screen readers, before its first window.
    applyProgramLook();
    installAccessibleInterfaces();
}

void tst_ListForm::activationSelectsTheFirstRowAndEnablesTheButtons()
{
    // GIVEN three saved colours WHEN the window is shown and becomes active
    ListWindow w(withSky);
    w.open();
    // THEN the first entry is current and previewed, the buttons work and Close has the focus
    QCOMPARE(w.form.windowTitle(), QStringLiteral("Modify Color List"));
    QCOMPARE(w.form.size(), QSize(twips(3675), twips(2760)));
    QCOMPARE(w.list("VisibleColorList")->currentRow(), 0);
    QCOMPARE(w.form.currentEntry(), qsizetype(0));
    QCOMPARE(w.preview()->backColor(), seaGreen);
    for (const char* name : {"ChangeColor", "RenameBtn", "DeleteBtn"})
        QVERIFY(w.button(name)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.button("Close"));

    // WHEN a row is clicked THEN it becomes the current entry and is previewed
    w.list("VisibleColorList")->setCurrentRow(2);
    QCOMPARE(w.form.currentEntry(), qsizetype(2));
    QCOMPARE(w.preview()->backColor(), sky);
    QCOMPARE(int(w.reloads.size()), 0);
}

void tst_ListForm::changeCancelledRewritesThePreviewColor_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<uint>("previewed");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("value");
    QTest::newRow("lower case") << QByteArray("\"A\",\"ff8000\"\r\n") << 0x0080FFu << QByteArray("\"A\",\"FF8000\"\r\n")
                                << "FF8000";
    // The preview cuts a short value without filling it: "FF" gives FF for each of red, green and blue, white.
    QTest::newRow("FF") << QByteArray("\"A\",\"FF\"\r\n") << 0xFFFFFFu << QByteArray("\"A\",\"FFFFFF\"\r\n")
                        << "FFFFFF";
}

void tst_ListForm::changeCancelledRewritesThePreviewColor()
{
    QFETCH(QByteArray, file);
    QFETCH(uint, previewed);
    QFETCH(QByteArray, after);
    QFETCH(QString, value);
    // GIVEN the window open on one entry, previewed
    ListWindow w(file);
    w.open();
    QCOMPARE(w.preview()->backColor(), colour::ColorValue(previewed));
    // WHEN Change is cancelled
    w.dialogs.answerColor(std::nullopt);
    w.click("ChangeColor");
    // THEN the colour dialog started at the preview, and the entry is rewritten with the previewed colour
    const FakeDialogs::Question q = w.dialogs.questions().last();
    QCOMPARE(q.kind, Kind::Color);
    QCOMPARE(q.title, QStringLiteral("Color"));
    QCOMPARE(q.colorFlags, ColorDialogFlags(ColorDialogFlag::StartAtColor | ColorDialogFlag::FullOpen));
    QCOMPARE(q.initialColor, colour::ColorValue(previewed));
    QCOMPARE(w.colorsFile(), after);
    QCOMPARE(int(w.reloads.size()), 1);
    QCOMPARE(w.lists(), shown({"A"}, {value}));
}

void tst_ListForm::changeTakesTheChosenColorAndMakesTheFirstEntryCurrent()
{
    // GIVEN the second of two entries current
    ListWindow w(twoEntries);
    w.open();
    w.list("VisibleColorList")->setCurrentRow(1);
    // WHEN Change is answered with red 1, green 2, blue 3
    w.dialogs.answerColor(colour::ColorValue(0x030201));
    w.click("ChangeColor");
    // THEN that entry holds the colour, the list is reloaded and the first entry is current again
    QCOMPARE(w.colorsFile(), QByteArray("\"Sea green\",\"2E8B57\"\r\n\"Brick\",\"010203\"\r\n"));
    QCOMPARE(int(w.reloads.size()), 1);
    QCOMPARE(w.lists(), shown({"Sea green", "Brick"}, {"2E8B57", "010203"}));
    QCOMPARE(w.form.currentEntry(), qsizetype(0));
    QCOMPARE(w.list("VisibleColorList")->currentRow(), 0);
    QCOMPARE(w.preview()->backColor(), seaGreen);
}

void tst_ListForm::renameOffersTheNameAndStoresTheAnswer()
{
    // GIVEN the second of two entries current
    ListWindow w(twoEntries);
    w.open();
    w.list("VisibleColorList")->setCurrentRow(1);
    // WHEN Rename is answered with the reserved name
    w.dialogs.answerText(QStringLiteral("(Empty)"));
    w.click("RenameBtn");
    // THEN the prompt offered the entry's name, and the name is stored as one the file can tell from its marker
    const FakeDialogs::Question q = w.dialogs.questions().last();
    QCOMPARE(q.kind, Kind::Text);
    QCOMPARE(q.title, QStringLiteral("Rename Color"));
    QCOMPARE(q.text, QStringLiteral("Enter a new name for this color. "));
    QCOMPARE(q.initialText, QStringLiteral("Brick"));
    QCOMPARE(w.colorsFile(), QByteArray("\"Sea green\",\"2E8B57\"\r\n\"Empty\",\"B22222\"\r\n"));
    QCOMPARE(int(w.reloads.size()), 1);
    QCOMPARE(w.lists(), shown({"Sea green", "Empty"}, {"2E8B57", "B22222"}));
    QCOMPARE(w.list("VisibleColorList")->currentRow(), 0);

    // WHEN the rename is cancelled, and then answered with a name the file cannot hold THEN nothing changes
    const QByteArray before = w.colorsFile();
    w.dialogs.answerText(QString());
    w.click("RenameBtn");
    w.dialogs.answerText(QStringLiteral("a \"quoted\" name"));
    w.dialogs.expectError();
    w.click("RenameBtn");
    QVERIFY(w.dialogs.allAnswered());
    QCOMPARE(w.colorsFile(), before);
    QCOMPARE(int(w.reloads.size()), 1);
}

void tst_ListForm::deleteAsksAndNoChangesNothing()
{
    // GIVEN the second of two entries current WHEN Delete is answered No
    ListWindow w(twoEntries);
    w.open();
    w.list("VisibleColorList")->setCurrentRow(1);
    w.dialogs.answerYesNo(false);
    w.click("DeleteBtn");
    // THEN the question named the entry, and the file and the lists are as they were
    const FakeDialogs::Question q = w.dialogs.questions().last();
    QCOMPARE(q.kind, Kind::YesNo);
    QCOMPARE(q.title, QStringLiteral("Delete Color"));
    QCOMPARE(q.text, QStringLiteral("Remove the color named \"Brick\" from list?"));
    QCOMPARE(w.colorsFile(), twoEntries);
    QCOMPARE(int(w.reloads.size()), 0);
    QCOMPARE(w.lists(), shown({"Sea green", "Brick"}, {"2E8B57", "B22222"}));
}

void tst_ListForm::deletingTheLastEntryLeavesTheMarkerFile()
{
    // GIVEN a single entry WHEN it is deleted
    ListWindow w("\"Only\",\"123456\"\r\n");
    w.open();
    w.dialogs.answerYesNo(true);
    w.click("DeleteBtn");
    // THEN the file holds the empty-list marker, and the window stays shown with nothing to edit
    QCOMPARE(w.colorsFile(), marker);
    QCOMPARE(int(w.reloads.size()), 1);
    QCOMPARE(w.lists(), shown({}, {}));
    QCOMPARE(w.preview()->backColor(), lightGrey);
    for (const char* name : {"ChangeColor", "RenameBtn", "DeleteBtn"})
        QVERIFY(!w.button(name)->isEnabled());
    QVERIFY(w.form.isVisible());
}

void tst_ListForm::deleteWithEntriesLeftMakesTheFirstCurrent()
{
    // GIVEN the last of three entries current WHEN it is deleted
    ListWindow w(withSky);
    w.open();
    w.list("VisibleColorList")->setCurrentRow(2);
    w.dialogs.answerYesNo(true);
    w.click("DeleteBtn");
    // THEN the other two are left and the first of them is current
    QCOMPARE(w.colorsFile(), twoEntries);
    QCOMPARE(int(w.reloads.size()), 1);
    QCOMPARE(w.lists(), shown({"Sea green", "Brick"}, {"2E8B57", "B22222"}));
    QCOMPARE(w.form.currentEntry(), qsizetype(0));
    QCOMPARE(w.preview()->backColor(), seaGreen);
}

void tst_ListForm::listMenuImportsAPalette()
{
    // GIVEN the window open on an empty list, and a GIMP palette of two colors
    ListWindow w(marker);
    w.open();
    QVERIFY(!w.button("RenameBtn")->isEnabled());
    QTemporaryDir palettes;
    const QString palette = palettes.filePath(QStringLiteral("harbor.gpl"));
    writeFileBytes(palette, "GIMP Palette\nName: Harbor\n#\n 12  34  56\tDeep water\n255 140   0\n");
    // WHEN Shift+F10 opens the list's menu and Import Colors is picked
    QTest::keyClick(w.list("VisibleColorList"), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = ListWindow::openMenu();
    QCOMPARE(w.captions(menu), (QStringList{"&Import Colors...", "E&xport List..."}));
    w.dialogs.answerFile(Kind::OpenFile, palette);
    ListWindow::pick(menu, "ImportColors");
    // THEN the colors follow the marker in the file, the window shows them from one reload, and the first is current
    QCOMPARE(w.dialogs.questions().last().title, QStringLiteral("Import Colors"));
    QCOMPARE(w.colorsFile(), QByteArray("\"(Empty)\",\"\"\r\n\"Deep water\",\"0C2238\"\r\n\"FF8C00\",\"FF8C00\"\r\n"));
    QCOMPARE(int(w.reloads.size()), 1);
    QCOMPARE(w.lists(), shown({"Deep water", "FF8C00"}, {"0C2238", "FF8C00"}));
    QCOMPARE(w.list("VisibleColorList")->currentRow(), 0);
    QCOMPARE(w.preview()->backColor(), colour::composeColor(12, 34, 56));
    QVERIFY(w.button("RenameBtn")->isEnabled());

    // WHEN the Menu key opens the menu and a palette with no color is imported THEN the file is the same to the byte
    const QByteArray before = w.colorsFile();
    const QString empty = palettes.filePath(QStringLiteral("empty.txt"));
    writeFileBytes(empty, "no colors here\n");
    // The platform makes the Menu key a keyboard menu request to the window, which Qt hands to the focus.
    w.list("VisibleColorList")->setFocus();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(w.form.windowHandle(), &menuKey);
    w.dialogs.answerFile(Kind::OpenFile, empty);
    w.dialogs.expectError();
    ListWindow::pick(ListWindow::openMenu(), "ImportColors");
    QCOMPARE(w.dialogs.questions().last().text, QStringLiteral("No colors found in empty.txt."));
    QVERIFY(w.dialogs.allAnswered());
    QCOMPARE(w.colorsFile(), before);
    QCOMPARE(int(w.reloads.size()), 1);
}

void tst_ListForm::listMenuExportsTheList()
{
    // GIVEN the window open on three colors
    ListWindow w(withSky);
    w.open();
    // WHEN a right click on the list opens its menu and Export List is answered with a CSS file
    QWidget* rows = w.list("VisibleColorList")->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), rows->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(rows, &click);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("list.css"));
    w.dialogs.answerSaveWithFilter(file, 1);
    ListWindow::pick(ListWindow::openMenu(), "ExportList");
    // THEN the file holds the list as custom properties, the colours file is as it was, and nothing more is asked
    QCOMPARE(w.dialogs.questions().last().title, QStringLiteral("Export List"));
    QVERIFY(w.dialogs.allAnswered());
    QCOMPARE(fileBytes(file),
             QByteArray(":root {\n  --sea-green: #2E8B57;\n  --brick: #B22222;\n  --sky: #87CEEB;\n}\n"));
    QCOMPARE(w.colorsFile(), withSky);
    QCOMPARE(int(w.reloads.size()), 0);
}

QTEST_MAIN(tst_ListForm)
#include "tst_ListForm.moc"
