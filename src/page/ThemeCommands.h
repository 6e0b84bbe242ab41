#pragma once

#include "page/PageTheme.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class Dialogs;
class QWidget;

// The page theme's way out to other tools and in from them: Export Page Theme and Import Page Theme, which take and
// give a theme value. Every question and message goes under the command's title through the dialogs, over the
// parent window.
namespace page {

// The largest theme file that is read: far more than any file of page colours holds.
inline constexpr qint64 themeMaxBytes = qint64(16) << 20;

enum class ThemeFormat { Css, Tokens };

// Where Export Page Theme writes, and in which format.
struct ThemeTarget
{
    QString path;
    ThemeFormat format;
};

// A name that ends in .css is written as CSS, one that ends in .json (.tokens.json among them) or .tokens as Design
// Tokens, letter case free, whatever filter was shown; a file name without an extension gets the filter's format and
// extension (.css or .tokens.json); any other name is written as it is, in the filter's format.
ThemeTarget themeTarget(const QString& path, ThemeFormat filterFormat);

// Export Page Theme: asks for a file under two filters, CSS and Design Tokens, and writes the theme (themeCss as
// UTF-8, or themeTokens) where themeTarget says, whole, through the one safe writer. It asks before replacing a file
// whose name it completed, and refuses the files the program keeps in the data folder as Export List does. On
// success, a line for the status bar ("Exported the page theme to theme.css.").
std::optional<QString> exportPageTheme(const PageTheme& theme, const QString& dataFolder, Dialogs& dialogs,
                                       QWidget* parent);

// What Import Page Theme read: the theme, and a line for the status bar.
struct ImportedTheme
{
    PageTheme theme;
    QString status;
};

// Import Page Theme: asks for a Design Tokens file and gives current with each colour the file gives
// (readThemeTokens) in place of its own. A file that gives some of the ten colours but not all says so once it is
// read; the others stay as they are. A file that cannot be read, or gives none of them, changes nothing and says
// why. Nothing when the user cancelled or the file was refused.
std::optional<ImportedTheme> importPageTheme(const PageTheme& current, Dialogs& dialogs, QWidget* parent);

} // namespace page
