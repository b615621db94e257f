#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <memory>

// Whether a window let the pointer show a drop, and took the drop.
struct DragOutcome {
    bool offered;
    bool dropped;
};

// Drags data onto a shown window to the point at, in its own coordinates,
// and lets go, delivered as the window system delivers it: to the window,
// which hands it to the control at that point that takes drops. As a user
// lets go only where the pointer shows a drop, a refused drag ends without
// one. The work that the drop leaves to the event loop is done on return.
inline DragOutcome dragAndDrop(QWidget& window, QPoint at, const QMimeData& data,
                               Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction |
                                                         Qt::LinkAction) {
    QWindow* handle = window.windowHandle();
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(handle, &leave);
        return {false, false};
    }
    QDropEvent drop(at, move.dropAction(), &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    QCoreApplication::processEvents();
    return {true, drop.isAccepted()};
}

// What a file manager, a menu or a browser drags: addresses.
inline std::unique_ptr<QMimeData> draggedUrls(const QList<QUrl>& urls) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

// What an editor drags: plain text.
inline std::unique_ptr<QMimeData> draggedText(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}
