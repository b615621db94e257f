#pragma once

#include <QString>

#include <optional>
#include <vector>

class QMimeData;

namespace platform {

// An entry made from one dropped item.
struct DroppedEntry {
    QString caption;
    QString link;
};

// The entries that dropping data makes, one per item in its order, each
// with a link that opens the item by this system's link rules; nothing when
// the data holds no item, or one that no link can open.
std::optional<std::vector<DroppedEntry>> droppedEntries(const QMimeData& data);

} // namespace platform
