#include "platform/posix/launch.h"

// A freedesktop.org desktop: xdg-open opens what no program is named for,
// and the menu's applications are described by desktop entries.
namespace platform {

const char* desktopOpener() {
    return "xdg-open";
}

bool isDesktopEntry(const std::string& target) {
    return target.ends_with(".desktop");
}

} // namespace platform
