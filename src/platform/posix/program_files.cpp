/*
 * Both paths are a fixed name in the program's folder; a bare program name gives "./lanyx.Ini".
 */
#include "settings/program_files.h"

#include "platform/posix/file_paths.h"

namespace settings {

std::string settingsPathFor(const std::string& programPath) {
    return platform::folderOf(programPath) + "lanyx.Ini";
}

std::string restartPathFor(const std::string& programPath) {
    return platform::folderOf(programPath) + "lx";
}

} // namespace settings
