#include "PaletteCommands.h"

#include "colorlist/ColorListCommands.h"
#include "colorlist/ColorListFile.h"
#include "colorlist/ExportFiles.h"
#include "colorlist/PaletteFormats.h"
#include "colorlist/PaletteWriters.h"
#include "colorlist/SavedColors.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FilePaths.h"
#include "platform/files/WholeFile.h"

#include <QCoreApplication>

#include <algorithm>

namespace colorlist {

namespace {

struct PaletteTexts
{
    Q_DECLARE_TR_FUNCTIONS(PaletteCommands)
};

// The four formats as the dialogs list them, each filter pair at the position of its format.
constexpr PaletteFormat filterFormats[] = {PaletteFormat::Gimp, PaletteFormat::Css, PaletteFormat::Text,
                                           PaletteFormat::Tokens};
QString formatFilters()
{
    return fileFilter({
        {PaletteTexts::tr("GIMP Palette"), "(*.gpl)", "*.gpl"},
        {PaletteTexts::tr("CSS Custom Properties"), "(*.css)", "*.css"},
        {PaletteTexts::tr("Text"), "(*.txt)", "*.txt"},
        {PaletteTexts::tr("Design Tokens"), "(*.tokens.json; *.tokens; *.json)", "*.tokens.json; *.tokens; *.json"},
    });
}

QString changedNamesMessage(qsizetype count)
{
    return PaletteTexts::tr("%n name(s) were changed to fit the format.", nullptr, int(count));
}

// What the export wrote.
QString exportedSentence(const QString& file, const PaletteExport& palette)
{
    //: %1 is the file's name.
    return PaletteTexts::tr("Exported %n color(s) to %1.", nullptr, int(palette.written)).arg(file);
}

// What the export left out and changed, after what it wrote; nothing when it wrote every entry as it is.
std::optional<QString> exportedMessage(const QString& file, const PaletteExport& palette)
{
    if (palette.leftOut == 0 && palette.changed == 0)
        return std::nullopt;
    QStringList sentences{exportedSentence(file, palette)};
    if (palette.leftOut > 0) {
        sentences << PaletteTexts::tr("%n entry(s) were left out because their values are not six hex digits.", nullptr,
                                      int(palette.leftOut));
    }
    if (palette.changed > 0)
        sentences << changedNamesMessage(palette.changed);
    return sentences.join(u' ');
}

} // namespace

std::optional<qsizetype> importColors(SavedColors& saved, Dialogs& dialogs, QWidget* parent, QUndoStack* undo)
{
    CommonDialog dialog(dialogs, parent);
    const ColorList& shown = saved.entries();
    const QString title = PaletteTexts::tr("Import Colors");
    const QString palettes = fileFilter({{PaletteTexts::tr("All Palettes"), "(*.gpl; *.css; *.txt; *.tokens; *.json)",
                                          "*.gpl; *.css; *.txt; *.tokens; *.json"}});
    const auto path = dialog.showOpen(title, palettes + u'|' + formatFilters(), FileDialogFlag::NoReadOnlyBox);
    if (!path)
        return std::nullopt;
    const QString file = shownName(*path);
    const auto tell = [&](const QString& text) { dialogs.showError({parent, title, text}); };

    const FileRead read = readWholeFile(*path, paletteMaxBytes);
    if (read.outcome != FileRead::Outcome::Read) {
        const QString reason =
            read.outcome == FileRead::Outcome::Missing ? PaletteTexts::tr("there is no such file") : read.reason;
        //: %1 is the file's name, %2 why it could not be read, in a few words ("it is a folder").
        tell(PaletteTexts::tr("Could not read %1: %2.").arg(file, reason));
        return std::nullopt;
    }
    const std::optional<PaletteFormat> format = paletteFormatOf(file, read.bytes);
    if (!format) {
        tell(PaletteTexts::tr("Could not import %1: its name does not end in .gpl, .css, .txt, .json or .tokens.")
                 .arg(file));
        return std::nullopt;
    }
    const qsizetype room = std::max<qsizetype>(maxListEntries - shown.size(), 0);
    const PaletteColors colors = readPalette(*format, read.bytes, room);
    const ColorList imported = importedEntries(colors);
    if (imported.isEmpty()) {
        tell(PaletteTexts::tr("No colors found in %1.").arg(file));
        return std::nullopt;
    }
    // Reading stopped at the first color past the room, so how many the file holds is not known.
    if (imported.size() > room) {
        tell(PaletteTexts::tr("%1 has more colors than the list has room for; the list has room for %2 more.")
                 .arg(file, QString::number(room)));
        return std::nullopt;
    }
    const qsizetype cut = std::count_if(colors.begin(), colors.end(),
                                        [](const PaletteColor& color) { return isCutOnImport(color.name); });
    const qsizetype first = shown.size();
    //: The undo step of an import.
    const QString step = PaletteTexts::tr("Import of %n Colors", nullptr, int(imported.size()));
    // Markers stay where they stand, as Add Current Color leaves them.
    if (!rewriteAndReload(saved, dialogs, parent, title, shown,
                          [&imported](const ColorList& records) { return records + imported; }, {undo, step}))
        return std::nullopt;
    if (cut > 0) {
        //: %1 is the file's name.
        const QString done = PaletteTexts::tr("Imported %n color(s) from %1.", nullptr, int(imported.size())).arg(file);
        dialogs.showInformation({parent, title, done + u' ' + changedNamesMessage(cut)});
    }
    return first;
}

ExportTarget exportTarget(const QString& path, PaletteFormat filterFormat)
{
    if (const std::optional<PaletteFormat> named = paletteFormatOf(path))
        return {path, *named};
    return {completedPath(path, paletteExtension(filterFormat)), filterFormat};
}

std::optional<QString> exportList(const SavedColors& saved, Dialogs& dialogs, QWidget* parent)
{
    CommonDialog dialog(dialogs, parent);
    const ColorList& entries = saved.entries();
    const QString title = PaletteTexts::tr("Export List");
    const auto chosen = dialog.showSaveWithFilter(title, formatFilters(),
                                                  FileDialogFlag::LongNames | FileDialogFlag::NoReadOnlyBox |
                                                      FileDialogFlag::ConfirmReplace);
    if (!chosen)
        return std::nullopt;
    const ExportTarget target =
        exportTarget(chosen->path, filterFormats[std::clamp(chosen->filter, 0, int(std::size(filterFormats)) - 1)]);
    const QString file = shownName(target.path);
    const auto tell = [&](const QString& text) { dialogs.showError({parent, title, text}); };
    if (const auto refusal = ownFileRefusal(saved.folder(), target.path, file)) {
        tell(*refusal);
        return std::nullopt;
    }
    if (asksBeforeReplacing(chosen->path, target.path) && !dialogs.askYesNo({parent, title, replaceQuestion(file)}))
        return std::nullopt;
    const PaletteExport palette = writePalette(target.format, entries);
    if (const auto failure = writeWholeFile(target.path, palette.bytes)) {
        tell(PaletteTexts::tr("Could not export the color list to %1: %2.").arg(file, *failure));
        return std::nullopt;
    }
    if (const auto message = exportedMessage(file, palette))
        dialogs.showInformation({parent, title, *message});
    if (palette.leftOut > 0)
        return std::nullopt;
    return exportedSentence(file, palette);
}

} // namespace colorlist
