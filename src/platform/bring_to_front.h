#pragma once

#include <string>
#include <vector>

class QWidget;

namespace platform {

// Shows window, puts it above the others and gives it the keyboard, as the
// user asked for it by starting the program again; startupIds are the
// startup-notification ids that those starts were given, whose starts the
// window now completes.
void bringToFront(QWidget& window, const std::vector<std::string>& startupIds);

// Shows window, puts it above the others and gives it the keyboard, as the
// user asked for it just now by a key or a click in the program.
void bringForward(QWidget& window);

} // namespace platform
