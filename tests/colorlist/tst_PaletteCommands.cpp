#include "colorlist/PaletteCommands.h"

#include "colorlist/ColorListCommands.h"
#include "colorlist/ColorListFile.h"
#include "colorlist/SavedColors.h"
#include "platform/dialogs/CommonDialog.h"
#include "support/FakeEditor.h"
#include "support/HostileFiles.h"
#include "support/TestFiles.h"
#include "support/Watchdog.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

using Kind = FakeDialogs::Kind;
using colorlist::ColorList;
using colorlist::PaletteFormat;

Q_DECLARE_METATYPE(PaletteFormat)

namespace {

const QByteArray twoEntries = "\"Sea green\",\"2E8B57\"\r\n\"Brick\",\"B22222\"\r\n";
const QByteArray withSky = twoEntries + "\"Sky\",\"87CEEB\"\r\n";
const QByteArray marker = "\"(Empty)\"\r\n";

const QString exportFilter =
    QStringLiteral("GIMP Palette (*.gpl)|*.gpl|CSS Custom Properties (*.css)|*.css|Text (*.txt)|*.txt|"
                   "Design Tokens (*.tokens.json; *.tokens; *.json)|*.tokens.json; *.tokens; *.json");
const QString importFilter = QStringLiteral("All Palettes (*.gpl; *.css; *.txt; *.tokens; *.json)|"
                                            "*.gpl; *.css; *.txt; *.tokens; *.json|") +
                             exportFilter;

// A colours file of that many entries, "Color 1" to "Color n", all black.
QByteArray listOf(int count)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "\"Color " + QByteArray::number(i) + "\",\"000000\"\r\n";
    return bytes;
}

// The palette commands over the saved colours of a colours file, with a folder of palettes beside it. The saved
// colours are what the file holds when the test starts.
struct Commands
{
    FakeEditor editor;
    FakeDialogs& dialogs = editor.fakeDialogs;
    colorlist::SavedColors saved{editor.folder.path(), nullptr};
    // How often the saved colours were loaded again after the first load.
    QSignalSpy reloads{&saved, &colorlist::SavedColors::loaded};
    QTemporaryDir palettes;

    explicit Commands(const QByteArray& colorsFile)
    {
        writeFileBytes(colorsPath(), colorsFile);
        saved.load();
        reloads.clear();
    }
    QString colorsPath() const { return editor.folder.filePath(QStringLiteral("colors.dat")); }
    QByteArray colorsFile() const { return fileBytes(colorsPath()); }
    QString palettePath(const QString& name) const { return palettes.filePath(name); }
    QString palette(const QString& name, const QByteArray& bytes) const
    {
        writeFileBytes(palettePath(name), bytes);
        return palettePath(name);
    }

    // Imports the palette at the path, the user acknowledging a message after it when told so.
    void import(const QString& path, bool message = false)
    {
        dialogs.answerFile(Kind::OpenFile, path);
        if (message)
            dialogs.expectError();
        colorlist::importColors(saved, dialogs, nullptr);
    }
    // Imports the palette at the path, the user acknowledging a note on how it went when told so.
    void importWithNote(const QString& path, bool note)
    {
        dialogs.answerFile(Kind::OpenFile, path);
        if (note)
            dialogs.expectInformation();
        colorlist::importColors(saved, dialogs, nullptr);
    }
    QString message() const { return dialogs.messageAfterDialog(); }
};

} // namespace

class tst_PaletteCommands : public QObject
{
    Q_OBJECT
private slots:
    void importAsksForAPaletteAndACancelChangesNothing();
    void importAppendsEveryColorInOneRewrite_data();
    void importAppendsEveryColorInOneRewrite();
    void importOfOneColorWritesWhatAddWrites_data();
    void importOfOneColorWritesWhatAddWrites();
    void refusedImportLeavesTheListByteIdentical_data();
    void refusedImportLeavesTheListByteIdentical();
    void specialPaletteFilesAreRefusedWithoutWaiting_data();
    void specialPaletteFilesAreRefusedWithoutWaiting();
    void importIntoAListChangedElsewhereReloadsInstead();
    void largeImportIsOneRewriteAndOneReload();
    void importOfAnyPaletteTakesAFewTimesItsSize_data();
    void importOfAnyPaletteTakesAFewTimesItsSize();
    void exportTargetTakesTheFormatFromTheNameOrTheFilter_data();
    void exportTargetTakesTheFormatFromTheNameOrTheFilter();
    void exportWritesTheChosenFormat_data();
    void exportWritesTheChosenFormat();
    void exportAsksBeforeReplacingTheNameItCompleted_data();
    void exportAsksBeforeReplacingTheNameItCompleted();
    void exportTellsWhatItLeftOutAndChanged_data();
    void exportTellsWhatItLeftOutAndChanged();
    void importTellsOfTheNamesItCut_data();
    void importTellsOfTheNamesItCut();
    void exportNeverReplacesWhatIsNoFile_data();
    void exportNeverReplacesWhatIsNoFile();
    void exportRefusesTheListAndTheFilesKeptBesideIt_data();
    void exportRefusesTheListAndTheFilesKeptBesideIt();
};

void tst_PaletteCommands::importAsksForAPaletteAndACancelChangesNothing()
{
    // GIVEN a list WHEN Import Colors is cancelled
    Commands c(twoEntries);
    c.dialogs.answerFile(Kind::OpenFile, std::nullopt);
    colorlist::importColors(c.saved, c.dialogs, nullptr);
    // THEN the open dialog offered the three formats, all of them first, and nothing else happened
    QCOMPARE(c.dialogs.questions().size(), 1);
    const FakeDialogs::Question q = c.dialogs.questions().first();
    QCOMPARE(q.kind, Kind::OpenFile);
    QCOMPARE(q.title, QStringLiteral("Import Colors"));
    QCOMPARE(q.filter, importFilter);
    QCOMPARE(q.fileFlags, FileDialogFlags(FileDialogFlag::NoReadOnlyBox));
    QCOMPARE(c.colorsFile(), twoEntries);
    QCOMPARE(int(c.reloads.size()), 0);
}

void tst_PaletteCommands::importAppendsEveryColorInOneRewrite_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("palette");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("gpl") << twoEntries << "harbor.gpl" << QByteArray("GIMP Palette\n#\n255 0 0\tRed\n0 0 255\n")
                         << twoEntries + "\"Red\",\"FF0000\"\r\n\"0000FF\",\"0000FF\"\r\n";
    QTest::newRow("css after the marker")
        << marker << "theme.css" << QByteArray(":root { --brand: #336699 }\nh1 { color: gold }")
        << QByteArray("\"(Empty)\",\"\"\r\n\"brand\",\"336699\"\r\n\"h1 color\",\"FFD700\"\r\n");
    QTest::newRow("txt, the extension in capitals")
        << twoEntries << "NOTES.TXT" << QByteArray("#ff8000 Say \"hi\"\nteal (Empty)\n")
        << twoEntries + "\"Say 'hi'\",\"FF8000\"\r\n\"Empty\",\"008080\"\r\n";
    QTest::newRow("a Latin-1 name") << twoEntries << "old.gpl" << QByteArray("1 2 3 Caf\xE9\n")
                                    << twoEntries + "\"Caf\xC3\xA9\",\"010203\"\r\n";
    // The header tells a GIMP palette whatever its name, as GIMP's own first palettes had no extension.
    const QByteArray web("GIMP Palette\nName: Web\nColumns: 4\n#\n255   0   0\tred\n  0 128   0\tgreen\n");
    const QByteArray webEntries = twoEntries + "\"red\",\"FF0000\"\r\n\"green\",\"008000\"\r\n";
    QTest::newRow("a GIMP palette named .css") << twoEntries << "web.css" << web << webEntries;
    QTest::newRow("a GIMP palette named .txt") << twoEntries << "web.txt" << web << webEntries;
    QTest::newRow("a GIMP palette with no extension") << twoEntries << "Web" << web << webEntries;
    QTest::newRow("a GIMP palette after a mark and blanks")
        << twoEntries << "web.css"
        << "\xEF\xBB\xBF \tGIMP Palette \r\n" + web.sliced(13) << webEntries;
    QTest::newRow("tokens in groups")
        << twoEntries << "brand.tokens.json"
        << QByteArray(R"({"brand": {"$type": "color", "sea": {"$value": {"colorSpace": "srgb", "components": [0.2, 0.4,
            0.6]}}, "$root": {"$value": "#ff0000"}}, "size": {"$type": "number", "$value": 4}})")
        << twoEntries + "\"brand.sea\",\"336699\"\r\n\"brand\",\"FF0000\"\r\n";
    QTest::newRow("a GIMP palette in UTF-16 named .txt")
        << twoEntries << "garden.txt" << fileBytes(QStringLiteral(HUEBENCH_PALETTES "/garden-utf16le.gpl"))
        << twoEntries +
               "\"Gr\xC3\xBCn\",\"228B22\"\r\n\"\xE9\x9D\x92\",\"0000FF\"\r\n\"\xF0\x9F\x8C\xBC Daisy\",\"FFD700\"\r\n";
}

void tst_PaletteCommands::importAppendsEveryColorInOneRewrite()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, palette);
    QFETCH(QByteArray, after);
    // GIVEN a list and a palette WHEN the palette is imported
    Commands c(before);
    c.import(c.palette(name, palette));
    // THEN its colors follow the list's entries, stored as Add Current Color stores a color, with one reload and
    // no message
    QCOMPARE(c.colorsFile(), after);
    QCOMPARE(int(c.reloads.size()), 1);
    QCOMPARE(c.dialogs.questions().size(), 1);
}

void tst_PaletteCommands::importOfOneColorWritesWhatAddWrites_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::newRow("two entries") << twoEntries;
    QTest::newRow("the marker") << marker;
    QTest::newRow("no file") << QByteArray();
}

void tst_PaletteCommands::importOfOneColorWritesWhatAddWrites()
{
    QFETCH(QByteArray, before);
    // GIVEN two folders with the same colours file
    Commands imported(before);
    Commands added(before);
    if (before.isNull()) {
        QFile::remove(imported.colorsPath());
        QFile::remove(added.colorsPath());
    }
    // WHEN a one-color palette is imported into one, and the same color added to the other by Add Current Color
    imported.import(imported.palette(QStringLiteral("one.txt"), "#5F9EA0 Cadet"));
    added.editor.hexText = QStringLiteral("5F9EA0");
    added.editor.decimals = QStringList{"95", "158", "160"};
    added.dialogs.answerText(QStringLiteral("Cadet"));
    colorlist::addCurrentColor(added.saved, added.dialogs, added.editor, nullptr);
    // THEN both files hold the same bytes
    QCOMPARE(imported.colorsFile(), added.colorsFile());
    QCOMPARE(imported.reloads.size(), added.reloads.size());
}

void tst_PaletteCommands::refusedImportLeavesTheListByteIdentical_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("palette"); // null: no file at all
    QTest::addColumn<QString>("message");
    QTest::newRow("no color") << twoEntries << "empty.gpl" << QByteArray("GIMP Palette\nName: Nothing\n#\n")
                              << "No colors found in empty.gpl.";
    QTest::newRow("an empty file") << twoEntries << "empty.css" << QByteArray("") << "No colors found in empty.css.";
    QByteArray noise;
    for (int i = 0; i < (2 << 20); ++i)
        noise += char(i * 37 % 251);
    for (const char* file : {"noise.gpl", "noise.css", "noise.txt"})
        QTest::addRow("megabytes of binary, %s", file)
            << twoEntries << file << noise << QStringLiteral("No colors found in %1.").arg(QLatin1String(file));
    QTest::newRow("another extension")
        << twoEntries << "colors.pal" << QByteArray("0 0 0 Black\n")
        << "Could not import colors.pal: its name does not end in .gpl, .css, .txt, .json or .tokens.";
    QTest::newRow("tokens, none a color")
        << twoEntries << "sizes.tokens" << QByteArray(R"({"s": {"$type": "number", "$value": 4}})")
        << "No colors found in sizes.tokens.";
    QTest::newRow("no such file") << twoEntries << "gone.gpl" << QByteArray()
                                  << "Could not read gone.gpl: there is no such file.";
    QTest::newRow("too large") << twoEntries << "huge.txt" << QByteArray((16 << 20) + 1, '\n')
                               << "Could not read huge.txt: it is larger than 16 MB.";
    QTest::newRow("more than the room left")
        << listOf(32760) << "ten.txt" << QByteArray("red\n").repeated(10)
        << "ten.txt has more colors than the list has room for; the list has room for 7 more.";
    QTest::newRow("a full list") << listOf(32767) << "one.gpl" << QByteArray("1 2 3 One\n")
                                 << "one.gpl has more colors than the list has room for; the list has room for 0 more.";
}

void tst_PaletteCommands::refusedImportLeavesTheListByteIdentical()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, name);
    QFETCH(QByteArray, palette);
    QFETCH(QString, message);
    // GIVEN a list, and a palette that holds no color, cannot be read or does not fit
    Commands c(before);
    const QString path = palette.isNull() ? c.palettePath(name) : c.palette(name, palette);
    // WHEN it is imported
    c.import(path, true);
    // THEN the message says why, the list is as it was to the byte, and nothing is reloaded
    QCOMPARE(c.message(), message);
    QCOMPARE(c.dialogs.questions().last().title, QStringLiteral("Import Colors"));
    QCOMPARE(c.colorsFile(), before);
    QCOMPARE(int(c.reloads.size()), 0);
}

void tst_PaletteCommands::specialPaletteFilesAreRefusedWithoutWaiting_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe") << Hostile::Pipe << "it is not a regular file";
    QTest::newRow("link to an endless device") << Hostile::EndlessDevice << "it is not a regular file";
    QTest::newRow("socket") << Hostile::Socket << "it is not a regular file";
    QTest::newRow("folder") << Hostile::Folder << "it is a folder";
    QTest::newRow("link to nothing") << Hostile::DanglingLink << "it is a link to a file that does not exist";
    QTest::newRow("read fails") << Hostile::ReadFails << "the disk reported an error";
}

void tst_PaletteCommands::specialPaletteFilesAreRefusedWithoutWaiting()
{
    QFETCH(Hostile, kind);
    QFETCH(QString, reason);
    const Watchdog watchdog("an import from a file that is no palette");
    // GIVEN something that is no regular file where the palette is chosen
    Commands c(twoEntries);
    const QString path = c.palettePath(QStringLiteral("p.gpl"));
    makeHostile(path, kind);
    // WHEN it is imported THEN it is refused at once with the reason, and the list is as it was
    c.import(path, true);
    QCOMPARE(c.message(), QStringLiteral("Could not read p.gpl: %1.").arg(reason));
    QCOMPARE(c.colorsFile(), twoEntries);
    QCOMPARE(int(c.reloads.size()), 0);
}

void tst_PaletteCommands::importIntoAListChangedElsewhereReloadsInstead()
{
    // GIVEN a list shown with two entries while another program has added a third to the file
    Commands c(twoEntries);
    writeFileBytes(c.colorsPath(), withSky);
    // WHEN a palette is imported
    c.import(c.palette(QStringLiteral("one.gpl"), "1 2 3 One\n"), true);
    // THEN the file is reloaded, not rewritten, and the user is told
    QCOMPARE(c.message(),
             QStringLiteral("The color list was changed by another program. It has been reloaded; please try again."));
    QCOMPARE(c.colorsFile(), withSky);
    QCOMPARE(int(c.reloads.size()), 1);
}

void tst_PaletteCommands::largeImportIsOneRewriteAndOneReload()
{
    // GIVEN a list of 20,000 entries and a palette of 10,000 colors
    Commands c(listOf(20000));
    QByteArray palette("GIMP Palette\nName: Many\n#\n");
    QByteArray expected = listOf(20000);
    for (int i = 0; i < 10000; ++i) {
        const int red = i % 256, green = i / 256;
        palette +=
            QByteArray::number(red) + ' ' + QByteArray::number(green) + " 7\tShade " + QByteArray::number(i) + '\n';
        expected += "\"Shade " + QByteArray::number(i) + "\",\"" +
                    QByteArray::number(red * 65536 + green * 256 + 7, 16).toUpper().rightJustified(6, '0') + "\"\r\n";
    }
    // WHEN it is imported THEN the file holds all 30,000 entries after one reload
    c.import(c.palette(QStringLiteral("many.gpl"), palette));
    QCOMPARE(c.colorsFile(), expected);
    QCOMPARE(int(c.reloads.size()), 1);
    QCOMPARE(c.dialogs.questions().size(), 1);
}

void tst_PaletteCommands::importOfAnyPaletteTakesAFewTimesItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("palette");
    QTest::addColumn<QString>("message"); // empty: the colors are added
    // Each palette as large as one may be, filled with what costs the most memory for its bytes.
    const qsizetype most = colorlist::paletteMaxBytes - 16;
    const auto filled = [most](const QByteArray& start, const QByteArray& repeated, const QByteArray& end) {
        return start + repeated.repeated((most - start.size() - end.size()) / repeated.size()) + end;
    };
    const QString tooMany =
        QStringLiteral("%1 has more colors than the list has room for; the list has room for 32767 more.");
    QTest::newRow("text, the shortest colors") << "short.txt" << filled({}, "red\n", {}) << tooMany.arg("short.txt");
    QTest::newRow("GIMP, the shortest colors") << "short.gpl" << filled({}, "0 0 0\n", {}) << tooMany.arg("short.gpl");
    QTest::newRow("text, a Latin-1 line before the colors")
        << "latin.txt" << filled("caf\xE9\n", "red\n", {}) << tooMany.arg("latin.txt");
    QTest::newRow("CSS, one declaration of colors")
        << "one.css" << filled("a{b:", "red ", "}") << tooMany.arg("one.css");
    QTest::newRow("CSS, a function of colors")
        << "call.css" << filled("a{b:f(", "red ", ")}") << tooMany.arg("call.css");
    QTest::newRow("CSS, a function never closed")
        << "open.css" << filled("a{b:f(", "red ", {}) << tooMany.arg("open.css");
    const QString noColors = QStringLiteral("No colors found in %1.");
    QTest::newRow("tokens, the shortest colors")
        << "short.tokens" << filled(R"({"$type":"color",)", R"("a":{"$value":"red"},)", R"("b":{"$value":"red"}})")
        << tooMany.arg("short.tokens");
    QTest::newRow("tokens, the shortest tokens, and an alias")
        << "tiny.tokens" << filled("{", R"("a":{"$value":0},)", R"("b":{"$type":"color","$value":"{a}"}})")
        << noColors.arg("tiny.tokens");
    QTest::newRow("tokens, a group for each")
        << "groups.tokens" << filled("{", R"("g":{"a":{"$value":0}},)", R"("b":0})") << noColors.arg("groups.tokens");
    QTest::newRow("GIMP, names as long as the list keeps")
        << "long.gpl" << filled({}, "1 2 3 " + QByteArray(1000, 'x') + '\n', {}) << QString();
}

void tst_PaletteCommands::importOfAnyPaletteTakesAFewTimesItsSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, palette);
    QFETCH(QString, message);
    // GIVEN a palette of 16 MB
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    writeFileBytes(path, palette);
    // WHEN a program of its own imports it
    QProcess importer;
    importer.start(QStringLiteral(HUEBENCH_IMPORTER), {path});
    QVERIFY(importer.waitForFinished(120000));
    QCOMPARE(importer.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(importer.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    // THEN the import raised the program's peak memory by no more than a few times the palette's size (where
    // AddressSanitizer keeps freed memory aside to catch its use, the peak counts far more than is in use), and the
    // user is told as always
#ifndef HUEBENCH_SANITIZE
    const qint64 grownBytes = lines.first().toLongLong() * 1024;
    QVERIFY2(grownBytes < 8 * palette.size(), qPrintable(QStringLiteral("%1 MB").arg(grownBytes >> 20)));
#endif
    QCOMPARE(lines.sliced(1), message.isEmpty() ? QStringList() : QStringList{message});
}

void tst_PaletteCommands::exportTargetTakesTheFormatFromTheNameOrTheFilter_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<PaletteFormat>("filter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<PaletteFormat>("format");
    QTest::newRow("no extension: the filter's")
        << "/p/all2" << PaletteFormat::Css << "/p/all2.css" << PaletteFormat::Css;
    QTest::newRow("no extension, gpl") << "/p/all2" << PaletteFormat::Gimp << "/p/all2.gpl" << PaletteFormat::Gimp;
    QTest::newRow("a dot in the folder only")
        << "/p/v1.2/all2" << PaletteFormat::Text << "/p/v1.2/all2.txt" << PaletteFormat::Text;
    QTest::newRow("a leading dot is no extension")
        << "/p/.colors" << PaletteFormat::Text << "/p/.colors.txt" << PaletteFormat::Text;
    QTest::newRow("no extension, tokens")
        << "/p/all2" << PaletteFormat::Tokens << "/p/all2.tokens.json" << PaletteFormat::Tokens;
    QTest::newRow(".tokens under the CSS filter")
        << "/p/a.tokens" << PaletteFormat::Css << "/p/a.tokens" << PaletteFormat::Tokens;
    QTest::newRow(".json under the CSS filter")
        << "/p/a.json" << PaletteFormat::Css << "/p/a.json" << PaletteFormat::Tokens;
    QTest::newRow(".gpl under the text filter")
        << "/p/a.gpl" << PaletteFormat::Text << "/p/a.gpl" << PaletteFormat::Gimp;
    QTest::newRow(".CSS in capitals") << "/p/a.CSS" << PaletteFormat::Gimp << "/p/a.CSS" << PaletteFormat::Css;
    QTest::newRow(".Txt") << "/p/a.Txt" << PaletteFormat::Css << "/p/a.Txt" << PaletteFormat::Text;
    QTest::newRow("another extension is kept")
        << "/p/colors.dat" << PaletteFormat::Css << "/p/colors.dat" << PaletteFormat::Css;
}

void tst_PaletteCommands::exportTargetTakesTheFormatFromTheNameOrTheFilter()
{
    QFETCH(QString, chosen);
    QFETCH(PaletteFormat, filter);
    QFETCH(QString, path);
    QFETCH(PaletteFormat, format);
    const colorlist::ExportTarget target = colorlist::exportTarget(chosen, filter);
    QCOMPARE(target.path, path);
    QCOMPARE(target.format, format);
}

void tst_PaletteCommands::exportWritesTheChosenFormat_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("name");    // as chosen in the dialog, where a file stands already
    QTest::addColumn<QString>("written"); // the file written
    QTest::addColumn<QByteArray>("bytes");
    // Written by hand: 2E8B57 is 46 139 87, B22222 is 178 34 34.
    const QByteArray gpl("GIMP Palette\nName: Huebench colors\n#\n 46 139  87\tSea green\n178  34  34\tBrick\n");
    const QByteArray css(":root {\n  --sea-green: #2E8B57;\n  --brick: #B22222;\n}\n");
    const QByteArray txt("#2E8B57 Sea green\n#B22222 Brick\n");
    // Each component the byte divided by 255, as JavaScript's JSON.stringify writes the number.
    const QByteArray tokens(R"({
  "$schema": "https://www.designtokens.org/schemas/2025.10/format.json",
  "Sea green": {
    "$type": "color",
    "$value": {
      "colorSpace": "srgb",
      "components": [0.1803921568627451, 0.5450980392156862, 0.3411764705882353],
      "hex": "#2e8b57"
    }
  },
  "Brick": {
    "$type": "color",
    "$value": {
      "colorSpace": "srgb",
      "components": [0.6980392156862745, 0.13333333333333333, 0.13333333333333333],
      "hex": "#b22222"
    }
  }
}
)");
    QTest::newRow("gpl") << 0 << "out.gpl"
                         << "out.gpl" << gpl;
    QTest::newRow("css") << 1 << "out.css"
                         << "out.css" << css;
    QTest::newRow("txt") << 2 << "out.txt"
                         << "out.txt" << txt;
    QTest::newRow("the name's extension over the filter") << 2 << "out.gpl"
                                                          << "out.gpl" << gpl;
    QTest::newRow("tokens") << 3 << "out.tokens.json"
                            << "out.tokens.json" << tokens;
    QTest::newRow("no extension") << 1 << "all2"
                                  << "all2.css" << css;
    QTest::newRow("no extension, tokens") << 3 << "all2"
                                          << "all2.tokens.json" << tokens;
    QTest::newRow("tokens by the name") << 0 << "out.tokens"
                                        << "out.tokens" << tokens;
    QTest::newRow("a colors.dat of another folder") << 2 << "colors.dat"
                                                    << "colors.dat" << txt;
}

void tst_PaletteCommands::exportWritesTheChosenFormat()
{
    QFETCH(int, filter);
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QByteArray, bytes);
    // GIVEN a list, and a file there already WHEN it is exported under the name and filter
    Commands c(twoEntries);
    const QString path = c.palette(name, "old");
    c.dialogs.answerSaveWithFilter(path, filter);
    colorlist::exportList(c.saved, c.dialogs, nullptr);
    // THEN the save dialog offered the three formats, the file holds the list in its format, and nothing more is
    // said
    QCOMPARE(c.dialogs.questions().size(), 1);
    const FakeDialogs::Question q = c.dialogs.questions().first();
    QCOMPARE(q.kind, Kind::SaveFile);
    QCOMPARE(q.title, QStringLiteral("Export List"));
    QCOMPARE(q.filter, exportFilter);
    QCOMPARE(q.fileFlags, FileDialogFlag::LongNames | FileDialogFlag::NoReadOnlyBox | FileDialogFlag::ConfirmReplace);
    QCOMPARE(fileBytes(c.palettePath(written)), bytes);
    if (written != name)
        QCOMPARE(fileBytes(path), QByteArray("old"));
    QCOMPARE(c.colorsFile(), twoEntries);
    QCOMPARE(int(c.reloads.size()), 0);
}

void tst_PaletteCommands::exportAsksBeforeReplacingTheNameItCompleted_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_PaletteCommands::exportAsksBeforeReplacingTheNameItCompleted()
{
    QFETCH(bool, replace);
    // GIVEN a list, and a file all2.css WHEN the list is exported as "all2" under the CSS filter
    Commands c(twoEntries);
    const QString existing = c.palette(QStringLiteral("all2.css"), "old");
    c.dialogs.answerSaveWithFilter(c.palettePath(QStringLiteral("all2")), 1);
    c.dialogs.answerYesNo(replace);
    colorlist::exportList(c.saved, c.dialogs, nullptr);
    // THEN the command asks, as the dialog asks for the name it was given, and replaces all2.css only on Yes
    QCOMPARE(c.dialogs.questions().size(), 2);
    const FakeDialogs::Question q = c.dialogs.questions().last();
    QCOMPARE(q.kind, Kind::YesNo);
    QCOMPARE(q.title, QStringLiteral("Export List"));
    QCOMPARE(q.text, QStringLiteral("all2.css already exists. Do you want to replace it?"));
    QCOMPARE(fileBytes(existing),
             replace ? QByteArray(":root {\n  --sea-green: #2E8B57;\n  --brick: #B22222;\n}\n") : QByteArray("old"));
    QVERIFY(!QFileInfo::exists(c.palettePath(QStringLiteral("all2"))));
}

void tst_PaletteCommands::exportTellsWhatItLeftOutAndChanged_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray three("\"Good\",\"00ff00\"\r\n\"Short\",\"FFF\"\r\n\"Words\",\"not hex\"\r\n");
    QTest::newRow("left out") << three << "out.txt" << 2 << QByteArray("#00FF00 Good\n")
                              << "Exported 1 color to out.txt. 2 entries were left out because their values are not "
                                 "six hex digits.";
    const QByteArray reds("\"Red\",\"FF0000\"\r\n\"red\",\"EE0000\"\r\n\"RED\",\"DD0000\"\r\n");
    QTest::newRow("two names made unique")
        << reds << "out.css" << 1
        << QByteArray(":root {\n  --red: #FF0000;\n  --red-2: #EE0000;\n  --red-3: #DD0000;\n}\n")
        << "Exported 3 colors to out.css. 2 names were changed to fit the format.";
    // 0x33, 0x66, 0x99 and 0xCC are 0.2, 0.4, 0.6 and 0.8 of 255.
    const auto grey = [](const char* name, const char* part, const char* hex) {
        return QByteArray("  \"") + name + "\": {\n    \"$type\": \"color\",\n    \"$value\": {\n" +
               "      \"colorSpace\": \"srgb\",\n      \"components\": [" + part + ", " + part + ", " + part +
               "],\n      \"hex\": \"#" + hex + "\"\n    }\n  }";
    };
    QTest::newRow("names the tokens format cannot hold")
        << QByteArray("\"v1.2\",\"333333\"\r\n\"$x\",\"666666\"\r\n\"ok\",\"999999\"\r\n\"ok\",\"CCCCCC\"\r\n")
        << "out.tokens.json" << 3
        << "{\n  \"$schema\": \"https://www.designtokens.org/schemas/2025.10/format.json\",\n" +
               grey("v1_2", "0.2", "333333") + ",\n" + grey("_x", "0.4", "666666") + ",\n" +
               grey("ok", "0.6", "999999") + ",\n" + grey("ok-2", "0.8", "cccccc") + "\n}\n"
        << "Exported 4 colors to out.tokens.json. 3 names were changed to fit the format.";
    QTest::newRow("one name's blanks dropped")
        << "\"Red \",\"FF0000\"\r\n\"Short\",\"FFF\"\r\n" + reds.sliced(15) << "out.gpl" << 0
        << QByteArray("GIMP Palette\nName: Huebench colors\n#\n255   0   0\tRed\n238   0   0\tred\n221   0   0\tRED\n")
        << "Exported 3 colors to out.gpl. 1 entry was left out because its value is not six hex digits. 1 name was "
           "changed to fit the format.";
}

void tst_PaletteCommands::exportTellsWhatItLeftOutAndChanged()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // GIVEN a list with values that are not six hex digits, or names the format cannot hold as they are
    Commands c(list);
    // WHEN it is exported
    const QString path = c.palettePath(name);
    c.dialogs.answerSaveWithFilter(path, filter);
    c.dialogs.expectInformation();
    colorlist::exportList(c.saved, c.dialogs, nullptr);
    // THEN the file holds what the format can, and the message after the save says what was left out or changed
    QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(c.message(), message);
    QCOMPARE(c.dialogs.questions().last().title, QStringLiteral("Export List"));

    // WHEN the export is cancelled THEN nothing more is asked or written
    c.dialogs.answerFile(Kind::SaveFile, std::nullopt);
    colorlist::exportList(c.saved, c.dialogs, nullptr);
    QVERIFY(c.dialogs.allAnswered());
    QCOMPARE(c.dialogs.questions().size(), 3);
}

void tst_PaletteCommands::importTellsOfTheNamesItCut_data()
{
    QTest::addColumn<QByteArray>("palette");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("message");
    const QByteArray cut = QByteArray(1000, 'x');
    QTest::newRow("a line of megabytes") << "1 2 3 " + QByteArray(4 << 20, 'x')
                                         << twoEntries + "\"" + cut + "\",\"010203\"\r\n"
                                         << "Imported 1 color from long.gpl. 1 name was changed to fit the format.";
    QTest::newRow("two of three") << "1 2 3 " + cut + "y\n4 5 6 Short\n7 8 9 \xC3\xA9" + cut + "\n"
                                  << twoEntries + "\"" + cut + "\",\"010203\"\r\n\"Short\",\"040506\"\r\n\"\xC3\xA9" +
                                         cut.sliced(1) + "\",\"070809\"\r\n"
                                  << "Imported 3 colors from long.gpl. 2 names were changed to fit the format.";
    // White space at the ends is no part of a name, whatever its length: here no-break spaces.
    QTest::newRow("none, once its white space is dropped")
        << "1 2 3 " + cut + QByteArray("\xC2\xA0").repeated(600) + "\n"
        << twoEntries + "\"" + cut + "\",\"010203\"\r\n"
        << QString();
}

void tst_PaletteCommands::importTellsOfTheNamesItCut()
{
    QFETCH(QByteArray, palette);
    QFETCH(QByteArray, after);
    QFETCH(QString, message);
    // GIVEN a palette with names longer than a list's name can be WHEN it is imported
    Commands c(twoEntries);
    c.importWithNote(c.palette(QStringLiteral("long.gpl"), palette), !message.isEmpty());
    // THEN the names are cut, and the message after the import counts them; without a cut nothing is said
    QCOMPARE(c.colorsFile(), after);
    QCOMPARE(int(c.reloads.size()), 1);
    if (message.isEmpty())
        QCOMPARE(c.dialogs.questions().size(), 1);
    else
        QCOMPARE(c.message(), message);
}

void tst_PaletteCommands::exportNeverReplacesWhatIsNoFile_data()
{
    QTest::addColumn<Hostile>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe") << Hostile::Pipe << "it is not a regular file";
    QTest::newRow("link to an endless device") << Hostile::EndlessDevice << "it is not a regular file";
    QTest::newRow("folder") << Hostile::Folder << "it is a folder";
}

void tst_PaletteCommands::exportNeverReplacesWhatIsNoFile()
{
    QFETCH(Hostile, kind);
    QFETCH(QString, reason);
    const Watchdog watchdog("an export onto something that is no file");
    // GIVEN something that is no regular file at the name chosen
    Commands c(twoEntries);
    const QString path = c.palettePath(QStringLiteral("out.gpl"));
    makeHostile(path, kind);
    const QString standing = nodeKind(path);
    // WHEN the list is exported there THEN it is left as it was and the message says why
    c.dialogs.answerSaveWithFilter(path, 0);
    c.dialogs.expectError();
    colorlist::exportList(c.saved, c.dialogs, nullptr);
    QCOMPARE(c.message(), QStringLiteral("Could not export the color list to out.gpl: %1.").arg(reason));
    QCOMPARE(nodeKind(path), standing);
}

// How the name chosen in Export leads to a file in the data folder.
enum class Lead { Itself, SymbolicLink, HardLink };
Q_DECLARE_METATYPE(Lead)

void tst_PaletteCommands::exportRefusesTheListAndTheFilesKeptBesideIt_data()
{
    QTest::addColumn<QString>("kept");     // the file in the data folder
    QTest::addColumn<QByteArray>("bytes"); // what it holds; null: nothing stands there
    QTest::addColumn<Lead>("lead");
    QTest::addColumn<QString>("chosen"); // the name chosen, in the palettes' folder unless the file itself
    QTest::addColumn<QString>("reason");
    const QString list = QStringLiteral("it is the color list itself");
    const QString own = QStringLiteral("it is a file Huebench keeps for itself");
    const QByteArray lock("4242\nhuebench\nhost\n");
    QTest::newRow("colors.dat") << "colors.dat" << twoEntries << Lead::Itself << "colors.dat" << list;
    QTest::newRow("a link to colors.dat") << "colors.dat" << twoEntries << Lead::SymbolicLink << "list.gpl" << list;
    QTest::newRow("a hard link to colors.dat") << "colors.dat" << twoEntries << Lead::HardLink << "list.css" << list;
    QTest::newRow("the lock") << "colors.dat.lock" << lock << Lead::Itself << "colors.dat.lock" << own;
    QTest::newRow("a link to the lock") << "colors.dat.lock" << lock << Lead::SymbolicLink << "lock.txt" << own;
    QTest::newRow("Preview.tmp") << "Preview.tmp" << QByteArray("<HTML>") << Lead::Itself << "Preview.tmp" << own;
    QTest::newRow("a hard link to Preview.tmp")
        << "Preview.tmp" << QByteArray("<HTML>") << Lead::HardLink << "page.txt" << own;
    // The program makes these names when it needs them, and would read, replace or delete what it found there.
    QTest::newRow("the lock before it is made")
        << "colors.dat.lock" << QByteArray() << Lead::Itself << "colors.dat.lock" << own;
    QTest::newRow("a link to Preview.tmp before it is made")
        << "Preview.tmp" << QByteArray() << Lead::SymbolicLink << "page.gpl" << own;
}

void tst_PaletteCommands::exportRefusesTheListAndTheFilesKeptBesideIt()
{
    QFETCH(QString, kept);
    QFETCH(QByteArray, bytes);
    QFETCH(Lead, lead);
    QFETCH(QString, chosen);
    QFETCH(QString, reason);
    // GIVEN a list, and a name in Export that leads to the list's own file, its lock or Preview.tmp
    Commands c(twoEntries);
    const QString keptPath = c.editor.folder.filePath(kept);
    if (!bytes.isNull())
        writeFileBytes(keptPath, bytes);
    QString path = keptPath;
    if (lead == Lead::SymbolicLink) {
        path = c.palettePath(chosen);
        QVERIFY(QFile::link(keptPath, path));
    } else if (lead == Lead::HardLink) {
        path = c.palettePath(chosen);
        QCOMPARE(::link(QFile::encodeName(keptPath).constData(), QFile::encodeName(path).constData()), 0);
    }
    // WHEN the list is exported there
    c.dialogs.answerSaveWithFilter(path, 0);
    c.dialogs.expectError();
    colorlist::exportList(c.saved, c.dialogs, nullptr);
    // THEN the export is refused, and nothing is written: the list and the file are as they were to the byte
    QCOMPARE(c.message(), QStringLiteral("Could not export to %1: %2.").arg(chosen, reason));
    QCOMPARE(c.colorsFile(), twoEntries);
    QCOMPARE(QFileInfo::exists(keptPath), !bytes.isNull());
    QCOMPARE(fileBytes(keptPath), bytes.isNull() ? QByteArray() : bytes);
    QCOMPARE(int(c.reloads.size()), 0);
}

QTEST_MAIN(tst_PaletteCommands)
#include "tst_PaletteCommands.moc"
