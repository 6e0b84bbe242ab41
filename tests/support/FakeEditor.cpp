#include "FakeEditor.h"

FakeEditor::FakeEditor()
{
    // A test cannot go on without the folder the window writes to.
    if (!folder.isValid())
        qFatal("cannot make the test's program folder: %s", qPrintable(folder.errorString()));
}

void FakeEditor::bringInColor(colour::Components components, ColorSource)
{
    broughtIn << components;
    log << QStringLiteral("color %1 %2 %3").arg(components.red).arg(components.green).arg(components.blue);
}
