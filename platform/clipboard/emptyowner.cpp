#include "platform/clipboard/emptyowner.h"
#include "platform/clipboard/selectionanswer.h"
#include "platform/clipboard/selectionrules.h"

#include <cstdlib>
#include <memory>

namespace {
// Far more pairs than any requestor asks for at once; the list's length is the requestor's say.
constexpr size_t kMaximumPairs = 64;
} // namespace

EmptyOwner::EmptyOwner(xcb_connection_t* connection, const Atoms& atoms)
    : m_connection(connection), m_atoms(atoms) {}

void EmptyOwner::answer(const xcb_selection_request_event_t& request) {
    // Programs from before ICCCM 2 name no property: the target is its name then. MULTIPLE
    // cannot do without one: its pairs are in it.
    const xcb_atom_t property = request.property == XCB_NONE && request.target != m_atoms.multiple
                                    ? request.target
                                    : request.property;
    const bool answered = request.selection == m_atoms.selection && property != XCB_NONE &&
                          convert(request.requestor, request.target, property);
    sendSelectionNotify(m_connection, request, answered ? property : XCB_NONE);
}

bool EmptyOwner::convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property) {
    if (target == m_atoms.targets) {
        // No type, not even these three: GNOME's compositor offers Wayland programs every atom
        // an X11 owner lists, so a list of them would look like a clipboard with something on it.
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM,
                            32, 0, nullptr);
        return true;
    }
    if (target == m_atoms.timestamp) {
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property,
                            XCB_ATOM_INTEGER, 32, 1, &m_ownedSince);
        return true;
    }
    if (target == m_atoms.multiple)
        return convertMultiple(requestor, property);
    return false;
}

bool EmptyOwner::convertMultiple(xcb_window_t requestor, xcb_atom_t property) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 0, requestor, property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 2 * kMaximumPairs),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const std::vector<xcb_atom_t> pairs(atoms, atoms + xcb_get_property_value_length(reply.get()) /
                                                           sizeof(xcb_atom_t));
    const std::vector<xcb_atom_t> answered =
        answeredPairs(pairs, kMaximumPairs, [&](xcb_atom_t target, xcb_atom_t pairProperty) {
            return target != m_atoms.multiple && convert(requestor, target, pairProperty);
        });
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, requestor, property, m_atoms.atomPair,
                        32, static_cast<uint32_t>(answered.size()), answered.data());
    return true;
}
