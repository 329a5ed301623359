// What the test's own clipboard owner programs share: atoms and answering a request.
#pragma once

#include <xcb/xcb.h>

xcb_atom_t intern(xcb_connection_t* connection, const char* name);

// Tells the requestor its request is done: the answer is in `property`, or refused for None.
void sendSelectionNotify(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
                         xcb_atom_t property);

// A 1x1 window of the first screen to own selections with; `events` for its event mask.
xcb_window_t createOwnerWindow(xcb_connection_t* connection, uint32_t events = 0);
