#pragma once

#include "platform/widgets/PlaceControl.h"

#include <QLabel>

// A caption beside a control, right-aligned against it and named Label<index>, at its place in pixels.
inline QLabel* placeLabel(QWidget* parent, int index, const QString& text, QRect geometry)
{
    auto* label = placeControl(new QLabel(text, parent), QStringLiteral("Label%1").arg(index), geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
