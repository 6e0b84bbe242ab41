#pragma once

#include "colour/ColorRules.h"

#include <QString>

#include <optional>

class QWidget;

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
        int flags = 0;  // 2: confirm replacing an existing file on save; 4: no read-only box; 0x200000: long names
    };
    struct ColorRequest
    {
        QWidget* parent = nullptr;
        QString title;
        int flags = 0; // 1: start from initial; 2: open fully
        colour::ColorValue initial = 0;
    };
    struct HelpRequest
    {
        QWidget* parent = nullptr;
        QString helpFile;
        static constexpr int contents = 3;   // the contents of helpFile
        static constexpr int helpOnHelp = 4; // how to use the help viewer
        int command = 0;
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
    // The chosen colour, or nothing when the user cancelled.
    virtual std::optional<colour::ColorValue> chooseColor(const ColorRequest& request) = 0;
    // Opens the help viewer and returns at once.
    virtual void showHelp(const HelpRequest& request) = 0;
    // Tells the user of a failure, with an OK button.
    virtual void showError(const MessageRequest& request) = 0;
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
