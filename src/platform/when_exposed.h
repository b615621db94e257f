#pragma once

#include <functional>

class QWindow;

namespace platform {

// Calls action at once when window is exposed, else once it first is: a
// window manager weighs a request about a window only once it has shown
// the window, and would weigh an earlier one against the window's own
// first showing.
void whenExposed(QWindow& window, std::function<void()> action);

} // namespace platform
