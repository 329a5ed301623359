// The clipboard on its own X connection: owner changes come from XFixes, and the owner's
// TARGETS and then the picture are fetched as SelectionTransfers read from the connection's
// notifier, so an owner that hangs never blocks the window; it costs only its own picture.
// Emptying makes our window the owner of a clipboard that offers nothing.
#pragma once

#include "platform/clipboard/clipboardbackend.h"
#include "platform/clipboard/emptyowner.h"
#include "platform/clipboard/selectiontransfer.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <list>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

class QSocketNotifier;

class X11ClipboardBackend final : public QObject, public ClipboardBackend {
    Q_OBJECT
public:
    // Null when there is no X display or it lacks XFixes.
    static std::unique_ptr<X11ClipboardBackend> connectToDisplay(const FetchLimits& limits);
    ~X11ClipboardBackend() override;

    void poll() override;
    void empty(quint64 content) override;

private:
    // Who holds the clipboard's current content.
    struct Owner {
        xcb_window_t window = XCB_NONE;
        xcb_timestamp_t since = XCB_CURRENT_TIME; // the owner's acquisition time
    };
    // A running transfer and the content it belongs to. A request without an answer is asked
    // again as a transfer of its own; the first of them to be answered stands for them all.
    struct Transfer {
        SelectionTransfer selection;
        quint64 content;
        QByteArray type; // empty while asking for TARGETS
        int ask = 1;     // which asking of this request it is
        qint64 firstAskedAtMs = 0;
        bool askedAgain = false; // a later ask follows this one
        bool superseded = false; // another ask of the request had the answer
    };

    X11ClipboardBackend(xcb_connection_t* connection, uint8_t xfixesFirstEvent,
                        const FetchLimits& limits);
    void setUp();
    xcb_atom_t intern(const char* name);
    void handleEvent(const xcb_generic_event_t* event);
    void ownerChanged(xcb_window_t owner, xcb_timestamp_t since, uint16_t eventSequence);
    void catchUp() override;
    void fetchCurrent() override;
    // `ask` counts the askings of one request; a later one keeps the first's time.
    void startTransfer(xcb_atom_t target, const QByteArray& type, quint64 byteBudget, int ask = 1,
                       qint64 firstAskedAtMs = 0);
    bool dueToAskAgain(const Transfer& transfer, qint64 nowMs) const;
    // Asks again, each request that has had no answer for long enough.
    void askAgainWhereUnanswered(qint64 nowMs);
    // Whether another ask of `transfer`'s request still waits for its answer.
    bool anotherAskWaits(const Transfer& transfer) const;
    void supersedeOtherAsks(const Transfer& transfer);
    xcb_atom_t freeProperty();
    void finishEndedTransfers();
    void finish(const Transfer& transfer);
    void logUnfinished(const Transfer& transfer) const;
    void targetsArrived(const Transfer& transfer);
    void checkProgress();
    // The server's time now, sent back as a property change on our window.
    void askServerTime();
    void serverTimeArrived(xcb_timestamp_t time);

    xcb_connection_t* m_connection;
    uint8_t m_xfixesFirstEvent;
    FetchLimits m_limits;
    SelectionLink m_link;
    xcb_atom_t m_targets = XCB_NONE;
    xcb_atom_t m_managersCopyMarker = XCB_NONE;
    xcb_atom_t m_serverTime = XCB_NONE; // the property our window asks the server's time with
    std::optional<EmptyOwner> m_emptyOwner;
    std::vector<xcb_atom_t> m_properties; // rotated, so a late answer meets no new request
    size_t m_nextProperty = 0;
    QHash<xcb_atom_t, QByteArray> m_readableTypes;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_nextSlice;
    QTimer m_progressCheck;

    Owner m_owner;
    std::list<Transfer> m_transfers;
};
