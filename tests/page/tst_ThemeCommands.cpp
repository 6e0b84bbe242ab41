/*
 * Runs the export and import of a page theme against real files in temporary folders, with
 * FakeDialogs giving the user's answers. A test queues its answers, and announces a message box it
 * expects, before it calls the command. It then compares the questions asked, the files on disk
 * and the returned optional, which is empty when the command was cancelled or refused. Each test
 * function builds its own Commands, so data rows don't see one another's files.
 */
#include "page/ThemeCommands.h"

#include "support/FakeDialogs.h"
#include "support/HostileFiles.h"
#include "support/TestFiles.h"
#include "support/Watchdog.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using Kind = FakeDialogs::Kind;
using page::PageTheme;

// Lets QTest carry a PageTheme in a data column, which the import rows use for the expected theme.
Q_DECLARE_METATYPE(PageTheme)

namespace {

// Labels and patterns alternate between the bars. The position of a pair is the filter number used
// in the export rows: 0 for CSS, 1 for tokens.
const QString exportFilter =
    QStringLiteral("CSS Style Sheet (*.css)|*.css|Design Tokens (*.tokens.json; *.tokens; *.json)|"
                   "*.tokens.json; *.tokens; *.json");
const QString importFilter =
    QStringLiteral("Design Tokens (*.tokens.json; *.tokens; *.json)|*.tokens.json; *.tokens; *.json|"
                   "All Files (*.*)|*.*");

// The numbers hold blue in the high byte and red in the low one, so 0x302010 is #102030. No colour
// equals the default of its role, so a colour that was kept can be told from one that was reset.
const PageTheme someTheme{{{0x302010, 0xF0E0D0, 0x0000AA, 0x550055, 0x00AA00}},
                          {{0x101010, 0xEEEEEE, 0xFFAA88, 0xFF88CC, 0x88FF88}}};

// The theme commands over a data folder that holds a colour list, with a folder for the user's files beside it.
struct Commands
{
    // A member of the same object as the folders, so the questions can still be inspected after
    // the command returns. Both folders are deleted with their contents when the object goes.
    FakeDialogs dialogs;
    QTemporaryDir data;
    QTemporaryDir files;

    // The list has to exist before an export, so that the refusal tests have bytes to compare
    // afterwards.
    Commands() { writeFileBytes(data.filePath(QStringLiteral("colors.dat")), "\"Sky\",\"87CEEB\"\r\n"); }
    QString file(const QString& name) const { return files.filePath(name); }

    // The commands, answered by the answers queued before: the file first.
    std::optional<QString> exportTheme() { return page::exportPageTheme(someTheme, data.path(), dialogs, nullptr); }
    // The current theme is someTheme, so colours missing from the imported file must come out as
    // its colours.
    std::optional<page::ImportedTheme> importTheme() { return page::importPageTheme(someTheme, dialogs, nullptr); }
    QString message() const { return dialogs.messageAfterDialog(); }
};

} // namespace

class tst_ThemeCommands : public QObject
{
    Q_OBJECT
private slots:
    void themeTargetTakesTheFormatFromTheNameOrTheFilter_data();
    void themeTargetTakesTheFormatFromTheNameOrTheFilter();
    void exportWritesTheChosenFormat_data();
    void exportWritesTheChosenFormat();
    void exportAsksBeforeReplacingTheNameItCompleted_data();
    void exportAsksBeforeReplacingTheNameItCompleted();
    void exportRefusesTheFilesKeptBesideTheList_data();
    void exportRefusesTheFilesKeptBesideTheList();
    void exportSaysWhyItCouldNotWrite();
    void cancelledCommandsDoNothing();
    void importGivesTheThemeOverTheCurrentOne_data();
    void importGivesTheThemeOverTheCurrentOne();
    void importRefusesFilesThatHoldNoTheme_data();
    void importRefusesFilesThatHoldNoTheme();
    void importRefusesWhatIsNoRegularFileWithoutWaiting_data();
    void importRefusesWhatIsNoRegularFileWithoutWaiting();
};

// The filter decides only when the name doesn't: a known extension wins over it, and an unknown
// one is left on the path while the filter sets the format. The formats are passed as int and cast
// back in the test.
void tst_ThemeCommands::themeTargetTakesTheFormatFromTheNameOrTheFilter_data()
{
    using page::ThemeFormat;
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("format");
    QTest::newRow("no extension, css") << "/p/theme" << int(ThemeFormat::Css) << "/p/theme.css"
                                       << int(ThemeFormat::Css);
    QTest::newRow("no extension, tokens")
        << "/p/theme" << int(ThemeFormat::Tokens) << "/p/theme.tokens.json" << int(ThemeFormat::Tokens);
    QTest::newRow(".CSS under the tokens filter")
        << "/p/a.CSS" << int(ThemeFormat::Tokens) << "/p/a.CSS" << int(ThemeFormat::Css);
    QTest::newRow(".tokens under the css filter")
        << "/p/a.tokens" << int(ThemeFormat::Css) << "/p/a.tokens" << int(ThemeFormat::Tokens);
    // The two-part extension is recognised whatever its case, and the path keeps the user's
    // spelling.
    QTest::newRow(".Tokens.Json") << "/p/a.Tokens.Json" << int(ThemeFormat::Css) << "/p/a.Tokens.Json"
                                  << int(ThemeFormat::Tokens);
    QTest::newRow(".json under the css filter")
        << "/p/a.json" << int(ThemeFormat::Css) << "/p/a.json" << int(ThemeFormat::Tokens);
    QTest::newRow("another extension is kept")
        << "/p/a.txt" << int(ThemeFormat::Tokens) << "/p/a.txt" << int(ThemeFormat::Tokens);
    // The dot that starts a hidden file's name doesn't begin an extension, so ".theme" is
    // completed to ".theme.css".
    QTest::newRow("a leading dot is no extension")
        << "/p/.theme" << int(ThemeFormat::Css) << "/p/.theme.css" << int(ThemeFormat::Css);
}

void tst_ThemeCommands::themeTargetTakesTheFormatFromTheNameOrTheFilter()
{
    QFETCH(QString, chosen);
    QFETCH(int, filter);
    QFETCH(QString, path);
    QFETCH(int, format);
    const page::ThemeTarget target = page::themeTarget(chosen, page::ThemeFormat(filter));
    QCOMPARE(target.path, path);
    QCOMPARE(int(target.format), format);
}

void tst_ThemeCommands::exportWritesTheChosenFormat_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("name");    // as chosen in the dialog, where a file stands already
    QTest::addColumn<QString>("written"); // the file written
    QTest::addColumn<QByteArray>("bytes");
    // The expected bytes come from the writers themselves. These rows therefore check which format
    // is chosen and where it goes, not what the formats contain.
    const QByteArray css = page::themeCss(someTheme).toUtf8();
    const QByteArray tokens = page::themeTokens(someTheme);
    QTest::newRow("css") << 0 << "theme.css"
                         << "theme.css" << css;
    QTest::newRow("tokens") << 1 << "theme.tokens.json"
                            << "theme.tokens.json" << tokens;
    QTest::newRow("the name's extension over the filter") << 0 << "theme.tokens"
                                                          << "theme.tokens" << tokens;
    // The file chosen and the file written differ here: "theme" is completed to
    // "theme.tokens.json", and the old "theme" must survive.
    QTest::newRow("no extension") << 1 << "theme"
                                  << "theme.tokens.json" << tokens;
}

void tst_ThemeCommands::exportWritesTheChosenFormat()
{
    QFETCH(int, filter);
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QByteArray, bytes);
    // GIVEN a file at the name chosen WHEN the theme is exported under the name and filter
    Commands c;
    // A file already stands at the chosen name, yet one question is expected in all: the
    // ConfirmReplace flag leaves that confirmation to the save dialog, and the command must not
    // ask again.
    writeFileBytes(c.file(name), "old");
    c.dialogs.answerSaveWithFilter(c.file(name), filter);
    const std::optional<QString> status = c.exportTheme();
    // THEN the save dialog offered the two formats, the file holds the theme in its format, and the status line
    // says where it went
    QCOMPARE(c.dialogs.questions().size(), 1);
    const FakeDialogs::Question q = c.dialogs.questions().first();
    QCOMPARE(q.kind, Kind::SaveFile);
    QCOMPARE(q.title, QStringLiteral("Export Page Theme"));
    QCOMPARE(q.filter, exportFilter);
    QCOMPARE(q.fileFlags, FileDialogFlag::LongNames | FileDialogFlag::NoReadOnlyBox | FileDialogFlag::ConfirmReplace);
    QCOMPARE(fileBytes(c.file(written)), bytes);
    if (written != name)
        QCOMPARE(fileBytes(c.file(name)), QByteArray("old"));
    // The status gives the bare name of the file written, after completion, without its folder.
    QCOMPARE(status, std::optional(QStringLiteral("Exported the page theme to %1.").arg(written)));
}

void tst_ThemeCommands::exportAsksBeforeReplacingTheNameItCompleted_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_ThemeCommands::exportAsksBeforeReplacingTheNameItCompleted()
{
    QFETCH(bool, replace);
    // GIVEN a file theme.css WHEN the theme is exported as "theme" under the CSS filter
    Commands c;
    writeFileBytes(c.file(QStringLiteral("theme.css")), "old");
    // The dialog sees "theme", which doesn't exist, so it has nothing to confirm. The clash with
    // theme.css arises only once the command adds the extension, so the command has to ask.
    c.dialogs.answerSaveWithFilter(c.file(QStringLiteral("theme")), 0);
    c.dialogs.answerYesNo(replace);
    const std::optional<QString> status = c.exportTheme();
    // THEN the command asks, as the dialog asks for the name it was given, and replaces theme.css only on Yes
    QCOMPARE(c.dialogs.questions().size(), 2);
    QCOMPARE(c.dialogs.questions().last().text, QStringLiteral("theme.css already exists. Do you want to replace it?"));
    QCOMPARE(c.dialogs.questions().last().title, QStringLiteral("Export Page Theme"));
    QCOMPARE(fileBytes(c.file(QStringLiteral("theme.css"))),
             replace ? page::themeCss(someTheme).toUtf8() : QByteArray("old"));
    // A No ends like a cancel, with an empty result and no error message, whereas a Yes gives a
    // status line.
    QCOMPARE(status.has_value(), replace);
    QVERIFY(!QFileInfo::exists(c.file(QStringLiteral("theme"))));
}

void tst_ThemeCommands::exportRefusesTheFilesKeptBesideTheList_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("linked"); // chosen through a link in the user's folder, named theme.css
    QTest::addColumn<QString>("reason");
    QTest::newRow("colors.dat") << "colors.dat" << false << "it is the color list itself";
    QTest::newRow("a link to colors.dat") << "colors.dat" << true << "it is the color list itself";
    // No lock file exists in the data folder at this point, so the refusal has to rest on the path
    // and not on finding a file there.
    QTest::newRow("the lock") << "colors.dat.lock" << false << "it is a file Huebench keeps for itself";
    // This link leads to a file that doesn't exist yet. It must still be resolved, or the export
    // would create the kept file through it.
    QTest::newRow("a link to Preview.tmp") << "Preview.tmp" << true << "it is a file Huebench keeps for itself";
}

void tst_ThemeCommands::exportRefusesTheFilesKeptBesideTheList()
{
    QFETCH(QString, kept);
    QFETCH(bool, linked);
    QFETCH(QString, reason);
    // GIVEN a name in Export Page Theme that leads to a file the program keeps in its data folder
    Commands c;
    const QString keptPath = c.data.filePath(kept);
    // Empty when the kept file doesn't exist. The last check of the test uses that to tell whether
    // the file should be there afterwards.
    const QByteArray before = fileBytes(keptPath);
    QString path = keptPath;
    if (linked) {
        path = c.file(QStringLiteral("theme.css"));
        // The target comes first and the name of the link second.
        QVERIFY(QFile::link(keptPath, path));
    }
    // WHEN the theme is exported there THEN it is refused and nothing is written
    c.dialogs.answerSaveWithFilter(path, 0);
    c.dialogs.expectError();
    QCOMPARE(c.exportTheme(), std::nullopt);
    // The message names the file as the user chose it, so through a link it says theme.css and not
    // the name of the kept file.
    QCOMPARE(c.message(), QStringLiteral("Could not export to %1: %2.").arg(QFileInfo(path).fileName(), reason));
    QCOMPARE(fileBytes(keptPath), before);
    QCOMPARE(QFileInfo::exists(keptPath), !before.isEmpty());
}

void tst_ThemeCommands::exportSaysWhyItCouldNotWrite()
{
    // GIVEN a folder where the file is to go WHEN the theme is exported there THEN the folder stays, and the
    // message says why
    Commands c;
    const QString path = c.file(QStringLiteral("theme.css"));
    // A folder can't be replaced by a file, so the write itself fails. Its message, "Could not
    // export the page theme to", differs from the one for a refused target.
    makeHostile(path, Hostile::Folder);
    c.dialogs.answerSaveWithFilter(path, 0);
    c.dialogs.expectError();
    QCOMPARE(c.exportTheme(), std::nullopt);
    QCOMPARE(c.message(), QStringLiteral("Could not export the page theme to theme.css: it is a folder."));
    QVERIFY(QFileInfo(path).isDir());
}

void tst_ThemeCommands::cancelledCommandsDoNothing()
{
    Commands cancelled;
    // An answer without a path stands for Cancel. Both are queued up front, one for each kind of
    // dialog.
    cancelled.dialogs.answerFile(Kind::SaveFile, std::nullopt);
    cancelled.dialogs.answerFile(Kind::OpenFile, std::nullopt);
    QCOMPARE(cancelled.exportTheme(), std::nullopt);
    QVERIFY(!cancelled.importTheme());
    // Two questions mean the two file dialogs and nothing more: a cancel must not bring up a
    // message box.
    QCOMPARE(cancelled.dialogs.questions().size(), 2);
    QCOMPARE(cancelled.dialogs.questions().last().title, QStringLiteral("Import Page Theme"));
    QCOMPARE(cancelled.dialogs.questions().last().filter, importFilter);
    // The single flag is wrapped because QCOMPARE needs the same type on both sides.
    QCOMPARE(cancelled.dialogs.questions().last().fileFlags, FileDialogFlags(FileDialogFlag::NoReadOnlyBox));
    QCOMPARE(QDir(cancelled.files.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_ThemeCommands::importGivesTheThemeOverTheCurrentOne_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<PageTheme>("theme");
    QTest::addColumn<QString>("note"); // empty: none
    // The defaults differ from the current theme in all ten places, so a colour that failed to
    // import would show. With all ten given, no note is expected.
    QTest::newRow("an exported theme") << page::themeTokens(PageTheme{}) << PageTheme{} << QString();
    PageTheme darkText = someTheme;
    // In blue, green, red order 0xFFFF00 is cyan, as the file below names it; white reads the same
    // either way.
    darkText.dark[page::PageRole::Text] = 0xFFFFFF;
    darkText.dark[page::PageRole::Link] = 0xFFFF00;
    QTest::newRow("two colours of the dark scheme")
        << QByteArray(R"({"dark": {"$type": "color", "text": {"$value": "white"}, "link": {"$value": "cyan"}}})")
        << darkText << "mine.json gives 2 of the ten page colors; the others stay as they were.";
}

void tst_ThemeCommands::importGivesTheThemeOverTheCurrentOne()
{
    QFETCH(QByteArray, file);
    QFETCH(PageTheme, theme);
    QFETCH(QString, note);
    // GIVEN a tokens file WHEN it is imported over the current theme
    Commands c;
    writeFileBytes(c.file(QStringLiteral("mine.json")), file);
    c.dialogs.answerFile(Kind::OpenFile, c.file(QStringLiteral("mine.json")));
    // The note has to be announced before the command runs, because the command shows it before
    // returning.
    if (!note.isEmpty())
        c.dialogs.expectInformation();
    const std::optional<page::ImportedTheme> imported = c.importTheme();
    // THEN it gives each colour the file gives in place of the current one, says so when the file gave only some,
    // and has a line for the status bar
    QVERIFY(imported);
    QCOMPARE(imported->theme, theme);
    QCOMPARE(imported->status, QStringLiteral("Imported the page theme from mine.json."));
    // With a full theme the open dialog is the only question, so a needless note would fail the
    // count.
    if (note.isEmpty())
        QCOMPARE(c.dialogs.questions().size(), 1);
    else
        QCOMPARE(c.message(), note);
}

void tst_ThemeCommands::importRefusesFilesThatHoldNoTheme_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString none = QStringLiteral("Could not import theme: it holds no page theme.");
    QTest::newRow("the exported CSS") << page::themeCss(someTheme).toUtf8() << none;
    // The token has a role's name but stands outside a light or dark group, so no page colour is
    // found and the import is refused instead of returning the theme unchanged.
    QTest::newRow("a palette") << QByteArray(R"({"$type": "color", "text": {"$value": "red"}})") << none;
    // 16 << 20 is 16,777,216 bytes, so this file is one byte over 16 MB. The message speaks of
    // reading, not importing, as the size stops it before its contents matter.
    QTest::newRow("too large") << QByteArray((16 << 20) + 1, ' ') << "Could not read theme: it is larger than 16 MB.";
}

void tst_ThemeCommands::importRefusesFilesThatHoldNoTheme()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Commands c;
    writeFileBytes(c.file(QStringLiteral("theme")), bytes);
    c.dialogs.answerFile(Kind::OpenFile, c.file(QStringLiteral("theme")));
    c.dialogs.expectError();
    // A refused import returns no theme at all, so the caller has nothing to apply.
    QVERIFY(!c.importTheme());
    QCOMPARE(c.message(), message);
    QCOMPARE(c.dialogs.questions().last().title, QStringLiteral("Import Page Theme"));
}

void tst_ThemeCommands::importRefusesWhatIsNoRegularFileWithoutWaiting_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << Hostile::Folder << "it is a folder";
    // Opening a pipe to read normally blocks until something opens it to write, which nothing does
    // here. The kind of file has to be checked before such an open.
    QTest::newRow("a pipe") << Hostile::Pipe << "it is not a regular file";
    // Reading such a device to its end would never finish, so it must be turned down by its kind.
    QTest::newRow("a link to an endless device") << Hostile::EndlessDevice << "it is not a regular file";
    QTest::newRow("a link to nothing") << Hostile::DanglingLink << "it is a link to a file that does not exist";
}

void tst_ThemeCommands::importRefusesWhatIsNoRegularFileWithoutWaiting()
{
    QFETCH(Hostile, kind);
    QFETCH(QString, reason);
    // Built first and so destroyed last, which keeps it alive through the import and the removal
    // of the temporary folders.
    const Watchdog watchdog("an import of a page theme from something that is no file");
    Commands c;
    const QString path = c.file(QStringLiteral("theme"));
    makeHostile(path, kind);
    c.dialogs.answerFile(Kind::OpenFile, path);
    c.dialogs.expectError();
    QVERIFY(!c.importTheme());
    // The reason depends on what stands at the path, while the name shown is that of the chosen
    // path, also when it is a link.
    QCOMPARE(c.message(), QStringLiteral("Could not read theme: %1.").arg(reason));
}

// Unlike QTEST_APPLESS_MAIN, this creates an application object before the tests run. The moc file
// is included below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_ThemeCommands)
#include "tst_ThemeCommands.moc"
