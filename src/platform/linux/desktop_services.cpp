#include "desktop_services.h"

#include "activation.h"
#include "launch.h"
#include "program_files.h"
#include "start_detached.h"
#include "start_watched.h"

namespace platform {

std::string DesktopServices::programPath() {
    return runningProgramPath();
}

void DesktopServices::openLink(QWidget* owner, const LinkParts& link) {
    launch::openLink(link, launch::systemSurroundings(),
                     {launch::startDetached, launch::startWatched, launch::startDesktopEntry},
                     linkFailureReport(owner));
}

std::optional<QString> DesktopServices::startProgram(const QString& path) {
    if (const auto failure =
            launch::startDetachedWith(environmentHandingOverClick(), path.toStdString(), {}))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

Services& desktopServices() {
    static DesktopServices desktop;
    return desktop;
}

} // namespace platform
