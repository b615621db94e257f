/*
 * Names a colour in German, special cases first, otherwise by its palette-resolved values.
 */
#include "options/color_name.h"

#include "platform/qt_colors.h"

QString colorName(StoredColor color, const QPalette& palette) {
    // Past this test it would be called by numbers or no colour.
    if (color == buttonFaceColor)
        return QStringLiteral("Standardfarbe der Buttons");
    const auto shown = platform::toQColor(color, palette);
    if (!shown)
        return QStringLiteral("keine Farbe");
    return QStringLiteral("Rot %1, Grün %2, Blau %3")
        .arg(shown->red())
        .arg(shown->green())
        .arg(shown->blue());
}
