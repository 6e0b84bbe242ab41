#pragma once

#include "platform/files/ProgramFolder.h"

class Dialogs;
class WindowRegistry;

// What the editor window is made in: the dialogs every window asks through, the registry of the program's own
// windows, the program folder with the data folder beside it, the language the program speaks ("de"; empty
// for English) and the file of the recent colours (empty: they are kept for the run only). Made once at start; the
// editor hands each window the parts it needs.
struct ProgramContext
{
    Dialogs& dialogs;
    WindowRegistry& registry;
    ProgramFolder folder;
    QString language = {};
    QString recentColorsFile = {};
};
