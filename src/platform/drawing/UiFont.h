#pragma once

#include <QFont>

// The program's font, set on the application before any window is made: the layouts are measured for a narrow
// 11-pixel sans-serif face.
inline QFont uiFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
