#pragma once

#include <QIcon>

// The program's own icon, for the title bar of each of its windows and the About box, drawn to scale.
QIcon programIcon();

// The nine toolbar pictures, by their numbers in the toolbar's picture list.
enum class ToolbarPicture {
    OpenPicture = 1,      // an open folder with an arrow
    OpenFolder = 2,       // an open folder with another arrow
    GeneratePreview = 3,  // a page with a globe and a red arrow
    ViewHtmlCode = 4,     // a page with a magnifying glass
    SelectColor = 5,      // a colour palette with a mouse pointer
    AddCurrentColor = 6,  // a palette with a plus sign
    ModifyList = 7,       // a palette with an arrow to a small palette, in colour: the list can be changed
    OpenFolderGreyed = 8, // an open folder, greyed
    ModifyListGreyed = 9, // the Modify List picture in black and white: there is no list to change
};

QIcon toolbarPicture(ToolbarPicture picture);

// The picture of the button that opens a toolbar's overflow: chevrons pointing along the toolbar.
QIcon overflowPicture(Qt::Orientation toolbar);
