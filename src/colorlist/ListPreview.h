#pragma once

#include "colour/ColorRules.h"

#include <QStringView>

#include <optional>

namespace colorlist {

// The colour the list window previews for a stored value: its last six characters cut by the hex-text split,
// each pair read strictly as one or two hexadecimal digits. Nothing when a pair is empty or not hex, so the
// preview keeps what it showed. A value of FF previews as white, unlike the Colors menu, which pads it to blue.
std::optional<colour::ColorValue> previewColor(QStringView value);

} // namespace colorlist
