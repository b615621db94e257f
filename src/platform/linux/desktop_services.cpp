/*
 * Ties the dialog services to the launch functions: links and programs are passed on with the
 * surroundings or environment they need, and one shared object serves every caller.
 */
#include "platform/linux/desktop_services.h"

#include "platform/activation.h"
#include "platform/linux/launch.h"
#include "platform/linux/start_detached.h"
#include "platform/linux/start_watched.h"
#include "settings/program_files.h"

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
    // The launch function returns a text only on failure, so an empty result means the program was
    // started.
    if (const auto failure =
            launch::startDetachedWith(environmentHandingOverClick(), path.toStdString(), {}))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

Services& desktopServices() {
    // Built on the first call and kept until the process exits, so the reference stays valid
    // between calls.
    static DesktopServices desktop;
    return desktop;
}

} // namespace platform
