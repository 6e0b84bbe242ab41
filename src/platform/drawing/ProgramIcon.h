#pragma once

#include <QIcon>

// The program's own icon, for the title bar of each of its windows and the About box, drawn to scale.
QIcon programIcon();

// One of the pictures the program ships, ":/icons/<name>.svg", drawn to scale. A picture that cannot be read or
// drawn is blank, with one warning for it.
QIcon shippedPicture(const QString& resource);

// The toolbar's pictures, by what they show.
enum class ToolbarPicture {
    FolderWithRisingArrow,        // an open folder, a green arrow rising out of it
    PageWithGlobe,                // a page with a globe, a red arrow pointing out of it
    PageWithMagnifier,            // a page with a magnifying glass over it
    PaletteWithPointer,           // a painter's palette with a mouse pointer over it
    PaletteWithPlus,              // a palette with a green plus sign
    PaletteToSmallPalette,        // a palette, a bent arrow from it to a small palette, in colour
    PaletteToSmallPaletteInGreys, // the same in greys only
};

QIcon toolbarPicture(ToolbarPicture picture);

// The picture of the button that opens a toolbar's overflow: chevrons pointing along the toolbar.
QIcon overflowPicture(Qt::Orientation toolbar);
