// Moves, presses and releases a pointer of its own on a wlroots compositor
// that has no input device, as a user's mouse would. Arguments: the
// screen's size WxH, then steps, a fifth of a second apart: X,Y moves the
// pointer there, "down" and "up" press and release the left button.
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

zwlr_virtual_pointer_manager_v1* manager = nullptr;

void noteGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void ignoreRemoval(void*, wl_registry*, uint32_t) {}

uint32_t now() {
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

int main(int argc, char** argv) {
    unsigned width = 0;
    unsigned height = 0;
    if (argc < 2 || std::sscanf(argv[1], "%ux%u", &width, &height) != 2)
        return 2;
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("virtual_pointer: no Wayland display\n", stderr);
        return 1;
    }
    static const wl_registry_listener listener = {noteGlobal, ignoreRemoval};
    wl_registry_add_listener(wl_display_get_registry(display), &listener, nullptr);
    wl_display_roundtrip(display);
    if (!manager) {
        std::fputs("virtual_pointer: the compositor has no virtual pointer\n", stderr);
        return 1;
    }
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, nullptr);
    // The clients take the new pointer on before it does anything.
    wl_display_roundtrip(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::vector<std::string> steps(argv + 2, argv + argc);
    // sway tells the window below a new pointer that it is there only once
    // the pointer moves again, so the first step is taken twice.
    if (!steps.empty())
        steps.insert(steps.begin(), steps.front());
    for (const std::string& step : steps) {
        unsigned x = 0;
        unsigned y = 0;
        if (step == "down" || step == "up")
            zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT,
                                           step == "down" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                          : WL_POINTER_BUTTON_STATE_RELEASED);
        else if (std::sscanf(step.c_str(), "%u,%u", &x, &y) == 2)
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
        else
            return 2;
        zwlr_virtual_pointer_v1_frame(pointer);
        wl_display_flush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
}
