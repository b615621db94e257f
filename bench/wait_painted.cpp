// Starts a program on the X display and prints, on one line, for its
// top-level window with the given name:
//
//   map-ms paint-ms cpu-ms rss-anon-KiB width height
//
// - the milliseconds from the start until the window is mapped;
// - the milliseconds until its first paint: the first image the program
//   sends to the window that is not of one colour, seen through the DAMAGE
//   extension, so that a server's clearing of the background does not count;
// - the processor time the program has used by then (all its threads),
//   which a busy machine disturbs less than the wall clock;
// - its private memory (RssAnon) shortly after the paint;
// - the window's size in pixels.
//
// The program is ended then. Meant for a private server without a window
// manager, where a program's top-level windows are children of the root.
//
// usage: wait_painted NAME PROGRAM [ARGUMENT...]
#include "support/x_window_watch.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using x_window_watch::owned;
using x_window_watch::showsMoreThanOneColour;
using x_window_watch::watchRoot;
using x_window_watch::windowName;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Processor time of all the process's threads in milliseconds.
double processorMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (!folder)
        return -1;
    double ns = 0;
    while (const dirent* task = readdir(folder)) {
        if (task->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + task->d_name + "/schedstat");
        double onCpu = 0;
        if (stat >> onCpu)
            ns += onCpu;
    }
    closedir(folder);
    return ns / 1e6;
}

long rssAnonKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("RssAnon:", 0) == 0) {
            std::istringstream value(line.substr(8));
            long kib = -1;
            value >> kib;
            return kib;
        }
    }
    return -1;
}

bool ended(pid_t child) {
    return waitpid(child, nullptr, WNOHANG) == child;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s NAME PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    xcb_connection_t* connection = watchRoot();
    if (!connection)
        return 2;
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint8_t damageEvents =
        xcb_get_extension_data(connection, &xcb_damage_id)->first_event;

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }

    // Every top-level window is watched from its creation: by the time the
    // map is seen the program may already have painted.
    xcb_window_t shown = XCB_NONE;
    double mapMs = -1;
    double paintMs = -1;
    double cpuMs = -1;
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (paintMs < 0 && msSince(start) < 60000) {
        while (auto* event = xcb_poll_for_event(connection)) {
            const int type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            } else if (type == XCB_MAP_NOTIFY && shown == XCB_NONE) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (windowName(connection, mapped->window) == wanted) {
                    mapMs = msSince(start);
                    shown = mapped->window;
                }
            } else if (type == damageEvents + XCB_DAMAGE_NOTIFY && shown != XCB_NONE) {
                const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                const double at = msSince(start);
                const double cpu = processorMs(child);
                if (damaged->drawable == shown &&
                    showsMoreThanOneColour(connection, screen, shown)) {
                    paintMs = at;
                    cpuMs = cpu;
                }
            }
            std::free(event);
            if (paintMs >= 0)
                break;
        }
        xcb_flush(connection);
        if (xcb_connection_has_error(connection) || ended(child))
            break;
        if (paintMs < 0)
            poll(&readable, 1, 20);
    }
    if (paintMs < 0) {
        std::fprintf(stderr, "%s painted no window named %s\n", argv[2], argv[1]);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }
    // Memory is read once the program has settled after its paint.
    usleep(200 * 1000);
    const long rss = rssAnonKiB(child);
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, shown), nullptr));
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("%.1f %.1f %.1f %ld %d %d\n", mapMs, paintMs, cpuMs, rss,
                geometry ? geometry->width : -1, geometry ? geometry->height : -1);
    xcb_disconnect(connection);
    return 0;
}
