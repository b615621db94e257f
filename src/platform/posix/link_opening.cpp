/*
 * Joins the launch planning to the real system: its search path, its file lookup and the functions
 * that start processes.
 */
#include "platform/link_opening.h"

#include "platform/activation.h"
#include "platform/posix/launch.h"
#include "platform/posix/start_detached.h"
#include "platform/posix/start_watched.h"

namespace platform {

void openSystemLink(const LinkParts& link, const std::function<void(const QString&)>& report) {
    platform::openLink(
        platform::readLink(link), platform::systemSurroundings(),
        {platform::startDetached, platform::startWatched, platform::startDesktopEntry}, report);
}

std::optional<QString> startSystemProgram(const QString& path) {
    // The path goes in whole as the program, not split into words, so blanks in it need no
    // escaping.
    if (const auto failure =
            platform::startDetachedWith(environmentHandingOverClick(), path.toStdString(), {}))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

} // namespace platform
