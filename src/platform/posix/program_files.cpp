#include "settings/program_files.h"

#include "platform/posix/file_paths.h"

std::string settingsPathFor(const std::string& programPath) {
    return folderOf(programPath) + "lanyx.Ini";
}

std::string restartPathFor(const std::string& programPath) {
    return folderOf(programPath) + "lx";
}
