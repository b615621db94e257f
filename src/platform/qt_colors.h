#pragma once

#include "settings/colors.h"

#include <QColor>
#include <QPalette>

#include <optional>

namespace platform {

// The colour that a stored colour stands for on this desktop: a plain colour
// as it is, a palette colour from the application's palette, and nothing for
// noColor (the control keeps the colour of its style).
std::optional<QColor> toQColor(StoredColor color, const QPalette& palette);

// A chosen colour in the stored form 0x00BBGGRR.
StoredColor fromQColor(const QColor& color);

} // namespace platform
