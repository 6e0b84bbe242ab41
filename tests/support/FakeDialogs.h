#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QList>
#include <QVariant>

#include <deque>

// Dialogs for tests: answers come from a script queued in advance, every question is recorded, and a question
// with no answer left (or an answer of the wrong kind) fails the running test.
class FakeDialogs : public Dialogs
{
public:
    enum class Kind { OpenFile, SaveFile, Color, Help, Error, Information, YesNo, Text };

    struct Question
    {
        Kind kind;
        QString title = {};
        QString filter = {};
        FileDialogFlags fileFlags = {};
        ColorDialogFlags colorFlags = {};
        colour::ColorValue initialColor = 0;
        QString helpFile = {};
        HelpCommand helpCommand = HelpCommand::Contents;
        QString helpTopic = {};
        QString text = {};
        QString initialText = {};
    };

    // An answer for the next question of that kind; std::nullopt is a cancel. A save dialog that tells its
    // filter gives the first one.
    void answerFile(Kind kind, std::optional<QString> path);
    // The next save dialog is answered with the file chosen under the filter at that position.
    void answerSaveWithFilter(const QString& path, int filter);
    void answerColor(std::optional<colour::ColorValue> color);
    // The next question is the help viewer, which has nothing to answer.
    void expectHelp() { m_answers.push_back({Kind::Help, {}}); }
    void answerYesNo(bool yes) { m_answers.push_back({Kind::YesNo, yes}); }
    // The typed answer of the next text prompt; an empty text is also what a cancel gives.
    void answerText(const QString& text) { m_answers.push_back({Kind::Text, text}); }
    // The next question is an error message, which the user can only acknowledge.
    void expectError() { m_answers.push_back({Kind::Error, {}}); }
    // The next question is a message that tells how a command went, which the user can only acknowledge.
    void expectInformation() { m_answers.push_back({Kind::Information, {}}); }

    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<SaveChoice> saveFileWithFilter(const FileRequest& request) override;
    std::optional<colour::ColorValue> chooseColor(const ColorRequest& request) override;
    void showHelp(const HelpRequest& request) override;
    void showError(const MessageRequest& request) override;
    void showInformation(const MessageRequest& request) override;
    bool askYesNo(const MessageRequest& request) override;
    QString askText(const TextRequest& request) override;

    const QList<Question>& questions() const { return m_questions; }
    // The one message (an error or a notice) a command gave after its file dialog, or the test fails.
    QString messageAfterDialog() const;
    bool allAnswered() const { return m_answers.empty(); }

private:
    struct Answer
    {
        Kind kind;
        QVariant value; // invalid for a cancel
    };
    QVariant take(Kind kind);

    std::deque<Answer> m_answers;
    QList<Question> m_questions;
};
