#pragma once

#include <string>

namespace platform {

// Why a program could not be started, in German, for the system's error
// number: the reasons a user meets in their own words, a plain text with
// the number for the rest.
std::string startFailureReason(int error);

} // namespace platform
