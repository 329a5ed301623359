// A clipboard owner that says it offers a PNG picture and then never answers the request for
// it, like a program that hangs right after copying. Prints "owner" once it holds the
// clipboard and "asked" for every picture request it leaves unanswered; ends when it loses
// the clipboard.
#include "tests/x11/ownerprotocol.h"

#include <cstdio>
#include <cstdlib>

namespace {
void answerTargets(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
                   const xcb_atom_t (&targets)[2]) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                        XCB_ATOM_ATOM, 32, 2, targets);
    answerNow(connection, request, request.property);
}
} // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_window_t window = createOwnerWindow(connection);
    const xcb_atom_t clipboard = intern(connection, "CLIPBOARD");
    const xcb_atom_t targets[2] = {intern(connection, "TARGETS"), intern(connection, "image/png")};
    xcb_set_selection_owner(connection, window, clipboard, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    const bool owns = owner != nullptr && owner->owner == window;
    std::free(owner);
    if (!owns)
        return 1;
    std::printf("owner\n");
    std::fflush(stdout);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR) {
            std::free(event);
            break;
        }
        if (type == XCB_SELECTION_REQUEST) {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
            if (request.target == targets[0]) {
                answerTargets(connection, request, targets);
            } else {
                std::printf("asked\n");
                std::fflush(stdout);
            }
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
