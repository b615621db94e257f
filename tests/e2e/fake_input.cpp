// Moves, presses and releases KWin's pointer and keyboard through its fake
// input, as a user's mouse and keyboard would; KWin opens the interface to
// any client only when told so (KWIN_WAYLAND_NO_PERMISSION_CHECKS).
// Arguments: steps, a fifth of a second apart: X,Y moves the pointer there,
// "down" and "up" press and release the left button, "space" types Space.
#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

org_kde_kwin_fake_input* fakeInput = nullptr;

void noteGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    // Version 4 brings absolute moves and keys.
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
        fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}

void ignoreRemoval(void*, wl_registry*, uint32_t) {}

} // namespace

int main(int argc, char** argv) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("fake_input: no Wayland display\n", stderr);
        return 1;
    }
    static const wl_registry_listener listener = {noteGlobal, ignoreRemoval};
    wl_registry_add_listener(wl_display_get_registry(display), &listener, nullptr);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::fputs("fake_input: the compositor offers no fake input\n", stderr);
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fakeInput, "Lanyx tests", "to click the bar");
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        unsigned x = 0;
        unsigned y = 0;
        if (step == "down" || step == "up") {
            org_kde_kwin_fake_input_button(fakeInput, BTN_LEFT,
                                           step == "down" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                          : WL_POINTER_BUTTON_STATE_RELEASED);
        } else if (step == "space") {
            org_kde_kwin_fake_input_keyboard_key(fakeInput, KEY_SPACE,
                                                 WL_KEYBOARD_KEY_STATE_PRESSED);
            org_kde_kwin_fake_input_keyboard_key(fakeInput, KEY_SPACE,
                                                 WL_KEYBOARD_KEY_STATE_RELEASED);
        } else if (std::sscanf(step.c_str(), "%u,%u", &x, &y) == 2) {
            org_kde_kwin_fake_input_pointer_motion_absolute(fakeInput, wl_fixed_from_int(x),
                                                            wl_fixed_from_int(y));
        } else {
            return 2;
        }
        wl_display_roundtrip(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    wl_display_disconnect(display);
}
