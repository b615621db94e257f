#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Opens links as a desktop shell would, without ever handing a word of
// them to /bin/sh: the decision is a pure function of the link and of what
// the system holds, and the start of a process is a separate step.
namespace launch {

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

// What opening one link comes to.
struct Plan {
    enum class Action { Start, Open, NotFound, NoOpener, OpenQuote };
    Action action;
    // The target as the link names it.
    std::string target;
    // The file to run, the target or the desktop's opener, and its arguments.
    std::string program;
    std::vector<std::string> arguments;
};

// Decides what to run for a link's file part and parameter part.
Plan planLaunch(const QString& file, const QString& parameters, const Surroundings& surroundings);

// Starts a program with its arguments; the reason when it could not be
// started. The system's is startDetached.
using Starter = std::function<std::optional<std::string>(
    const std::string& program, const std::vector<std::string>& arguments)>;

// Plans the link and starts what the plan names; the text to show the user
// when the link could not be opened.
std::optional<QString> openLink(const QString& file, const QString& parameters,
                                const Surroundings& surroundings, const Starter& start);

} // namespace launch
