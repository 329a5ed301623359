// The rules a SelectionTransfer reads an X selection owner's answers by, free of the connection
// so they can be checked case by case.
#pragma once

#include <QByteArray>
#include <functional>
#include <vector>
#include <xcb/xcb.h>

// What a transfer asked for.
struct SelectionRequest {
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t selection = XCB_NONE;
    xcb_atom_t target = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
};

enum class SelectionAnswer { NotOurs, Refusal, Value };

// A SelectionNotify is this request's answer when it names our window, selection and target;
// a refusal names no property, so it is told apart by the request's time, which owners copy
// into their answer.
SelectionAnswer readSelectionAnswer(const xcb_selection_notify_event_t& answer,
                                    const SelectionRequest& request);

// An INCR answer's value is a lower bound of the size to come (0 when it holds none).
quint64 incrLowerBound(const QByteArray& value);

// Whether the server handled the request numbered `requestSequence` after it made the event
// numbered `eventSequence`. Events carry only the low 16 bits, which wrap.
bool requestHandledAfter(unsigned int requestSequence, uint16_t eventSequence);

// How long a request that has had no answer at all waits before it is asked again (a new ask,
// into a property of its own), by how many asks went before: often in the first second, then
// once a second. An owner that serves one transfer at a time (xclip while a clipboard manager
// reads it) drops requests meanwhile, and a screenshot tool may quit a second after copying.
qint64 askAgainAfterMs(int asksSoFar);

// A MULTIPLE request's (target, property) pairs as the owner answers them: each pair that
// `convert` refuses gets XCB_NONE as its property. An odd atom at the end belongs to no pair and
// is dropped; so is every pair past the first `maximumPairs`, since a requestor names its own
// list's length.
std::vector<xcb_atom_t>
answeredPairs(const std::vector<xcb_atom_t>& pairs, size_t maximumPairs,
              const std::function<bool(xcb_atom_t target, xcb_atom_t property)>& convert);
