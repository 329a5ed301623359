#include "platform/clipboard/x11clipboardbackend.h"
#include "platform/clipboard/capturelog.h"
#include "platform/clipboard/managerscopy.h"
#include "platform/clipboard/picturetype.h"
#include "platform/clipboard/selectionanswer.h"
#include "platform/clipboard/selectionrules.h"
#include "platform/clipboard/windowstep.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xfixes.h>

namespace {
// Transfers at once before a property is reused; late answers then meet no new request.
constexpr int kPropertyCount = 16;
// How often running transfers are checked against the limit on time without progress.
constexpr int kProgressCheckMs = 250;
// The longest the window waits while we read what the server sent.
constexpr int kSliceMs = 2;
// Ample for any list of types an owner offers.
constexpr quint64 kTargetsBudget = 64 * 1024;

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}
} // namespace

std::unique_ptr<X11ClipboardBackend>
X11ClipboardBackend::connectToDisplay(const FetchLimits& limits) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (xfixes == nullptr || !xfixes->present) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // XFixes answers nothing until the client has announced the version it speaks.
    std::free(xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 5, 0),
                                             nullptr));
    std::unique_ptr<X11ClipboardBackend> backend(
        new X11ClipboardBackend(connection, xfixes->first_event, limits));
    backend->setUp();
    return backend;
}

X11ClipboardBackend::X11ClipboardBackend(xcb_connection_t* connection, uint8_t xfixesFirstEvent,
                                         const FetchLimits& limits)
    : m_connection(connection), m_xfixesFirstEvent(xfixesFirstEvent), m_limits(limits) {}

X11ClipboardBackend::~X11ClipboardBackend() {
    delete m_notifier;
    xcb_disconnect(m_connection);
}

xcb_atom_t X11ClipboardBackend::intern(const char* name) {
    auto reply = own(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

void X11ClipboardBackend::setUp() {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_link.connection = m_connection;
    m_link.requestor = xcb_generate_id(m_connection);
    // Property changes on our window carry the chunks of INCR transfers.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_link.requestor, screen->root, 0, 0, 1,
                      1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK,
                      &events);
    m_link.selection = intern("CLIPBOARD");
    m_link.incr = intern("INCR");
    m_targets = intern("TARGETS");
    m_managersCopyMarker = intern(kManagersCopyMarker.constData());
    m_serverTime = intern("CLIPSTASH_SERVER_TIME");
    m_emptyOwner.emplace(m_connection,
                         EmptyOwner::Atoms{m_link.selection, m_targets, intern("TIMESTAMP"),
                                           intern("MULTIPLE"), intern("ATOM_PAIR")});
    for (int i = 0; i < kPropertyCount; ++i)
        m_properties.push_back(intern(qPrintable(QStringLiteral("CLIPSTASH_TRANSFER_%1").arg(i))));
    for (const QByteArray& type : readablePictureTypes())
        m_readableTypes.insert(intern(type.constData()), type);

    xcb_xfixes_select_selection_input(m_connection, m_link.requestor, m_link.selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11ClipboardBackend::poll);
    m_nextSlice.setSingleShot(true);
    m_nextSlice.setInterval(0);
    connect(&m_nextSlice, &QTimer::timeout, this, &X11ClipboardBackend::poll);
    m_progressCheck.setInterval(kProgressCheckMs);
    connect(&m_progressCheck, &QTimer::timeout, this, &X11ClipboardBackend::checkProgress);

    auto owner = own(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_link.selection), nullptr));
    // No event tells when the content found now was put there; the server's time after we
    // found it is no earlier, and earlier than any content that replaces it.
    ownerChanged(owner ? owner->owner : XCB_NONE, XCB_CURRENT_TIME, 0);
    askServerTime();
    poll();
}

void X11ClipboardBackend::askServerTime() {
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_link.requestor, m_serverTime,
                        XCB_ATOM_INTEGER, 32, 0, nullptr);
}

void X11ClipboardBackend::serverTimeArrived(xcb_timestamp_t time) {
    if (m_owner.window != XCB_NONE && m_owner.since == XCB_CURRENT_TIME)
        m_owner.since = time;
}

void X11ClipboardBackend::catchUp() {
    // A round trip: every owner change the server made before it is then in our queue.
    std::free(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_link.selection), nullptr));
    poll();
}

void X11ClipboardBackend::poll() {
    const WindowStep step("fetch");
    if (xcb_connection_has_error(m_connection)) {
        m_notifier->setEnabled(false); // a lost display would otherwise wake us forever
        m_progressCheck.stop();
        return;
    }
    // A fast owner sends the chunks of a large picture as quickly as we read them: work in
    // slices and let the window handle its own events between them. Replies read on the way
    // queue events without waking the notifier, so an unfinished slice carries on by timer.
    const QDeadlineTimer slice(kSliceMs);
    while (!slice.hasExpired()) {
        xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
        if (event == nullptr)
            break;
        handleEvent(event);
        std::free(event);
    }
    if (slice.hasExpired())
        m_nextSlice.start();
    finishEndedTransfers();
    if (m_transfers.empty())
        m_progressCheck.stop();
    xcb_flush(m_connection);
}

void X11ClipboardBackend::handleEvent(const xcb_generic_event_t* event) {
    const uint8_t type = event->response_type & 0x7f;
    if (type == m_xfixesFirstEvent + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto* change = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (change->selection == m_link.selection)
            ownerChanged(change->owner, change->selection_timestamp, change->sequence);
    } else if (type == XCB_SELECTION_NOTIFY) {
        const auto* answer = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        for (Transfer& transfer : m_transfers)
            if (transfer.selection.takeSelectionNotify(*answer))
                break;
    } else if (type == XCB_SELECTION_REQUEST) {
        m_emptyOwner->answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event));
    } else if (type == XCB_PROPERTY_NOTIFY) {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->atom == m_serverTime) {
            serverTimeArrived(change->time);
            return;
        }
        for (Transfer& transfer : m_transfers)
            if (transfer.selection.takePropertyNotify(*change))
                break;
    }
}

void X11ClipboardBackend::ownerChanged(xcb_window_t owner, xcb_timestamp_t since,
                                       uint16_t eventSequence) {
    // A request the server handled after the change went to the new owner, which would answer
    // with its own content: taken as the old one's, that would be one picture written twice.
    for (Transfer& transfer : m_transfers)
        if (transfer.selection.requestedAfter(eventSequence))
            transfer.selection.abandon();
    if (owner == XCB_NONE || owner == m_link.requestor) {
        m_owner.window = XCB_NONE; // emptied: no content to count
        return;
    }
    // Also the same owner again: a new acquisition time is a new content.
    m_owner = Owner{owner, since};
    contentAppeared();
}

void X11ClipboardBackend::fetchCurrent() {
    if (m_owner.window == XCB_NONE || currentFetched())
        return;
    markCurrentFetched();
    startTransfer(m_targets, QByteArray(), kTargetsBudget);
}

void X11ClipboardBackend::startTransfer(xcb_atom_t target, const QByteArray& type,
                                        quint64 byteBudget, int ask, qint64 firstAskedAtMs) {
    const xcb_atom_t property = freeProperty();
    if (property == XCB_NONE) {
        // Every property busy: this ask is not made; the content waits for the next Start
        // unless an earlier ask is answered.
        if (ask == 1)
            fetchGaveUp(currentContent());
        return;
    }
    m_transfers.push_back(Transfer{
        SelectionTransfer(m_link, target, property, m_owner.since, byteBudget), currentContent(),
        type, ask, ask == 1 ? clipboardClockMs() : firstAskedAtMs, false, false});
    if (!m_progressCheck.isActive())
        m_progressCheck.start();
}

xcb_atom_t X11ClipboardBackend::freeProperty() {
    for (size_t tried = 0; tried < m_properties.size(); ++tried) {
        const xcb_atom_t property = m_properties[m_nextProperty];
        m_nextProperty = (m_nextProperty + 1) % m_properties.size();
        if (std::none_of(m_transfers.begin(), m_transfers.end(), [&](const Transfer& transfer) {
                return transfer.selection.property() == property;
            }))
            return property;
    }
    return XCB_NONE;
}

void X11ClipboardBackend::finishEndedTransfers() {
    for (auto it = m_transfers.begin(); it != m_transfers.end();) {
        if (!it->selection.ended()) {
            ++it;
            continue;
        }
        const Transfer transfer = std::move(*it);
        it = m_transfers.erase(it);
        finish(transfer); // may start the next transfer, at the list's end
    }
}

void X11ClipboardBackend::finish(const Transfer& transfer) {
    if (transfer.superseded)
        return;
    if (transfer.selection.state() == SelectionTransfer::State::TimedOut &&
        anotherAskWaits(transfer))
        return; // a later ask may still be answered
    supersedeOtherAsks(transfer);
    logUnfinished(transfer);
    if (transfer.type.isEmpty()) {
        targetsArrived(transfer);
        return;
    }
    const SelectionTransfer::State state = transfer.selection.state();
    if (state != SelectionTransfer::State::Complete &&
        state != SelectionTransfer::State::OverBudget) {
        // Refused or hung: this picture is lost, the next is fetched as usual.
        fetchGaveUp(transfer.content);
        return;
    }
    FetchedPicture picture;
    picture.content = transfer.content;
    picture.type = transfer.type;
    picture.bytes = transfer.selection.bytes();
    picture.overBudget = state == SelectionTransfer::State::OverBudget;
    deliver(std::move(picture));
}

void X11ClipboardBackend::logUnfinished(const Transfer& transfer) const {
    const char* what = transfer.type.isEmpty() ? "TARGETS" : transfer.type.constData();
    switch (transfer.selection.state()) {
    case SelectionTransfer::State::Refused:
        qCInfo(captureLog, "content %llu: the owner refused %s", transfer.content, what);
        break;
    case SelectionTransfer::State::TimedOut:
        qCInfo(captureLog, "content %llu: %s timed out, nothing came for %d ms", transfer.content,
               what, m_limits.stallMs);
        break;
    case SelectionTransfer::State::OverBudget:
        qCInfo(captureLog, "content %llu: %s cut, larger than %lld bytes", transfer.content, what,
               static_cast<long long>(m_limits.maxBytes));
        break;
    case SelectionTransfer::State::Waiting:
    case SelectionTransfer::State::Complete:
        break;
    }
}

void X11ClipboardBackend::targetsArrived(const Transfer& transfer) {
    // The picture can only be asked of the owner that still holds it.
    if (transfer.content != currentContent() || m_owner.window == XCB_NONE)
        return;
    if (transfer.selection.state() != SelectionTransfer::State::Complete) {
        fetchGaveUp(transfer.content);
        return;
    }
    const QByteArray& answer = transfer.selection.bytes();
    const auto* atoms = reinterpret_cast<const xcb_atom_t*>(answer.constData());
    const qsizetype count = answer.size() / qsizetype{sizeof(xcb_atom_t)};
    if (std::find(atoms, atoms + count, m_managersCopyMarker) != atoms + count) {
        deliverManagersCopy(transfer.content);
        return;
    }
    QList<QByteArray> offered;
    for (qsizetype i = 0; i < count; ++i)
        if (const auto known = m_readableTypes.constFind(atoms[i]); known != m_readableTypes.cend())
            offered.append(known.value());
    const QByteArray type = choosePictureType(offered, m_readableTypes.values());
    if (type.isEmpty())
        return; // no picture: nothing to fetch
    startTransfer(m_readableTypes.key(type), type, static_cast<quint64>(m_limits.maxBytes));
}

void X11ClipboardBackend::checkProgress() {
    const qint64 now = clipboardClockMs();
    for (Transfer& transfer : m_transfers)
        transfer.selection.checkProgress(now, m_limits.stallMs);
    askAgainWhereUnanswered(now);
    poll();
}

bool X11ClipboardBackend::dueToAskAgain(const Transfer& transfer, qint64 nowMs) const {
    // Only while the content stands and within the time the first ask is given.
    return !transfer.selection.ended() && !transfer.selection.answered() && !transfer.askedAgain &&
           transfer.content == currentContent() && m_owner.window != XCB_NONE &&
           nowMs - transfer.selection.askedAtMs() >= askAgainAfterMs(transfer.ask) &&
           nowMs - transfer.firstAskedAtMs < m_limits.stallMs;
}

void X11ClipboardBackend::askAgainWhereUnanswered(qint64 nowMs) {
    // Collected first: asking again adds to the list.
    std::vector<Transfer*> due;
    for (Transfer& transfer : m_transfers)
        if (dueToAskAgain(transfer, nowMs))
            due.push_back(&transfer);
    for (Transfer* transfer : due) {
        transfer->askedAgain = true;
        qCInfo(captureLog, "content %llu: %s unanswered, asked again", transfer->content,
               transfer->type.isEmpty() ? "TARGETS" : transfer->type.constData());
        startTransfer(transfer->selection.target(), transfer->type,
                      transfer->selection.byteBudget(), transfer->ask + 1,
                      transfer->firstAskedAtMs);
    }
}

bool X11ClipboardBackend::anotherAskWaits(const Transfer& transfer) const {
    return std::any_of(m_transfers.begin(), m_transfers.end(), [&](const Transfer& other) {
        return other.content == transfer.content && other.type == transfer.type &&
               !other.selection.ended();
    });
}

void X11ClipboardBackend::supersedeOtherAsks(const Transfer& transfer) {
    for (Transfer& other : m_transfers)
        if (other.content == transfer.content && other.type == transfer.type && !other.superseded) {
            other.superseded = true;
            other.selection.abandon();
        }
}

void X11ClipboardBackend::empty(quint64 content) {
    if (content != currentContent() || m_owner.window == XCB_NONE)
        return;
    // Taking the selection at the owner's own acquisition time (for the content found at
    // start-up, the server's time just after we found it) removes exactly that content: one
    // put there meanwhile has a later time, and the server keeps it. Owning it with nothing
    // on offer, rather than giving it up, is what every desktop reads as empty: GNOME's
    // compositor ignores an X11 program giving up the clipboard it shares with Wayland
    // programs, and its clipboard manager puts back only what an owner gave up.
    xcb_set_selection_owner(m_connection, m_link.requestor, m_link.selection, m_owner.since);
    m_emptyOwner->tookOwnership(m_owner.since);
    xcb_flush(m_connection);
}
