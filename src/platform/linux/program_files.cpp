#include "settings/program_files.h"

#include <QCoreApplication>

#include <filesystem>

namespace settings {

std::string runningProgramPath() {
    // The kernel's link names the real file.
    std::error_code error;
    const auto real = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where the link cannot be read, Qt's answer serves.
    if (!error)
        return real.string();
    return QCoreApplication::applicationFilePath().toStdString();
}

} // namespace settings
