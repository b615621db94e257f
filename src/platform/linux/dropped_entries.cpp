#include "dropped_entries.h"

#include "desktop_entry_name.h"
#include "drop_plan.h"
#include "launch.h"

#include <QFileInfo>

namespace platform {

namespace {

// The opener found along the program search path, as a full path.
std::optional<QString> systemOpener() {
    const auto found = launch::findOpener(launch::systemSurroundings());
    if (!found)
        return std::nullopt;
    return QFileInfo(QString::fromStdString(*found)).absoluteFilePath();
}

} // namespace

std::optional<std::vector<DroppedEntry>> droppedEntries(const QMimeData& data) {
    return planDrop(data, {systemOpener(), desktopEntryName});
}

} // namespace platform
