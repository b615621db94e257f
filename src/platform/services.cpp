/*
 * Routes every request to the system through one replaceable pointer, from which the settings and
 * restart paths are derived too.
 */
#include "platform/services.h"

#include "settings/program_files.h"

namespace platform {

namespace {
// Not owned here; null selects the desktop's services.
Services* replacement = nullptr;
}

Services& services() {
    if (replacement)
        return *replacement;
    return desktopServices();
}

void setServices(Services* services) {
    replacement = services;
}

std::string settingsPath() {
    return settings::settingsPathFor(services().programPath());
}

QString restartPath() {
    return QString::fromStdString(settings::restartPathFor(services().programPath()));
}

} // namespace platform
