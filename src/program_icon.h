#pragma once

#include <QIcon>

// The menu entry's icon at the sizes that window managers show, from the
// pixels built into the program.
QIcon programIcon();
