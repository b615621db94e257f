#include "platform/posix/launch.h"

#include "platform/launch_messages.h"
#include "platform/posix/shell_words.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The search path that programs use when PATH is not set at all.
constexpr const char* defaultSearchPath = "/usr/local/bin:/usr/bin:/bin";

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
    if (const auto program = findOpener(surroundings))
        return {Plan::Action::Open, target, *program, {target}};
    return {Plan::Action::NoOpener, target, {}, {}};
}

Plan decide(const std::string& target, std::vector<std::string> arguments,
            const Surroundings& surroundings) {
    // A name without "/" is a program only where PATH finds it, as in a
    // shell; a file of that name in the current directory is opened instead.
    // The name of a desktop entry is looked for where the menu looks.
    const bool isPath = target.find('/') != std::string::npos;
    if (!isPath) {
        if (const auto program = findProgram(target, surroundings))
            return {Plan::Action::Start, target, *program, std::move(arguments)};
        if (isDesktopEntry(target))
            return {Plan::Action::StartEntry, target, target, std::move(arguments)};
    }
    const FileKind kind = surroundings.kindOf(target);
    // Entries are often marked executable, yet only the desktop can run
    // them.
    if (isPath && isDesktopEntry(target) &&
        (kind == FileKind::Executable || kind == FileKind::Document))
        return {Plan::Action::StartEntry, target, target, std::move(arguments)};
    switch (kind) {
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

} // namespace

Surroundings systemSurroundings() {
    const char* path = std::getenv("PATH");
    return {path ? path : defaultSearchPath, kindOfFile};
}

std::optional<std::string> findOpener(const Surroundings& surroundings) {
    return findProgram(desktopOpener(), surroundings);
}

// splitLink cuts the file part of every other link before its first "/".
SystemLink readLink(const LinkParts& link) {
    return {link, link.file.startsWith(u'/')};
}

Plan planLaunch(const SystemLink& systemLink, const Surroundings& surroundings) {
    const LinkParts& link = systemLink.parts;
    if (systemLink.commandLine) {
        auto words = splitWords(link.file.toStdString());
        if (!words)
            return {Plan::Action::OpenQuote, link.file.toStdString(), {}, {}};
        if (words->empty())
            return {Plan::Action::NotFound, {}, {}, {}};
        std::string target = std::move(words->front());
        words->erase(words->begin());
        return decide(target, std::move(*words), surroundings);
    }
    auto arguments = splitWords(link.parameters.toStdString());
    if (!arguments)
        return {Plan::Action::OpenQuote, link.parameters.toStdString(), {}, {}};
    return decide(link.file.toStdString(), std::move(*arguments), surroundings);
}

void openLink(const SystemLink& link, const Surroundings& surroundings, const Starters& starters,
              const std::function<void(const QString&)>& report) {
    const Plan plan = planLaunch(link, surroundings);
    switch (plan.action) {
    case Plan::Action::Start:
        if (const auto failure = starters.start(plan.program, plan.arguments))
            report(platform::programNotStarted(plan.program, *failure));
        return;
    case Plan::Action::StartEntry:
        if (const auto failure = starters.startEntry(plan.program, plan.arguments)) {
            if (failure->unreadable)
                report(platform::entryUnreadable(plan.target));
            else
                report(platform::entryNotStarted(plan.target, failure->reason));
        }
        return;
    case Plan::Action::Open:
        if (const auto failure =
                starters.open(plan.program, plan.arguments, [report, target = plan.target] {
                    report(platform::targetNotOpened(target));
                }))
            report(platform::programNotStarted(plan.program, *failure));
        return;
    case Plan::Action::NotFound:
        report(platform::targetNotFound(plan.target));
        return;
    case Plan::Action::NoOpener:
        report(platform::openerMissing(plan.target, desktopOpener()));
        return;
    case Plan::Action::OpenQuote:
        report(platform::quoteNotClosed(plan.target));
        return;
    }
}

} // namespace platform
