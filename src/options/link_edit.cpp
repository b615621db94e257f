#include "options/link_edit.h"

#include "controls/link_drop.h"
#include "platform/dropped_entries.h"

#include <QMimeData>

namespace {

// The one entry that the dragged items make; nothing for several items or
// for one that no link opens, since the field holds one link.
std::optional<platform::DroppedEntry> droppedEntry(const QMimeData& data) {
    const auto entries = platform::droppedEntries(data);
    if (!entries || entries->size() != 1)
        return std::nullopt;
    return entries->front();
}

} // namespace

void LinkEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasUrls())
        return QLineEdit::dragEnterEvent(event);
    dragMoveEvent(event);
}

void LinkEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasUrls())
        return QLineEdit::dragMoveEvent(event);
    if (droppedEntry(*event->mimeData()))
        acceptAsLink(*event);
    else
        event->ignore();
}

void LinkEdit::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasUrls())
        return QLineEdit::dropEvent(event);
    const auto entry = droppedEntry(*event->mimeData());
    if (!entry)
        return event->ignore();
    acceptAsLink(*event);
    if (event->isAccepted())
        emit itemDropped(entry->caption, entry->link);
}
