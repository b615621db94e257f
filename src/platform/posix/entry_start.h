#pragma once

#include <optional>
#include <string>
#include <vector>

// Starting a desktop entry, each system's own. Kept free of Qt: the GIO
// headers that implement it on Linux clash with Qt's macros.
namespace platform {

// Why a desktop entry's application did not start.
struct EntryFailure {
    // The entry was not found, or cannot be read or used; otherwise its
    // application could not be started, for reason.
    bool unreadable;
    std::string reason;
};

// Starts the application of a desktop entry, given by its path or by its
// name in the desktop's application folders, with words as its files or
// addresses (a word with a scheme is an address, any other a file, relative
// to the current directory); why it did not start.
std::optional<EntryFailure> startDesktopEntry(const std::string& entry,
                                              const std::vector<std::string>& words);

} // namespace platform
