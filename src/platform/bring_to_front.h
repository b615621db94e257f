#pragma once

class QWidget;

namespace platform {

// Shows window, puts it above the others and gives it the keyboard, as the
// user asked for it by starting the program again.
void bringToFront(QWidget& window);

} // namespace platform
