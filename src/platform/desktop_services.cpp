/*
 * Passes path, link and program-start requests on to free functions.
 */
#include "platform/desktop_services.h"

#include "platform/link_opening.h"
#include "settings/program_files.h"

namespace platform {

std::string DesktopServices::programPath() {
    return settings::runningProgramPath();
}

void DesktopServices::openLink(QWidget* owner, const LinkParts& link) {
    openSystemLink(link, linkFailureReport(owner));
}

// An empty result means the program started; otherwise it holds the failure's reason.
std::optional<QString> DesktopServices::startProgram(const QString& path) {
    return startSystemProgram(path);
}

Services& desktopServices() {
    // Built on the first call, then shared by all callers.
    static DesktopServices desktop;
    return desktop;
}

} // namespace platform
