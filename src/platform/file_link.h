#pragma once

#include <QString>

namespace platform {

// The link that opens exactly the file at path, a full path as the file
// dialog gives it, written as this system's link rules read it.
QString linkToFile(const QString& path);

// The link that opens the file at path with parameter as its one parameter,
// whatever blanks or quotes the parameter holds.
QString linkToFileWith(const QString& path, const QString& parameter);

} // namespace platform
