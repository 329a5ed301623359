/*
 * Acts as a pasting client: ask() requests a CLIPBOARD target into a property of its own invisible
 * window and waits for the SelectionNotify while still letting Qt run, so an owner inside this
 * process can answer. read() fetches the property afterwards.
 */
#include "tests/support/x11/selectionrequestor.h"

#include <QDeadlineTimer>
#include <QTest>
#include <cstdlib>
#include <memory>

// m_display is declared before m_window, so the connection exists when the id is generated for it.
SelectionRequestor::SelectionRequestor() : m_window(xcb_generate_id(m_display.connection())) {
    xcb_connection_t* connection = m_display.connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // A 1x1 input-only window on the root serves only as the destination of conversions; the flush
    // makes it exist before the first request.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    xcb_flush(connection);
}

SelectionRequestor::~SelectionRequestor() {
    xcb_destroy_window(m_display.connection(), m_window);
    xcb_flush(m_display.connection());
}

std::optional<SelectionRequestor::Answer>
SelectionRequestor::ask(xcb_atom_t target, xcb_atom_t property,
                        const std::vector<xcb_atom_t>& pairs) {
    xcb_connection_t* connection = m_display.connection();
    // For MULTIPLE the requestor lists its target and property pairs as ATOM_PAIR in the property
    // before the request.
    if (!pairs.empty())
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, m_window, property,
                            atom("ATOM_PAIR"), 32, static_cast<uint32_t>(pairs.size()),
                            pairs.data());
    xcb_convert_selection(connection, m_window, atom("CLIPBOARD"), target, property,
                          XCB_CURRENT_TIME);
    xcb_flush(connection);
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_poll_for_event(connection), &std::free);
        if (!event) {
            // The owner may be this very process, answering from its event loop.
            QTest::qWait(5);
            continue;
        }
        // Masking 0x7f drops the bit set on sent events; any other event is discarded.
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            continue;
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
        if (notify->property == XCB_NONE)
            return std::nullopt;
        return read(notify->property);
    }
    return std::nullopt;
}

SelectionRequestor::Answer SelectionRequestor::read(xcb_atom_t property) {
    xcb_connection_t* connection = m_display.connection();
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, m_window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
            nullptr),
        &std::free);
    if (!reply)
        return {};
    return {reply->type, QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                    xcb_get_property_value_length(reply.get()))};
}
