#pragma once

#include "settings/link_split.h"

#include <QString>

#include <functional>
#include <optional>

// How this system opens a link and starts a program; each system's own.
namespace platform {

// Opens the link cut into its parts as a desktop shell would. Every text for
// the user on why it could not be opened goes to report: at once, or later,
// when what opens it ends with a failure.
void openSystemLink(const LinkParts& link, const std::function<void(const QString&)>& report);

// Starts the program file path as a new, independent process without
// waiting for it, handing over to it the user's click that asked for it;
// the reason when it could not be started.
std::optional<QString> startSystemProgram(const QString& path);

} // namespace platform
