#pragma once

#include "editor/ColorEditor.h"
#include "platform/files/ProgramFolder.h"
#include "platform/windows/WindowRegistry.h"
#include "support/FakeDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The colour editor as the program's other windows see it, for testing a window on its own: it records what the
// window asks of it and does nothing else. Beside it stand what a window is made with: scripted dialogs, a window
// registry of its own and a temporary program folder.
class FakeEditor : public ColorEditor
{
public:
    FakeEditor();

    // The colours brought in and the status texts, in the order they came: "color R G B", or the text itself.
    QStringList log;
    QList<colour::Components> broughtIn;

    // What the window reads of the editor's fields.
    QString hexText;
    QStringList decimals;

    FakeDialogs fakeDialogs;
    WindowRegistry registry;
    QTemporaryDir folder;
    ProgramFolder programFolder() const { return ProgramFolder(folder.path()); }

    void bringInColor(colour::Components components, ColorSource source) override;
    QString hexValueText() const override { return hexText; }
    QStringList decimalTexts() const override { return decimals; }
    void showStatusText(const QString& text) override { log << text; }
};
