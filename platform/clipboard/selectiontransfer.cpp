#include "platform/clipboard/selectiontransfer.h"
#include "platform/clipboard/fetchedpicture.h"
#include "platform/clipboard/selectionrules.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {
// A whole property in one reply: the length is counted in 32-bit units.
constexpr uint32_t kWholeProperty = UINT32_MAX / 4;
// What an over-budget transfer keeps: ample for any picture header.
constexpr quint64 kKeptBeginning = 64 * 1024;
} // namespace

SelectionTransfer::SelectionTransfer(const SelectionLink& link, xcb_atom_t target,
                                     xcb_atom_t property, xcb_timestamp_t time, quint64 byteBudget)
    : m_link(link), m_target(target), m_property(property), m_time(time), m_budget(byteBudget),
      m_askedAtMs(clipboardClockMs()), m_lastProgressMs(m_askedAtMs) {
    // Left over from an earlier transfer that gave up, it would read as this one's answer.
    xcb_delete_property(m_link.connection, m_link.requestor, m_property);
    m_requestSequence = xcb_convert_selection(m_link.connection, m_link.requestor, m_link.selection,
                                              m_target, m_property, m_time)
                            .sequence;
    xcb_flush(m_link.connection);
}

bool SelectionTransfer::takeSelectionNotify(const xcb_selection_notify_event_t& answer) {
    if (ended() || m_incremental)
        return false;
    switch (readSelectionAnswer(
        answer, {m_link.requestor, m_link.selection, m_target, m_property, m_time})) {
    case SelectionAnswer::NotOurs:
        return false;
    case SelectionAnswer::Refusal:
        m_answered = true;
        end(State::Refused);
        return true;
    case SelectionAnswer::Value:
        m_answered = true;
        break;
    }
    xcb_atom_t type = XCB_NONE;
    if (!readProperty(&type) || ended())
        return true;
    if (type == m_link.incr) {
        // Refuse at once what cannot fit.
        const quint64 atLeast = incrLowerBound(m_bytes);
        m_bytes.clear();
        m_incremental = true;
        if (atLeast > m_budget)
            end(State::OverBudget);
        else
            reserveGrowingRoom(m_bytes, static_cast<qint64>(atLeast));
        return true;
    }
    end(State::Complete);
    return true;
}

bool SelectionTransfer::takePropertyNotify(const xcb_property_notify_event_t& change) {
    // Only a new chunk of a running INCR transfer counts; our own deletions notify too.
    if (ended() || !m_incremental || change.window != m_link.requestor ||
        change.atom != m_property || change.state != XCB_PROPERTY_NEW_VALUE)
        return false;
    const int before = m_bytes.size();
    xcb_atom_t type = XCB_NONE;
    if (readProperty(&type) && !ended() && m_bytes.size() == before)
        end(State::Complete); // a chunk of length zero closes the transfer
    return true;
}

void SelectionTransfer::checkProgress(qint64 nowMs, qint64 limitMs) {
    if (!ended() && nowMs - m_lastProgressMs > limitMs)
        end(State::TimedOut);
}

bool SelectionTransfer::requestedAfter(uint16_t eventSequence) const {
    return requestHandledAfter(m_requestSequence, eventSequence);
}

bool SelectionTransfer::readProperty(xcb_atom_t* type) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(m_link.connection,
                               xcb_get_property(m_link.connection, 1, m_link.requestor, m_property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, kWholeProperty),
                               nullptr),
        &std::free);
    if (!reply) {
        end(State::Refused);
        return false;
    }
    *type = reply->type;
    append(static_cast<const char*>(xcb_get_property_value(reply.get())),
           static_cast<quint64>(xcb_get_property_value_length(reply.get())));
    return true;
}

void SelectionTransfer::append(const char* data, quint64 size) {
    m_lastProgressMs = clipboardClockMs();
    if (static_cast<quint64>(m_bytes.size()) + size > m_budget) {
        // Only the beginning is kept: its header still tells the picture's size.
        m_bytes.append(data, static_cast<qsizetype>(std::min(size, kKeptBeginning)));
        m_bytes.truncate(kKeptBeginning);
        m_bytes.squeeze();
        end(State::OverBudget);
        return;
    }
    m_bytes.append(data, static_cast<qsizetype>(size));
}

void SelectionTransfer::end(State state) {
    m_state = state;
    // A transfer that gave up leaves nothing behind, and an INCR owner stops sending.
    if (state != State::Complete)
        xcb_delete_property(m_link.connection, m_link.requestor, m_property);
    xcb_flush(m_link.connection);
}
