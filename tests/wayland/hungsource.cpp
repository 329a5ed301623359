// A Wayland program that offers a picture and never sends it: it takes the clipboard through
// data-control, and keeps every pipe it is asked to fill open and empty until it is killed.
#include "ext_data_control_v1-client.h"
#include "wlr_data_control_unstable_v1-client.h"

#include <cstdio>
#include <cstring>
#include <vector>
#include <wayland-client.h>

namespace {

// Holds the seat and whichever data-control managers the registry announced.
struct Globals {
    wl_seat* seat = nullptr;
    ext_data_control_manager_v1* ext = nullptr;
    zwlr_data_control_manager_v1* wlr = nullptr;
};

// File descriptors from send events are stored here and never written or closed. The reading side
// therefore gets no data and no end of file while this process lives.
std::vector<int> keptOpen;

// Only the first seat announced is bound. Both managers are bound at version 1, and a repeated
// manager announcement replaces the earlier binding.
void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr)
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, ext_data_control_manager_v1_interface.name) == 0)
        globals->ext = static_cast<ext_data_control_manager_v1*>(
            wl_registry_bind(registry, name, &ext_data_control_manager_v1_interface, 1));
    else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
        globals->wlr = static_cast<zwlr_data_control_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
}

// Removals are ignored.
void globalRemoved(void*, wl_registry*, uint32_t) {}

void keep(int fd) {
    keptOpen.push_back(fd);
}

} // namespace

int main() {
    // A null name connects to the display that WAYLAND_DISPLAY names.
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "hungsource: no Wayland display\n");
        return 1;
    }
    Globals globals;
    const wl_registry_listener registryListener = {global, globalRemoved};
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &globals);
    // The roundtrip makes the registry events arrive and bind the globals before main uses them.
    wl_display_roundtrip(display);
    // When both protocols are announced, the ext one is used.
    if (globals.ext != nullptr) {
        // The send handler keeps the pipe, and the cancelled handler does nothing, so losing the
        // selection does not end the program.
        static const ext_data_control_source_v1_listener listener = {
            [](void*, ext_data_control_source_v1*, const char*, int32_t fd) { keep(fd); },
            [](void*, ext_data_control_source_v1*) {}};
        auto* source = ext_data_control_manager_v1_create_data_source(globals.ext);
        ext_data_control_source_v1_add_listener(source, &listener, nullptr);
        ext_data_control_source_v1_offer(source, "image/png");
        ext_data_control_device_v1_set_selection(
            ext_data_control_manager_v1_get_data_device(globals.ext, globals.seat), source);
    } else if (globals.wlr != nullptr) {
        static const zwlr_data_control_source_v1_listener listener = {
            [](void*, zwlr_data_control_source_v1*, const char*, int32_t fd) { keep(fd); },
            [](void*, zwlr_data_control_source_v1*) {}};
        auto* source = zwlr_data_control_manager_v1_create_data_source(globals.wlr);
        zwlr_data_control_source_v1_add_listener(source, &listener, nullptr);
        zwlr_data_control_source_v1_offer(source, "image/png");
        zwlr_data_control_device_v1_set_selection(
            zwlr_data_control_manager_v1_get_data_device(globals.wlr, globals.seat), source);
    } else {
        std::fprintf(stderr, "hungsource: no data-control protocol\n");
        return 1;
    }
    // Dispatching continues until the connection fails; the test ends the process by killing it.
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}
