#pragma once

#include "colour/ColorRules.h"

#include <QFlags>
#include <QString>

#include <optional>

class QWidget;

// The flags of the common dialog's colour dialog, as the numbers it is handed.
enum class ColorDialogFlag {
    StartAtColor = 0x1, // the dialog starts at the colour it is given
    FullOpen = 0x2,     // the dialog opens with its part for custom colours shown
};
Q_DECLARE_FLAGS(ColorDialogFlags, ColorDialogFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ColorDialogFlags)

// The flags of the common dialog's open and save dialogs, as the numbers they are handed.
enum class FileDialogFlag {
    ConfirmReplace = 0x2, // saving over a file that exists asks first
    NoReadOnlyBox = 0x4,  // no box to open the file read-only
    LongNames = 0x200000, // long file names
};
Q_DECLARE_FLAGS(FileDialogFlags, FileDialogFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FileDialogFlags)

// What the help viewer is asked to show, as the numbers it is handed.
enum class HelpCommand {
    Contents = 3,   // the contents of the help file
    HelpOnHelp = 4, // how to use the help viewer
};

// Every modal interaction of the program goes through this interface, handed to the windows at construction:
// QtDialogs in the program, a scripted fake in tests.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    struct FileRequest
    {
        QWidget* parent = nullptr;
        QString title;
        QString filter; // pairs of description and patterns, every item separated by "|", patterns by "; "
        FileDialogFlags flags;
    };
    struct ColorRequest
    {
        QWidget* parent = nullptr;
        QString title;
        ColorDialogFlags flags;
        colour::ColorValue initial = 0;
    };
    struct HelpRequest
    {
        QWidget* parent = nullptr;
        QString helpFile;
        HelpCommand command = HelpCommand::Contents;
        QString topic = {}; // for the contents command, the help file's anchor to open at; none for its top
    };

    struct MessageRequest
    {
        QWidget* parent = nullptr;
        QString title;
        QString text;
    };

    // The chosen file's full path, or nothing when the user cancelled.
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileRequest& request) = 0;
    // A file chosen in a save dialog, and the filter it was chosen under: the position of that description and
    // patterns pair among the request's pairs, 0 for the first.
    struct SaveChoice
    {
        QString path;
        int filter = 0;
    };
    // The save dialog that tells which filter was chosen, or nothing when the user cancelled. A dialog that cannot
    // tell gives the first.
    virtual std::optional<SaveChoice> saveFileWithFilter(const FileRequest& request)
    {
        const std::optional<QString> path = saveFile(request);
        return path ? std::optional(SaveChoice{*path, 0}) : std::nullopt;
    }
    // The chosen colour, or nothing when the user cancelled.
    virtual std::optional<colour::ColorValue> chooseColor(const ColorRequest& request) = 0;
    // Opens the help viewer and returns at once.
    virtual void showHelp(const HelpRequest& request) = 0;
    // Tells the user of a failure, with an OK button.
    virtual void showError(const MessageRequest& request) = 0;
    // Tells the user how a command that did its work went, with an OK button.
    virtual void showInformation(const MessageRequest& request) = 0;
    // Asks a question with Yes (the default) and No and a question-mark icon; true for Yes.
    virtual bool askYesNo(const MessageRequest& request) = 0;

    struct TextRequest
    {
        QWidget* parent = nullptr;
        QString title;
        QString prompt;
        QString initial;
    };
    // Asks for one line of text, the box holding initial at first; a cancel gives an empty text.
    virtual QString askText(const TextRequest& request) = 0;
};
