#pragma once

#include <string>

// What a later start tells the running bar along with its call: the
// startup-notification id that the desktop gave it, so that the bar
// completes that start and comes to the front as of its click. One line,
// empty when the start was given no id.
namespace platform {

// Tells the bar at the other end of the connected socket this start's id.
void tellStartupId(int socket);

// The id that the start at the other end of the accepted socket tells;
// empty when it tells none that may be passed on within a moment.
std::string hearStartupId(int socket);

} // namespace platform
