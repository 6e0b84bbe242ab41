#pragma once

#include "platform/files/ProgramFolder.h"

class Dialogs;
class WindowRegistry;

// What every window of the program works in: the dialogs it asks through, the registry of the program's own
// windows, and the program folder with the data folder beside it. Made once at start and handed on whole.
struct ProgramContext
{
    Dialogs& dialogs;
    WindowRegistry& registry;
    ProgramFolder folder;
};
