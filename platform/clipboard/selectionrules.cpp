/*
 * Decides how X selection answers are read, with no connection involved: it matches a
 * SelectionNotify to a request, reads an INCR size, orders 16-bit event numbers against full
 * request numbers, and builds a MULTIPLE reply.
 */
#include "platform/clipboard/selectionrules.h"

#include <algorithm>
#include <cstring>

SelectionAnswer readSelectionAnswer(const xcb_selection_notify_event_t& answer,
                                    const SelectionRequest& request) {
    if (answer.requestor != request.requestor || answer.selection != request.selection ||
        answer.target != request.target)
        return SelectionAnswer::NotOurs;
    // With no property, the time alone separates our refusal from another request's refusal.
    if (answer.property == XCB_NONE)
        return answer.time == request.time ? SelectionAnswer::Refusal : SelectionAnswer::NotOurs;
    return answer.property == request.property ? SelectionAnswer::Value : SelectionAnswer::NotOurs;
}

quint64 incrLowerBound(const QByteArray& value) {
    uint32_t atLeast = 0;
    // A value shorter than four bytes yields 0, and the four bytes are read in host order.
    if (value.size() >= qsizetype{sizeof(atLeast)})
        std::memcpy(&atLeast, value.constData(), sizeof(atLeast));
    return atLeast;
}

bool requestHandledAfter(unsigned int requestSequence, uint16_t eventSequence) {
    // Request 0x10005 becomes 0x0005, and 0x0005 - 0xFFFE wraps to 7, which is positive, so the
    // request came after. Equal numbers give 0, which is false.
    return static_cast<int16_t>(static_cast<uint16_t>(requestSequence) - eventSequence) > 0;
}

std::vector<xcb_atom_t>
answeredPairs(const std::vector<xcb_atom_t>& pairs, size_t maximumPairs,
              const std::function<bool(xcb_atom_t target, xcb_atom_t property)>& convert) {
    std::vector<xcb_atom_t> answered;
    // For example, five atoms with maximumPairs 4 make two pairs.
    const size_t count = std::min(pairs.size() / 2, maximumPairs);
    for (size_t i = 0; i < count; ++i) {
        const xcb_atom_t target = pairs[2 * i];
        const xcb_atom_t property = pairs[2 * i + 1];
        answered.push_back(target);
        // A property of XCB_NONE is answered XCB_NONE without calling convert.
        answered.push_back(property != XCB_NONE && convert(target, property) ? property : XCB_NONE);
    }
    return answered;
}

qint64 askAgainAfterMs(int asksSoFar) {
    // Every quarter second for the first second, then every second.
    return asksSoFar <= 4 ? 250 : 1000;
}
