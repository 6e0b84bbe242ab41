#pragma once

#include <QIcon>

// The program's own icon, for the title bar of each of its windows and the About box, drawn to scale.
QIcon programIcon();

// One of the nine toolbar pictures, numbered from 1.
QIcon toolbarPicture(int number);

// The picture of the button that opens a toolbar's overflow: chevrons pointing along the toolbar.
QIcon overflowPicture(Qt::Orientation toolbar);
