#pragma once

class QWidget;
class QWindow;

namespace platform {

// Keeps window, a tool window of the bar, out of the desktop's taskbar and
// pager whenever it is shown. Most window managers infer that from the
// kind of window; KWin does not.
void keepOffTaskbar(QWidget& window);

// Marks window, about to be mapped, as one for neither the taskbar nor the
// pager; each system's own.
void markOffTaskbar(QWindow& window);

} // namespace platform
