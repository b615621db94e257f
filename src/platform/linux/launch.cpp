#include "launch.h"

#include "shell_words.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace launch {

namespace {

// The search path that programs use when PATH is not set at all.
constexpr const char* defaultSearchPath = "/usr/local/bin:/usr/bin:/bin";

// The program that opens documents, folders and addresses on a desktop.
constexpr const char* opener = "xdg-open";

FileKind kindOfFile(const std::string& path) {
    struct stat status;
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return FileKind::Missing;
    if (S_ISDIR(status.st_mode))
        return FileKind::Folder;
    if (S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0)
        return FileKind::Executable;
    return FileKind::Document;
}

// The executable that a name without "/" stands for, searched along the
// path as the shell does (an empty directory is the current one).
std::optional<std::string> findProgram(const std::string& name, const Surroundings& surroundings) {
    if (name.empty())
        return std::nullopt;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = surroundings.searchPath.find(':', start);
        const std::string folder = surroundings.searchPath.substr(start, end - start);
        const std::string candidate = folder.empty() ? name : folder + '/' + name;
        if (surroundings.kindOf(candidate) == FileKind::Executable)
            return candidate;
        if (end == std::string::npos)
            return std::nullopt;
        start = end + 1;
    }
}

// Whether target begins with a scheme such as "https:" or "mailto:". One
// letter is a Windows drive ("C:\..."), not a scheme.
bool hasScheme(const std::string& target) {
    const std::size_t colon = target.find(':');
    if (colon == std::string::npos || colon < 2)
        return false;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isLetter(target[0]))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = target[i];
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

Plan openThroughDesktop(const std::string& target, const Surroundings& surroundings) {
    if (const auto program = findProgram(opener, surroundings))
        return {Plan::Action::Open, target, *program, {target}};
    return {Plan::Action::NoOpener, target, {}, {}};
}

Plan decide(const std::string& target, std::vector<std::string> arguments,
            const Surroundings& surroundings) {
    // A name without "/" is a program only where PATH finds it, as in a
    // shell; a file of that name in the current directory is opened instead.
    const bool isPath = target.find('/') != std::string::npos;
    if (!isPath) {
        if (const auto program = findProgram(target, surroundings))
            return {Plan::Action::Start, target, *program, std::move(arguments)};
    }
    switch (surroundings.kindOf(target)) {
    case FileKind::Executable:
        if (isPath)
            return {Plan::Action::Start, target, target, std::move(arguments)};
        [[fallthrough]];
    case FileKind::Document:
    case FileKind::Folder:
        return openThroughDesktop(target, surroundings);
    case FileKind::Missing:
        break;
    }
    if (hasScheme(target))
        return openThroughDesktop(target, surroundings);
    return {Plan::Action::NotFound, target, {}, {}};
}

QString quoted(const std::string& text) {
    return QStringLiteral("„%1“").arg(QString::fromStdString(text));
}

} // namespace

Surroundings systemSurroundings() {
    const char* path = std::getenv("PATH");
    return {path ? path : defaultSearchPath, kindOfFile};
}

Plan planLaunch(const QString& file, const QString& parameters, const Surroundings& surroundings) {
    // A link that begins with "/" arrives whole in both parts: on this
    // system it is a path, so the whole link is read as a command line.
    if (parameters == file) {
        auto words = splitWords(file.toStdString());
        if (!words)
            return {Plan::Action::OpenQuote, file.toStdString(), {}, {}};
        if (words->empty())
            return {Plan::Action::NotFound, {}, {}, {}};
        std::string target = std::move(words->front());
        words->erase(words->begin());
        return decide(target, std::move(*words), surroundings);
    }
    auto arguments = splitWords(parameters.toStdString());
    if (!arguments)
        return {Plan::Action::OpenQuote, parameters.toStdString(), {}, {}};
    return decide(file.toStdString(), std::move(*arguments), surroundings);
}

std::optional<QString> openLink(const QString& file, const QString& parameters,
                                const Surroundings& surroundings, const Starter& start) {
    const Plan plan = planLaunch(file, parameters, surroundings);
    switch (plan.action) {
    case Plan::Action::Start:
    case Plan::Action::Open:
        if (const auto failure = start(plan.program, plan.arguments))
            return QStringLiteral("%1 konnte nicht gestartet werden: %2")
                .arg(quoted(plan.program), QString::fromStdString(*failure));
        return std::nullopt;
    case Plan::Action::NotFound:
        return QStringLiteral("Das Ziel %1 wurde nicht gefunden.").arg(quoted(plan.target));
    case Plan::Action::NoOpener:
        return QStringLiteral("%1 kann nicht geöffnet werden, denn das Programm %2 fehlt.")
            .arg(quoted(plan.target), quoted(opener));
    case Plan::Action::OpenQuote:
        return QStringLiteral("In %1 fehlt ein schließendes Anführungszeichen.")
            .arg(quoted(plan.target));
    }
    return std::nullopt;
}

} // namespace launch
