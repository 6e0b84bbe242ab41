#pragma once

#include "platform/widgets/Twips.h"

#include <QAnyStringView>
#include <QRect>

// Names a control and puts it at its place, in pixels (from twipsRect).
template <typename W> W* placeControl(W* widget, QAnyStringView name, QRect geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}
