#pragma once

// Qt describes a plain QWidget to assistive tools as a client area, which
// the desktop's accessibility bus calls a "filler", even when the widget is
// a window of its own, as the bar and the options window are: a screen
// reader then finds no window. Installs the accessibility factory that
// describes such windows as windows ("frame" on the bus); Qt keeps it once
// however often it is installed.
void describePlainWindowsAsWindows();
