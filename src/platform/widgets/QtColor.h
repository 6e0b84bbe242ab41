#pragma once

#include "colour/ColorRules.h"

#include <QColor>

// The QColor of a colour value (red in the low byte).
QColor toQColor(colour::ColorValue value);
// The colour value of a QColor.
colour::ColorValue fromQColor(const QColor& color);
