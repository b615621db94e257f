#pragma once

#include "platform/posix/entry_start.h"
#include "settings/link_split.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Opens links as a desktop shell would, without ever handing a word of
// them to /bin/sh: the decision is a pure function of the link and of what
// the system holds, and the start of a process is a separate step.
namespace platform {

// The program that opens documents, folders and addresses on the desktop;
// each system's own.
const char* desktopOpener();

// Whether target names a desktop entry, the file that describes an
// application to the desktop's menu; each system's own.
bool isDesktopEntry(const std::string& target);

// What a name stands for in the file system, as far as opening it goes.
enum class FileKind { Missing, Executable, Document, Folder };

// The parts of the system that a decision depends on: the program search
// path (as PATH writes it) and a look at the file system.
struct Surroundings {
    std::string searchPath;
    std::function<FileKind(const std::string& path)> kindOf;
};

// The surroundings of the running program.
Surroundings systemSurroundings();

// The desktop's opener of documents, folders and addresses, as the search
// path finds it; nothing when it is not there.
std::optional<std::string> findOpener(const Surroundings& surroundings);

// What opening one link comes to.
struct Plan {
    enum class Action { Start, StartEntry, Open, NotFound, NoOpener, OpenQuote };
    Action action;
    // The target as the link names it.
    std::string target;
    // What to run: the program file, the desktop entry (a path, or a name to
    // find in the application folders) or the desktop's opener; then its
    // arguments.
    std::string program;
    std::vector<std::string> arguments;
};

// A link as this system opens it: its parts, and whether it is a command
// line as a whole, which both parts then hold.
struct SystemLink {
    LinkParts parts;
    bool commandLine = false;
};

// Reads the link cut into its parts by this system's rule: a link that
// begins with "/" is a path here, so the whole link is a command line.
SystemLink readLink(const LinkParts& link);

// Decides what to run for a link cut into its parts.
Plan planLaunch(const SystemLink& link, const Surroundings& surroundings);

// The ways of starting that a plan needs. Each gives the reason when
// nothing could be started.
struct Starters {
    // Starts a program file with its arguments, not waited for.
    std::function<std::optional<std::string>(const std::string& program,
                                             const std::vector<std::string>& arguments)>
        start;
    // Starts the desktop's opener and calls failed, later, should it end
    // with a failure.
    std::function<std::optional<std::string>(const std::string& program,
                                             const std::vector<std::string>& arguments,
                                             std::function<void()> failed)>
        open;
    // Starts a desktop entry's application with words as its files or
    // addresses.
    std::function<std::optional<EntryFailure>(const std::string& entry,
                                              const std::vector<std::string>& words)>
        startEntry;
};

// Plans the link and starts what the plan names. Every text for the user
// when the link could not be opened goes to report: at once, or when the
// opener ends with a failure.
void openLink(const SystemLink& link, const Surroundings& surroundings, const Starters& starters,
              const std::function<void(const QString&)>& report);

} // namespace platform
