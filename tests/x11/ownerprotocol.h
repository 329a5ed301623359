// What the test's own clipboard owner programs share: atoms, a window, answering a request.
#pragma once

#include "platform/clipboard/selectionanswer.h"

#include <xcb/xcb.h>

xcb_atom_t intern(xcb_connection_t* connection, const char* name);

// Answers a request (see sendSelectionNotify) at once.
void answerNow(xcb_connection_t* connection, const xcb_selection_request_event_t& request,
               xcb_atom_t property);

// A 1x1 window of the first screen to own selections with; `events` for its event mask.
xcb_window_t createOwnerWindow(xcb_connection_t* connection, uint32_t events = 0);
