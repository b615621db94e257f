#pragma once

#include <QString>

namespace platform {

// The link that opens exactly the file at path, a full path as the file
// dialog gives it, written as this system's link rules read it.
QString linkToFile(const QString& path);

} // namespace platform
