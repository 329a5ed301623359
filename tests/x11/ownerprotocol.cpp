/*
 * Small XCB helpers the test's clipboard owners share: interning an atom by name, sending a
 * selection notify and flushing it at once, and creating a 1x1 input-only window on the first
 * screen's root.
 */
#include "tests/x11/ownerprotocol.h"

#include <cstdlib>
#include <cstring>

xcb_atom_t intern(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    // A failed round trip gives XCB_ATOM_NONE instead of reading a null reply.
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void answerNow(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
               xcb_atom_t property) {
    sendSelectionNotify(connection, request, property);
    // Without the flush the notify could sit in the output buffer while the requestor waits.
    xcb_flush(connection);
}

xcb_window_t createOwnerWindow(xcb_connection_t* connection, uint32_t events) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    return window;
}
