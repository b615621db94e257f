#pragma once

#include <string>

namespace settings {

// The files that belong to the program, found from its own file. How a path
// is put together is the system's business.

// Full path of the running program's file, symbolic links resolved, so that
// a link to the program does not move its settings to the link's folder.
std::string runningProgramPath();

// The settings file beside the program file programPath.
std::string settingsPathFor(const std::string& programPath);

// The program file that a restart starts: "lx" beside the program file
// programPath, whatever that file's own name is.
std::string restartPathFor(const std::string& programPath);

} // namespace settings
