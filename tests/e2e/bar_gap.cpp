// Watches the X display while a bar hands over to a new one and prints, on
// one line, how many milliseconds there was no bar on the screen: from the
// moment the last shown window of the given name went until the next one
// had painted, summed. "watching" comes first, once it watches. It ends
// when the windows of the name that were shown at its start have all gone
// and a new one has painted; after the time limit it reports that instead.
//
// A window counts as shown from its first paint (the first image the
// program sends to it that is not of one colour, seen through the DAMAGE
// extension, so that a server's clearing of the background does not count)
// until it is unmapped. The events are taken in the server's order, so a
// new bar that paints before the old one goes leaves no gap at all. Meant
// for a private server without a window manager, where a program's
// top-level windows are children of the root.
//
// usage: bar_gap NAME LIMIT-MS
#include "support/x_window_watch.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace {

using x_window_watch::owned;
using x_window_watch::showsMoreThanOneColour;
using x_window_watch::watchRoot;
using x_window_watch::windowName;

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The mapped children of the root that carry the name.
std::set<xcb_window_t> shownWithName(xcb_connection_t* connection, xcb_window_t root,
                                     const std::string& name) {
    std::set<xcb_window_t> shown;
    const auto tree =
        owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return shown;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto attributes = owned(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[i]), nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
            windowName(connection, children[i]) == name)
            shown.insert(children[i]);
    }
    return shown;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s NAME LIMIT-MS\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const double limitMs = std::atof(argv[2]);
    xcb_connection_t* connection = watchRoot();
    if (!connection)
        return 2;
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint8_t damageEvents =
        xcb_get_extension_data(connection, &xcb_damage_id)->first_event;
    const xcb_window_t root = screen.root;
    // The old bars are read after the server watches the root, so that
    // none goes unseen in between.
    // The old bars that are still shown. A new bar may get the id of one
    // that has gone.
    std::set<xcb_window_t> old = shownWithName(connection, root, wanted);
    if (old.empty()) {
        std::fprintf(stderr, "no window named %s is shown\n", argv[1]);
        return 2;
    }
    std::printf("watching\n");
    std::fflush(stdout);

    const Clock::time_point start = Clock::now();
    std::set<xcb_window_t> shown = old;
    // Mapped windows of the name that have not painted yet.
    std::set<xcb_window_t> unpainted;
    bool newPainted = false;
    double gapMs = 0;
    Clock::time_point gapStart{};
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    const auto handedOver = [&] { return newPainted && old.empty(); };
    while (!handedOver() && msBetween(start, Clock::now()) < limitMs) {
        while (auto* event = xcb_poll_for_event(connection)) {
            const Clock::time_point at = Clock::now();
            const bool hadBar = !shown.empty();
            const int type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (windowName(connection, mapped->window) == wanted)
                    unpainted.insert(mapped->window);
            } else if (type == XCB_UNMAP_NOTIFY) {
                const auto* unmapped = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
                shown.erase(unmapped->window);
                unpainted.erase(unmapped->window);
                old.erase(unmapped->window);
            } else if (type == damageEvents + XCB_DAMAGE_NOTIFY) {
                const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (unpainted.contains(damaged->drawable) &&
                    showsMoreThanOneColour(connection, screen, damaged->drawable)) {
                    unpainted.erase(damaged->drawable);
                    shown.insert(damaged->drawable);
                    newPainted = newPainted || !old.contains(damaged->drawable);
                }
            }
            std::free(event);
            if (hadBar && shown.empty())
                gapStart = at;
            else if (!hadBar && !shown.empty())
                gapMs += msBetween(gapStart, at);
        }
        xcb_flush(connection);
        if (xcb_connection_has_error(connection))
            break;
        if (!handedOver())
            poll(&readable, 1, 20);
    }
    xcb_disconnect(connection);
    if (!handedOver()) {
        std::fprintf(stderr, "no new window named %s painted while the old ones went\n", argv[1]);
        return 1;
    }
    std::printf("%.1f\n", gapMs);
    return 0;
}
