// Starts a program on the X display and prints, on one line, the
// milliseconds until it maps a top-level window with the given name, the
// program's peak resident memory in KiB and the processor time it used in
// milliseconds (less disturbed than the wall clock on a busy machine). The program is ended after a
// short settling time, so that the peak includes its first paint.
//
// usage: wait_mapped NAME PROGRAM [ARGUMENT...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The window's WM_NAME as raw bytes; empty when it has none.
std::string windowName(Display* display, Window window) {
    XTextProperty name{};
    if (!XGetWMName(display, window, &name) || !name.value)
        return {};
    std::string bytes(reinterpret_cast<const char*>(name.value), name.nitems);
    XFree(name.value);
    return bytes;
}

// A window may vanish between its map and our look at its name.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Waits up to timeoutMs for the named window to map; the milliseconds since
// start, or a negative number when the program ended or the time ran out.
double waitForMap(Display* display, const char* wanted, pid_t child, double start,
                  double timeoutMs) {
    const int connection = ConnectionNumber(display);
    while (nowMs() - start < timeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && windowName(display, event.xmap.window) == wanted)
                return nowMs() - start;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            return -1;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        timeval tick{0, 50 * 1000};
        select(connection + 1, &readable, nullptr, nullptr, &tick);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s NAME PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }

    const double mapped = waitForMap(display, argv[1], child, start, 30000);
    if (mapped < 0) {
        std::fprintf(stderr, "%s showed no window named %s\n", argv[2], argv[1]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    usleep(300 * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    std::printf("%.1f %ld %.1f\n", mapped, usage.ru_maxrss,
                ms(usage.ru_utime) + ms(usage.ru_stime));
    XCloseDisplay(display);
    return 0;
}
