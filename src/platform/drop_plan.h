#pragma once

#include "platform/dropped_entries.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QMimeData;

namespace platform {

// What the entries made from a drop depend on besides the dropped data.
struct DropSurroundings {
    // The full path of the desktop's opener; nothing when the system has
    // none.
    std::optional<QString> opener;
    // The name that the desktop entry at a path gives in the desktop's
    // language; nothing when it gives none.
    std::function<std::optional<QString>(const QString& path)> entryName;
};

// Decides droppedEntries for the surroundings given:
// - a desktop entry: its name, and its path as the file picker writes it;
// - any other local file or folder: its name, and its path so;
// - a web address (http:, https:): its host, and the opener by its path
//   with the address, since a link that begins with a scheme and holds a
//   "/" would be cut at the "/";
// - another address without a "/" (mailto:): the address, twice.
// Anything else, a remote file or a plain text, makes nothing.
std::optional<std::vector<DroppedEntry>> planDrop(const QMimeData& data,
                                                  const DropSurroundings& surroundings);

} // namespace platform
