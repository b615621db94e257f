#pragma once

#include <QWidget>

#include <functional>

// Calls painted once, after window has painted for the first time and its
// picture has gone to the window system.
void afterFirstPaint(QWidget& window, std::function<void()> painted);
