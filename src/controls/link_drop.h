#pragma once

#include <QDropEvent>

// Accepts a drag or drop as one that links to the dragged items, which stay
// where they are: never as a move, after which the source would delete
// them. Ignores it where the source offers no other action.
inline void acceptAsLink(QDropEvent& event) {
    const Qt::DropActions possible = event.possibleActions();
    if (possible & Qt::LinkAction)
        event.setDropAction(Qt::LinkAction);
    else if (possible & Qt::CopyAction)
        event.setDropAction(Qt::CopyAction);
    else
        return event.ignore();
    event.accept();
}
