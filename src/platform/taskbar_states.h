#pragma once

class QWidget;

namespace platform {

// Keeps window, a tool window of the bar, out of the desktop's taskbar and
// pager whenever it is shown. Most window managers infer that from the
// kind of window; KWin does not.
void keepOffTaskbar(QWidget& window);

} // namespace platform
