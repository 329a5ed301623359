// An X11 selection owner's answer to a request, shared by Clipstash's X11 back-end and the
// test's own owner programs.
#pragma once

#include <xcb/xcb.h>

// Tells the requestor its request is done: the answer is in `property`, or it is refused when
// `property` is XCB_NONE.
inline void sendSelectionNotify(xcb_connection_t* connection,
                                const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t answer{};
    answer.response_type = XCB_SELECTION_NOTIFY;
    answer.time = request.time;
    answer.requestor = request.requestor;
    answer.selection = request.selection;
    answer.target = request.target;
    answer.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&answer));
}
