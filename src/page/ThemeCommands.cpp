/*
 * Runs the two theme commands from file dialog to status line. Export settles the path and format,
 * checks that the file may be written, then builds the bytes and writes them. Import reads the
 * file, counts the colours found and lays them over the current theme. Both give nothing on cancel
 * and on failure alike; a failure has already been shown to the user by then, so the caller need
 * not report it.
 */
#include "ThemeCommands.h"

#include "colorlist/ExportFiles.h"
#include "platform/dialogs/CommonDialog.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FilePaths.h"
#include "platform/files/WholeFile.h"

#include <QCoreApplication>

namespace page {

namespace {

// Gives the free functions below a tr() with the translation context "ThemeCommands".
struct ThemeTexts
{
    Q_DECLARE_TR_FUNCTIONS(ThemeCommands)
};

// The two formats as the save dialog lists them, each at the position of its filter.
constexpr ThemeFormat filterFormats[] = {ThemeFormat::Css, ThemeFormat::Tokens};

QString tokensFilter()
{
    return fileFilter(
        {{ThemeTexts::tr("Design Tokens"), "(*.tokens.json; *.tokens; *.json)", "*.tokens.json; *.tokens; *.json"}});
}

} // namespace

// The name's ending outranks the filter: "night.JSON" under the CSS filter keeps its name and
// holds tokens, while "night" becomes "night.css".
ThemeTarget themeTarget(const QString& path, ThemeFormat filterFormat)
{
    if (path.endsWith(QLatin1String(".css"), Qt::CaseInsensitive))
        return {path, ThemeFormat::Css};
    if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) ||
        path.endsWith(QLatin1String(".tokens"), Qt::CaseInsensitive))
        return {path, ThemeFormat::Tokens};
    const QLatin1String extension(filterFormat == ThemeFormat::Css ? ".css" : ".tokens.json");
    return {colorlist::completedPath(path, extension), filterFormat};
}

std::optional<QString> exportPageTheme(const PageTheme& theme, const QString& dataFolder, Dialogs& dialogs,
                                       QWidget* parent)
{
    CommonDialog dialog(dialogs, parent);
    const QString title = ThemeTexts::tr("Export Page Theme");
    // CSS has to stay first here, since the position of the chosen filter is used as an index into
    // filterFormats.
    const QString filters =
        fileFilter({{ThemeTexts::tr("CSS Style Sheet"), "(*.css)", "*.css"}}) + u'|' + tokensFilter();
    const auto chosen = dialog.showSaveWithFilter(
        title, filters, FileDialogFlag::LongNames | FileDialogFlag::NoReadOnlyBox | FileDialogFlag::ConfirmReplace);
    if (!chosen)
        return std::nullopt;
    // The clamp keeps the index inside the array whatever the dialog reports: -1 counts as 0
    // (CSS), 5 as 1 (tokens).
    const ThemeTarget target =
        themeTarget(chosen->path, filterFormats[std::clamp(chosen->filter, 0, int(std::size(filterFormats)) - 1)]);
    const QString file = shownName(target.path);
    const auto tell = [&](const QString& text) { dialogs.showError({parent, title, text}); };
    // Checks the completed path, the one that will be written, and does so before the user is
    // asked about replacing it.
    if (const auto refusal = colorlist::ownFileRefusal(dataFolder, target.path, file)) {
        tell(*refusal);
        return std::nullopt;
    }
    // The dialog's own question covered the name as chosen. If "night" became "night.css", that is
    // another file, which the user has not yet agreed to replace.
    if (colorlist::asksBeforeReplacing(chosen->path, target.path) &&
        !dialogs.askYesNo({parent, title, colorlist::replaceQuestion(file)}))
        return std::nullopt;
    // The whole content is in memory before the file is touched.
    const QByteArray bytes = target.format == ThemeFormat::Css ? themeCss(theme).toUtf8() : themeTokens(theme);
    if (const auto failure = writeWholeFile(target.path, bytes)) {
        //: %1 is the file's name, %2 why it could not be written, in a few words ("the disk is full").
        tell(ThemeTexts::tr("Could not export the page theme to %1: %2.").arg(file, *failure));
        return std::nullopt;
    }
    //: %1 is the file's name.
    return ThemeTexts::tr("Exported the page theme to %1.").arg(file);
}

std::optional<ImportedTheme> importPageTheme(const PageTheme& current, Dialogs& dialogs, QWidget* parent)
{
    CommonDialog dialog(dialogs, parent);
    const QString title = ThemeTexts::tr("Import Page Theme");
    // The filter only narrows what the dialog lists; whichever is chosen, the file is read as
    // tokens.
    const QString filters = tokensFilter() + u'|' + fileFilter({{ThemeTexts::tr("All Files"), "(*.*)", "*.*"}});
    const auto path = dialog.showOpen(title, filters, FileDialogFlag::NoReadOnlyBox);
    if (!path)
        return std::nullopt;
    const QString file = shownName(*path);
    const auto tell = [&](const QString& text) { dialogs.showError({parent, title, text}); };
    const FileRead read = readWholeFile(*path, themeMaxBytes);
    if (read.outcome != FileRead::Outcome::Read) {
        // A missing file carries its wording from here; other failures bring their own reason.
        const QString reason =
            read.outcome == FileRead::Outcome::Missing ? ThemeTexts::tr("there is no such file") : read.reason;
        //: %1 is the file's name, %2 why it could not be read, in a few words ("it is a folder").
        tell(ThemeTexts::tr("Could not read %1: %2.").arg(file, reason));
        return std::nullopt;
    }
    const ThemeColors colors = readThemeTokens(read.bytes);
    const qsizetype all = 2 * qsizetype(pageRoles.size());
    // Has to come before the test for a partial theme, as zero is also less than ten. Content that
    // is no token file ends here too, since readThemeTokens reports no errors of its own.
    if (colors.count() == 0) {
        tell(ThemeTexts::tr("Could not import %1: it holds no page theme.").arg(file));
        return std::nullopt;
    }
    // Only a notice: with 7 of 10 colours the import still goes on, and the other 3 come from
    // current.
    if (colors.count() < all) {
        //: %1 is the file's name; the page theme has ten colors, five for each color scheme.
        dialogs.showInformation({parent, title,
                                 ThemeTexts::tr("%1 gives %n of the ten page colors; the others stay as they were.",
                                                nullptr, int(colors.count()))
                                     .arg(file)});
    }
    //: %1 is the file's name.
    return ImportedTheme{colors.over(current), ThemeTexts::tr("Imported the page theme from %1.").arg(file)};
}

} // namespace page
