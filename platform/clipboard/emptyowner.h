// The answers of our window while it holds a clipboard with nothing on offer, as the X11
// selection rules ask of every owner: TARGETS, TIMESTAMP and MULTIPLE, and a refusal for the rest.
#pragma once

#include <xcb/xcb.h>

class EmptyOwner {
public:
    struct Atoms {
        xcb_atom_t selection = XCB_NONE;
        xcb_atom_t targets = XCB_NONE;
        xcb_atom_t timestamp = XCB_NONE;
        xcb_atom_t multiple = XCB_NONE;
        xcb_atom_t atomPair = XCB_NONE;
    };

    EmptyOwner(xcb_connection_t* connection, const Atoms& atoms);

    // Our window took the clipboard at `time`.
    void tookOwnership(xcb_timestamp_t time) { m_ownedSince = time; }
    void answer(const xcb_selection_request_event_t& request);

private:
    // Writes the answer to `target` into the requestor's `property`; false for a refusal.
    bool convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property);
    bool convertMultiple(xcb_window_t requestor, xcb_atom_t property);

    xcb_connection_t* m_connection;
    Atoms m_atoms;
    xcb_timestamp_t m_ownedSince = XCB_CURRENT_TIME;
};
