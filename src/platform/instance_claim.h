#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One bar per settings file. A start claims the settings file for its bar;
// the system drops the claim with the process, so a crash or a kill leaves
// nothing behind that could stop the next start.

// Takes this program's claim on settingsFile. False when a bar of the same
// settings file runs already: that bar has been asked to come to the front,
// and this start is to end without touching anything. When the system gives
// no claim at all, the program runs without one.
bool claimSettingsFile(const std::string& settingsFile);

// Calls comeToFront whenever later starts find the claim held, with the
// startup-notification ids that they were given. Needs the application
// object.
void answerLaterStarts(std::function<void(const std::vector<std::string>& startupIds)> comeToFront);

// Starts the program file path through the services as the instance that
// takes this one's place: the claim passes to it, and stays here when it
// cannot be started. Returns the reason then. Otherwise returns once the
// new bar has painted (see barPainted), or after a few seconds when it
// does not, so that this bar stays on the screen until the new one stands.
std::optional<QString> startSuccessor(const QString& path);

// Tells the instance that started this one, if any, that this bar has
// painted.
void barPainted();

} // namespace platform
