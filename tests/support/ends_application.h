#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <functional>

// Whether work asks the application to end: it runs inside the event loop,
// and a request for one more turn of the loop ends it otherwise.
inline bool endsApplication(const std::function<void()>& work) {
    QTimer::singleShot(0, [&work] {
        work();
        QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
    });
    return QCoreApplication::exec() == 0;
}
