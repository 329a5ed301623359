// One answer of an X selection owner, read without waiting for it: the request is sent, and
// the reply (INCR chunks included) is read as its events arrive, within a byte budget and a
// limit on time without progress.
#pragma once

#include <QByteArray>
#include <xcb/xcb.h>

// What every transfer of one connection shares.
struct SelectionLink {
    xcb_connection_t* connection = nullptr;
    xcb_window_t requestor = XCB_NONE; // our window, which receives the answers
    xcb_atom_t selection = XCB_NONE;
    xcb_atom_t incr = XCB_NONE;
};

class SelectionTransfer final {
public:
    enum class State { Waiting, Complete, Refused, TimedOut, OverBudget };

    // Sends the request: `target` of the content acquired at `time`, into `property` of the
    // requestor. The transfer owns `property` until it ends.
    SelectionTransfer(const SelectionLink& link, xcb_atom_t target, xcb_atom_t property,
                      xcb_timestamp_t time, quint64 byteBudget);

    // Each takes an event if it belongs to this transfer and says whether it did.
    bool takeSelectionNotify(const xcb_selection_notify_event_t& answer);
    bool takePropertyNotify(const xcb_property_notify_event_t& change);
    // Ends the transfer as TimedOut when nothing has come for `limitMs` (clipboardClockMs()).
    void checkProgress(qint64 nowMs, qint64 limitMs);
    // Whether the server handled the request only after the event numbered `eventSequence`
    // was made: after an owner change, that request reached the new owner.
    bool requestedAfter(uint16_t eventSequence) const;
    // Gives up, as when the owner refused.
    void abandon() { end(State::Refused); }

    State state() const { return m_state; }
    bool ended() const { return m_state != State::Waiting; }
    // Whether the owner has answered at all, with a refusal, a value or the start of one.
    bool answered() const { return m_answered; }
    qint64 askedAtMs() const { return m_askedAtMs; }
    quint64 byteBudget() const { return m_budget; }
    xcb_atom_t target() const { return m_target; }
    xcb_atom_t property() const { return m_property; }
    // Everything received; for OverBudget only the beginning.
    const QByteArray& bytes() const { return m_bytes; }

private:
    // Reads and deletes the property: deleting is also what asks an INCR owner for more.
    bool readProperty(xcb_atom_t* type);
    void append(const char* data, quint64 size);
    void end(State state);

    SelectionLink m_link;
    xcb_atom_t m_target;
    xcb_atom_t m_property;
    xcb_timestamp_t m_time;
    unsigned int m_requestSequence;
    quint64 m_budget;
    qint64 m_askedAtMs;
    qint64 m_lastProgressMs;
    bool m_answered = false;
    bool m_incremental = false;
    State m_state = State::Waiting;
    QByteArray m_bytes;
};
