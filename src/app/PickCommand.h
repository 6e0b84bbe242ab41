#pragma once

#include "app/CommandLine.h"

// huebench --pick: lets the user pick a point of the screen, with the loupe on X11 and the desktop portal's picker
// elsewhere, and prints its colour in the form on standard output, with no window of the program's own. Gives the
// exit code: 0 for a colour printed; 1, and nothing printed, when the user cancels with Esc; 1, and why on standard
// error, when the screen cannot be read or the session offers no way to pick. The application must be made.
int runPick(commandline::PickFormat format);

// Whether the program may reach a display: Qt ends the program itself when it finds none. A platform named in
// QT_QPA_PLATFORM is taken to be there.
bool hasGraphicalSession();
// Why --pick cannot run without one, a line for standard error.
QString noSessionMessage();
