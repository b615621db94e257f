#pragma once

#include <QWidget>

#include <stdexcept>
#include <string>

// A window's control by its object name, as a user's tools find it: the
// windows keep their widgets to themselves. A missing control fails the
// test that asked for it.
template <typename Control = QWidget>
Control* findControl(const QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (!control)
        throw std::logic_error(std::string("no control named ") + name);
    return control;
}
