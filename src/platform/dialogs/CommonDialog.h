#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <optional>

// One pair of a file dialog's filter: the description the user reads, the patterns shown after it (in
// parentheses) and the patterns the dialog matches.
struct FileFilterPair
{
    QString description;
    const char* shownPatterns;
    const char* patterns;
};

// The filter text of the pairs, as the open and save dialogs take it: "Web Documents (*.html; *.htm)|*.html;
// *.htm|...", each description followed by a blank and its shown patterns.
QString fileFilter(std::initializer_list<FileFilterPair> pairs);

// The open, save, colour and help dialogs of one window, each asked for with what it shows and modal to that
// window.
class CommonDialog
{
    Q_DECLARE_TR_FUNCTIONS(CommonDialog)

public:
    CommonDialog(Dialogs& dialogs, QWidget* owner);

    // The colour dialog "Color", starting at the initial colour with its part for custom colours open: the colour
    // chosen, or the initial colour itself when the user cancelled.
    [[nodiscard]] colour::ColorValue chooseColor(colour::ColorValue initial);
    // The same dialog: the colour chosen, or nothing when the user cancelled.
    [[nodiscard]] std::optional<colour::ColorValue> askColor(colour::ColorValue initial);
    // The open and save dialogs: the chosen file's full path, or nothing when the user cancelled. The filter is
    // pairs of description and patterns, every item separated by "|", patterns by "; ".
    [[nodiscard]] std::optional<QString> showOpen(const QString& title, const QString& filter, FileDialogFlags flags);
    [[nodiscard]] std::optional<QString> showSave(const QString& title, const QString& filter, FileDialogFlags flags);
    // The save dialog that also tells which of the filter's pairs was chosen.
    [[nodiscard]] std::optional<Dialogs::SaveChoice> showSaveWithFilter(const QString& title, const QString& filter,
                                                                        FileDialogFlags flags);
    // Opens the help viewer on the help file, at the topic's anchor when one is named, and returns at once.
    void showHelp(const QString& helpFile, HelpCommand command, const QString& topic = {});

private:
    Dialogs& m_dialogs;
    QPointer<QWidget> m_owner;
};
