#include "platform/layer_shell.h"

#include <wayland-client.h>

#include <cstring>

namespace platform {

namespace {

void noteGlobal(void* offered, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        *static_cast<bool*>(offered) = true;
}

void ignoreRemoval(void*, wl_registry*, uint32_t) {}

// Looks through the compositor's globals on a connection of its own, which
// Qt may not have opened yet when the platform is chosen.
bool askCompositor() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool offered = false;
    static const wl_registry_listener listener = {noteGlobal, ignoreRemoval};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &offered);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return offered;
}

} // namespace

bool compositorOffersLayerShell() {
    static const bool offered = askCompositor();
    return offered;
}

} // namespace platform
