// A requestor of the test's own on its X display: asks whoever owns the clipboard for a target,
// as any program pasting does, and reads the answer from a property of its own window.
#pragma once

#include "tests/support/x11/testdisplay.h"

#include <QByteArray>
#include <optional>
#include <vector>

class SelectionRequestor {
public:
    SelectionRequestor();
    ~SelectionRequestor();

    struct Answer {
        xcb_atom_t type = XCB_NONE;
        QByteArray value;
    };
    // The owner's answer to `target` in `property`; nullopt when it refused or never answered.
    // For MULTIPLE, `pairs` (target, property, ...) are put in the property first.
    std::optional<Answer> ask(xcb_atom_t target, xcb_atom_t property,
                              const std::vector<xcb_atom_t>& pairs = {});
    // A property of our window as it stands.
    Answer read(xcb_atom_t property);
    xcb_atom_t atom(const char* name) const { return m_display.atom(name); }

private:
    TestDisplay m_display;
    xcb_window_t m_window;
};
