#include "platform/qt_colors.h"

#include <array>
#include <utility>

namespace platform {

namespace {

constexpr std::uint32_t paletteFlag = 0xFF000000u;

// The palette roles that stand in for the desktop colours a stored colour
// can name by index; an index not listed takes the button face.
QPalette::ColorRole roleForIndex(std::uint32_t index) {
    static constexpr std::array<std::pair<std::uint32_t, QPalette::ColorRole>, 9> roles{{
        {1, QPalette::Window},
        {4, QPalette::Window},
        {5, QPalette::Base},
        {8, QPalette::WindowText},
        {13, QPalette::Highlight},
        {14, QPalette::HighlightedText},
        {15, QPalette::Button},
        {18, QPalette::ButtonText},
        {24, QPalette::ToolTipBase},
    }};
    for (const auto& [known, role] : roles)
        if (known == index)
            return role;
    return QPalette::Button;
}

} // namespace

std::optional<QColor> toQColor(StoredColor color, const QPalette& palette) {
    // This test comes first because 0x1FFFFFFF lacks the full 0xFF top byte and would otherwise
    // turn into plain white.
    if (color == noColor)
        return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(color);
    // For example, buttonFaceColor, 0xFF00000F, gives index 15 and so the Button role.
    if ((bits & paletteFlag) == paletteFlag)
        return palette.color(roleForIndex(bits & 0xFFu));
    return QColor(bits & 0xFFu, (bits >> 8) & 0xFFu, (bits >> 16) & 0xFFu);
}

StoredColor fromQColor(const QColor& color) {
    return static_cast<StoredColor>(static_cast<std::uint32_t>(color.red()) |
                                    static_cast<std::uint32_t>(color.green()) << 8 |
                                    static_cast<std::uint32_t>(color.blue()) << 16);
}

} // namespace platform
