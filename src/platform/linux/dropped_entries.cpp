#include "platform/dropped_entries.h"

#include "platform/drop_plan.h"
#include "platform/linux/desktop_entry_name.h"
#include "platform/posix/launch.h"

#include <QFileInfo>

namespace platform {

namespace {

// The opener found along the program search path, as a full path.
std::optional<QString> systemOpener() {
    const auto found = platform::findOpener(platform::systemSurroundings());
    if (!found)
        return std::nullopt;
    return QFileInfo(QString::fromStdString(*found)).absoluteFilePath();
}

} // namespace

std::optional<std::vector<DroppedEntry>> droppedEntries(const QMimeData& data) {
    return planDrop(data, {systemOpener(), desktopEntryName});
}

} // namespace platform
