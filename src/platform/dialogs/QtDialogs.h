#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QPointer>
#include <QStringList>

class HelpViewer;

// The program's dialogs: Qt's colour and file dialogs and message boxes, and the help viewer.
class QtDialogs : public Dialogs
{
public:
    // The help viewer speaks the language ("de"; empty for English) where it has a page in it.
    explicit QtDialogs(QString language = {}) : m_language(std::move(language)) {}

    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<SaveChoice> saveFileWithFilter(const FileRequest& request) override;
    std::optional<colour::ColorValue> chooseColor(const ColorRequest& request) override;
    void showHelp(const HelpRequest& request) override;
    void showError(const MessageRequest& request) override;
    void showInformation(const MessageRequest& request) override;
    bool askYesNo(const MessageRequest& request) override;
    QString askText(const TextRequest& request) override;

private:
    QString m_language;
    // The one help viewer, made on first use, and anew after the user closed it.
    QPointer<HelpViewer> m_helpViewer;
};

// A "|"-separated filter text ("Text (*.txt)|*.txt; *.text|All Files (*.*)|*.*") as Qt name filters, one per
// pair. Each keeps its description as the text shown and ends in its own pattern list, which Qt reads.
QStringList qtNameFilters(const QString& filter);
