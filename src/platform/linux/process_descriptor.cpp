#include "platform/posix/process_descriptor.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

// Called directly: the wrapper of glibc 2.36 is declared without C linkage
// and cannot be linked from C++.
int openProcess(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

} // namespace platform
