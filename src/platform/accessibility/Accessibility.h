#pragma once

#include "platform/widgets/AccessMarks.h"

// Makes Qt describe the program's windows and menu entries as below; the program does it once, before it makes
// its first window. Calling it again changes nothing.
// - A window made from a plain QWidget is a dialog when it is of the dialog type and a window otherwise, and
//   lists only the controls in it that are shown.
// - A menu entry is named by its caption without any of its access marks (withoutAccessMarks).
// - A colour swatch (the colour box, a page colour, the list's preview) tells its role, its colour as "#RRGGBB", its
//   tool tip and description, and takes a Press as a left click.
void installAccessibleInterfaces();
