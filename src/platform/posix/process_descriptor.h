#pragma once

#include <sys/types.h>

namespace platform {

// A descriptor for the child process pid that becomes readable when the
// process ends, which the caller closes; -1, with errno set, when there is
// none. Each system's own.
int openProcess(pid_t pid);

} // namespace platform
