#pragma once

#include "platform/files/ProgramFolder.h"
#include "platform/windows/ColorEditor.h"
#include "platform/windows/ProgramContext.h"
#include "platform/windows/WindowRegistry.h"
#include "support/FakeDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// The colour editor as the program's other windows see it, for testing a window on its own: it records what the
// window asks of it and does nothing else, unless the test gives it the editor's part of a reload. It holds
// scripted dialogs, a window registry of its own and a temporary program folder.
class FakeEditor : public ColorEditor
{
public:
    FakeEditor();

    // The colours brought in and the status texts, in the order they came: "color R G B", or the text itself.
    QStringList log;
    QList<colour::Components> broughtIn;
    // How often the window asked for the saved colours to be loaded again, and for the list button's picture.
    int reloads = 0;
    int refreshes = 0;
    // How often the window asked for the Page Preview.
    int pagePreviews = 0;

    // What the window reads of the editor's fields.
    QString hexText;
    QStringList decimals;
    // Runs at each reload after it is counted: the test's stand-in for the editor refilling its windows.
    std::function<void()> onReload;

    FakeDialogs fakeDialogs;
    QTemporaryDir folder;

    void bringInColor(colour::Components components) override;
    QString hexValueText() const override { return hexText; }
    QStringList decimalTexts() const override { return decimals; }
    void showStatusText(const QString& text) override { log << text; }
    void refreshListButtonImage() override { ++refreshes; }
    void loadColorList() override;
    void showPagePreview() override { ++pagePreviews; }
    const ProgramContext& context() const override { return m_context; }

private:
    WindowRegistry m_registry;
    ProgramContext m_context;
};
