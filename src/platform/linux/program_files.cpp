#include "program_files.h"

#include <QCoreApplication>

#include <filesystem>

namespace {

// The folder part of a program path with its "/", or nothing for a bare name.
std::string folderOf(const std::string& programPath) {
    const std::size_t slash = programPath.rfind('/');
    return slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
}

} // namespace

std::string runningProgramPath() {
    // The kernel's link names the real file.
    std::error_code error;
    const auto real = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        return real.string();
    return QCoreApplication::applicationFilePath().toStdString();
}

std::string settingsPathFor(const std::string& programPath) {
    return folderOf(programPath) + "lanyx.Ini";
}

std::string restartPathFor(const std::string& programPath) {
    return folderOf(programPath) + "lx";
}
