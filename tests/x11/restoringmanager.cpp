// A stand-in for a desktop's clipboard manager that never lets the clipboard stay empty: it
// keeps the last PNG picture an owner offered (one small enough to come without INCR) and
// takes the clipboard back with it whenever the clipboard goes empty or its owner offers no
// picture. Prints "saved" for each picture kept, "restored" for each time it takes the
// clipboard back and "served" for each time it hands its picture over; runs until killed.
//   --mark   offers KDE's mark of a manager's copy with its restores, as Klipper does
#include "tests/x11/ownerprotocol.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xfixes.h>

namespace {
// State of the clipboard watcher: one connection and one window that both owns the clipboard and
// receives conversions, the atoms it compares against, and the last picture kept, which stays
// empty until a PNG arrives.
struct Manager {
    xcb_connection_t* connection;
    xcb_window_t window;
    // marker is XCB_NONE unless --mark was given, and serve then offers only two targets.
    xcb_atom_t clipboard, targets, png, incoming, marker;
    std::vector<char> picture;

    // Flushing each line lets OwnerProcess see it at once, since stdout to a pipe is fully
    // buffered.
    void say(const char* what) {
        std::printf("%s\n", what);
        std::fflush(stdout);
    }

    // The owner writes the data into `incoming` on this window, and the result comes back as a
    // SelectionNotify handled by answered.
    void ask(xcb_atom_t target, xcb_timestamp_t time) {
        xcb_convert_selection(connection, window, clipboard, target, incoming, time);
        xcb_flush(connection);
    }

    // With no picture kept, the clipboard is left as it is, so an empty clipboard stays empty
    // until some owner has offered a PNG.
    void restore() {
        if (picture.empty())
            return;
        xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
        xcb_flush(connection);
        say("restored");
    }

    // Deletes the property while reading it, and asks for up to UINT32_MAX/4 32-bit units so the
    // whole value comes in one reply. An INCR reply, a missing reply or an empty property all give
    // no bytes.
    std::vector<char> takeIncoming() {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 1, window, incoming,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                                   nullptr);
        std::vector<char> bytes;
        if (reply != nullptr && reply->type != intern(connection, "INCR")) {
            const auto* data = static_cast<const char*>(xcb_get_property_value(reply));
            bytes.assign(data, data + xcb_get_property_value_length(reply));
        }
        std::free(reply);
        return bytes;
    }

    // Its own taking of the clipboard is skipped, so a restore does not start another round.
    void ownerChanged(const xcb_xfixes_selection_notify_event_t& change) {
        if (change.owner == window)
            return;
        if (change.owner == XCB_NONE)
            restore();
        else
            ask(targets, change.selection_timestamp);
    }

    // A refused TARGETS request gives an empty list and so a restore. The list is read as 32-bit
    // atoms, e.g. 12 bytes are 3 atoms.
    void answered(const xcb_selection_notify_event_t& answer) {
        if (answer.target == targets) {
            const std::vector<char> list =
                answer.property == XCB_NONE ? std::vector<char>() : takeIncoming();
            const auto* atoms = reinterpret_cast<const xcb_atom_t*>(list.data());
            const size_t count = list.size() / sizeof(xcb_atom_t);
            if (std::find(atoms, atoms + count, png) != atoms + count)
                ask(png, answer.time);
            else
                restore();
        } else if (answer.target == png && answer.property != XCB_NONE) {
            std::vector<char> bytes = takeIncoming();
            // An empty or INCR transfer keeps the previous picture.
            if (!bytes.empty()) {
                picture = std::move(bytes);
                say("saved");
            }
        }
    }

    void serve(const xcb_selection_request_event_t& request) {
        // A request with no property gets the answer in the property named by its target.
        const xcb_atom_t property =
            request.property == XCB_NONE ? request.target : request.property;
        if (request.target == targets) {
            const xcb_atom_t offered[3] = {targets, png, marker};
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                XCB_ATOM_ATOM, 32, marker == XCB_NONE ? 2 : 3, offered);
        } else if (request.target == png) {
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, property, png,
                                8, picture.size(), picture.data());
            say("served");
        } else {
            answerNow(connection, request, XCB_NONE);
            return;
        }
        answerNow(connection, request, property);
    }
};
} // namespace

int main(int argc, char** argv) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (xfixes == nullptr || !xfixes->present)
        return 1;
    // XFixes requests need the client's version announced first. Only that side effect is wanted,
    // so the reply is freed unread.
    std::free(xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 5, 0),
                                             nullptr));
    Manager manager{connection,
                    createOwnerWindow(connection),
                    intern(connection, "CLIPBOARD"),
                    intern(connection, "TARGETS"),
                    intern(connection, "image/png"),
                    intern(connection, "CLIPBOARD_MANAGER_INCOMING"),
                    argc > 1 && std::strcmp(argv[1], "--mark") == 0
                        ? intern(connection, "application/x-kde-onlyReplaceEmpty")
                        : xcb_atom_t{XCB_NONE},
                    {}};
    // Owner changes by a new owner, a destroyed owner window or a closed owner client all reach
    // ownerChanged.
    xcb_xfixes_select_selection_input(connection, manager.window, manager.clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    // Printed only after the subscription request has been flushed to the server.
    manager.say("watching");

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        // The top bit marks events sent by another client. It is cleared so that sent
        // SelectionNotify events match too.
        const uint8_t type = event->response_type & 0x7f;
        if (type == xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY)
            manager.ownerChanged(*reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(event));
        else if (type == XCB_SELECTION_NOTIFY)
            manager.answered(*reinterpret_cast<xcb_selection_notify_event_t*>(event));
        else if (type == XCB_SELECTION_REQUEST)
            manager.serve(*reinterpret_cast<xcb_selection_request_event_t*>(event));
        std::free(event);
    }
    return 0;
}
