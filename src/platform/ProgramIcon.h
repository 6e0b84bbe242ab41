#pragma once

#include <QIcon>

// The program's own icon, for the title bar of each of its windows: drawn to scale, with a 32-pixel picture.
QIcon programIcon();

// One of the nine toolbar pictures, numbered from 1.
QIcon toolbarPicture(int number);
