#include "platform/link_opening.h"

#include "platform/activation.h"
#include "platform/posix/launch.h"
#include "platform/posix/start_detached.h"
#include "platform/posix/start_watched.h"

namespace platform {

void openSystemLink(const LinkParts& link, const std::function<void(const QString&)>& report) {
    launch::openLink(launch::readLink(link), launch::systemSurroundings(),
                     {launch::startDetached, launch::startWatched, launch::startDesktopEntry},
                     report);
}

std::optional<QString> startSystemProgram(const QString& path) {
    if (const auto failure =
            launch::startDetachedWith(environmentHandingOverClick(), path.toStdString(), {}))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

} // namespace platform
