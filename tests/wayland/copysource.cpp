// A Wayland program that copies through data-control, offering several types at once as
// desktop programs do (Spectacle: image/png and x-kde-force-image-copy):
//   wayland_copysource FILE TYPE [TYPE...]   FILE's bytes as the first type, nothing as the rest
//   wayland_copysource --never-send TYPE     keeps every pipe it is asked to fill open and empty
// Prints "offered" once the compositor has the selection and "sent TYPE" for each type it hands
// over; ends when another one replaces it.
#include "ext_data_control_v1-client.h"
#include "wlr_data_control_unstable_v1-client.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>

namespace {

// The state shared between main and the compositor's events: what to hand over, how, and whether
// the selection has been taken away.
struct Offer {
    bool neverSend = false;
    std::string bytes;
    std::string firstType;
    std::vector<int> keptOpen;
    bool cancelled = false;

    // In never-send mode the descriptor is kept open and unwritten. A reader waiting on it sees
    // neither data nor end of data until the process ends.
    void send(const char* type, int fd) {
        if (neverSend) {
            keptOpen.push_back(fd);
            return;
        }
        // Only the first offered type carries the file's bytes. Every other type is closed at
        // once, so a reader gets an empty result.
        if (firstType == type)
            for (size_t done = 0; done < bytes.size();) {
                // write may take fewer bytes than asked, so the loop continues from the offset
                // reached. A zero or failed write stops it early.
                const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
                if (written <= 0)
                    break;
                done += static_cast<size_t>(written);
            }
        // Closing marks the end of the data for the reader. The printed line then lets a test wait
        // for the handover.
        close(fd);
        std::printf("sent %s\n", type);
        std::fflush(stdout);
    }
};

// The two protocol families have the same requests and events; one template serves both.
template <typename Manager> struct Family;
// Each specialisation maps the generic steps onto one protocol family's types and functions, so
// copy and bindIf are written once.
template <> struct Family<ext_data_control_manager_v1> {
    using Source = ext_data_control_source_v1;
    using Listener = ext_data_control_source_v1_listener;
    static constexpr const wl_interface* interface = &ext_data_control_manager_v1_interface;
    static constexpr auto createSource = ext_data_control_manager_v1_create_data_source;
    static constexpr auto addListener = ext_data_control_source_v1_add_listener;
    static constexpr auto offer = ext_data_control_source_v1_offer;
    static constexpr auto getDevice = ext_data_control_manager_v1_get_data_device;
    static constexpr auto setSelection = ext_data_control_device_v1_set_selection;
};
template <> struct Family<zwlr_data_control_manager_v1> {
    using Source = zwlr_data_control_source_v1;
    using Listener = zwlr_data_control_source_v1_listener;
    static constexpr const wl_interface* interface = &zwlr_data_control_manager_v1_interface;
    static constexpr auto createSource = zwlr_data_control_manager_v1_create_data_source;
    static constexpr auto addListener = zwlr_data_control_source_v1_add_listener;
    static constexpr auto offer = zwlr_data_control_source_v1_offer;
    static constexpr auto getDevice = zwlr_data_control_manager_v1_get_data_device;
    static constexpr auto setSelection = zwlr_data_control_device_v1_set_selection;
};

template <typename Manager>
void copy(Manager* manager, wl_seat* seat, Offer& offer, const std::vector<const char*>& types) {
    using F = Family<Manager>;
    // The listener is static because the source keeps a pointer to it. Its two entries answer the
    // send request and the cancellation, in the order the listener type declares them.
    static const typename F::Listener listener = {
        [](void* data, typename F::Source*, const char* type, int32_t fd) {
            static_cast<Offer*>(data)->send(type, fd);
        },
        [](void* data, typename F::Source*) { static_cast<Offer*>(data)->cancelled = true; }};
    // The types are offered before setSelection, so the compositor learns every type in the same
    // request that makes this source the selection.
    typename F::Source* source = F::createSource(manager);
    F::addListener(source, &listener, &offer);
    for (const char* type : types)
        F::offer(source, type);
    F::setSelection(F::getDevice(manager, seat), source);
}

struct Globals {
    wl_seat* seat = nullptr;
    ext_data_control_manager_v1* ext = nullptr;
    zwlr_data_control_manager_v1* wlr = nullptr;
};

template <typename Manager>
void bindIf(const char* interface, wl_registry* registry, uint32_t name, Manager*& manager) {
    // Binds version 1 of the manager whenever the advertised interface name matches this family.
    if (std::strcmp(interface, Family<Manager>::interface->name) == 0)
        manager =
            static_cast<Manager*>(wl_registry_bind(registry, name, Family<Manager>::interface, 1));
}

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    // Only the first seat advertised is bound; later ones are ignored.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr)
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    bindIf(interface, registry, name, globals->ext);
    bindIf(interface, registry, name, globals->wlr);
}

void globalRemoved(void*, wl_registry*, uint32_t) {}

} // namespace

int main(int argc, char** argv) {
    Offer offer;
    std::vector<const char*> types(argv + 1, argv + argc);
    // The first argument is either the never-send flag or a file path. An unreadable file leaves
    // the bytes empty.
    if (!types.empty() && std::strcmp(types[0], "--never-send") == 0) {
        offer.neverSend = true;
    } else if (!types.empty()) {
        std::ifstream file(types[0], std::ios::binary);
        offer.bytes.assign(std::istreambuf_iterator<char>(file), {});
    }
    // Drops that first argument and leaves only the types. The min keeps the erase in range when
    // no argument was given at all.
    types.erase(types.begin(), types.begin() + std::min<size_t>(1, types.size()));
    if (types.empty()) {
        std::fprintf(stderr, "usage: %s FILE|--never-send TYPE [TYPE...]\n", argv[0]);
        return 2;
    }
    offer.firstType = types[0];
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "copysource: no Wayland display\n");
        return 1;
    }
    Globals globals;
    const wl_registry_listener registryListener = {global, globalRemoved};
    wl_registry_add_listener(wl_display_get_registry(display), &registryListener, &globals);
    // The round trip delivers the registry's globals, so the seat and managers are bound before
    // they are checked.
    wl_display_roundtrip(display);
    // The ext family is used when the compositor offers both.
    if (globals.ext != nullptr) {
        copy(globals.ext, globals.seat, offer, types);
    } else if (globals.wlr != nullptr) {
        copy(globals.wlr, globals.seat, offer, types);
    } else {
        std::fprintf(stderr, "copysource: no data-control protocol\n");
        return 1;
    }
    // The second round trip makes sure the compositor has processed the selection before "offered"
    // is printed.
    wl_display_roundtrip(display);
    std::printf("offered\n");
    std::fflush(stdout);
    // Events are dispatched until another client takes the selection and cancels this source, or
    // until the connection fails.
    while (!offer.cancelled && wl_display_dispatch(display) >= 0) {
    }
    return 0;
}
