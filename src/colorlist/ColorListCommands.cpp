#include "ColorListCommands.h"

#include "colorlist/ColorListFile.h"
#include "colorlist/SaveMessages.h"
#include "platform/windows/ColorEditor.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/ProgramFolder.h"

namespace colorlist {

void addCurrentColor(ColorEditor& editor, QWidget* parent)
{
    const QString title = QStringLiteral("Add Current Color");
    const QStringList rgb = editor.decimalTexts();
    const QString prompt =
        QStringLiteral("Enter a name for this color to be saved in the color list.\nRed: %1, Green: %2, Blue: %3")
            .arg(rgb.value(0), rgb.value(1), rgb.value(2));
    const QString answer = editor.dialogs().askText({parent, title, prompt, QString()});
    if (answer.isEmpty())
        return;
    const ColorEntry entry{storedName(answer), editor.hexValueText()};
    if (!isStorable(entry.name)) {
        editor.dialogs().showError({parent, title, unstorableNameMessage()});
        return;
    }
    if (!isStorable(entry.value)) {
        editor.dialogs().showError({parent, title, unstorableValueMessage()});
        return;
    }
    ColorList records = readColorFile(editor.programFolder().path());
    records.append(entry);
    saveAndReload(editor, parent, title, records);
}

void saveAndReload(ColorEditor& editor, QWidget* parent, const QString& title, const ColorList& list)
{
    const QString folder = editor.programFolder().path();
    const SaveResult result = saveColorList(folder, list);
    if (!result.saved)
        editor.dialogs().showError({parent, title, saveFailureMessage(folder, result.reason)});
    editor.loadColorList();
}

colour::Components savedColorComponents(QStringView value)
{
    return colour::pairComponents(colour::hexTextSplit(colour::sixDigitZeroFill(value)));
}

} // namespace colorlist
