#include "platform/clipboard/selectionrules.h"

#include <cstring>

SelectionAnswer readSelectionAnswer(const xcb_selection_notify_event_t& answer,
                                    const SelectionRequest& request) {
    if (answer.requestor != request.requestor || answer.selection != request.selection ||
        answer.target != request.target)
        return SelectionAnswer::NotOurs;
    if (answer.property == XCB_NONE)
        return answer.time == request.time ? SelectionAnswer::Refusal : SelectionAnswer::NotOurs;
    return answer.property == request.property ? SelectionAnswer::Value : SelectionAnswer::NotOurs;
}

quint64 incrLowerBound(const QByteArray& value) {
    uint32_t atLeast = 0;
    if (value.size() >= qsizetype{sizeof(atLeast)})
        std::memcpy(&atLeast, value.constData(), sizeof(atLeast));
    return atLeast;
}

bool requestHandledAfter(unsigned int requestSequence, uint16_t eventSequence) {
    return static_cast<int16_t>(static_cast<uint16_t>(requestSequence) - eventSequence) > 0;
}
