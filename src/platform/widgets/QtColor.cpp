/*
 * Converts colours both ways; 0x0000FF becomes pure red, and toQColor ignores bits above the low
 * 24.
 */
#include "QtColor.h"

QColor toQColor(colour::ColorValue value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

colour::ColorValue fromQColor(const QColor& color)
{
    return colour::composeColor(color.red(), color.green(), color.blue());
}
