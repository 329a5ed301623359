// A window system's clipboard as the capture needs it: notice each new content, fetch the
// pictures owners offer without ever waiting for them, empty the clipboard of one content.
#pragma once

#include "platform/clipboard/fetchedpicture.h"

#include <functional>
#include <memory>

class ClipboardBackend {
public:
    using PictureSink = std::function<void(FetchedPicture)>;

    virtual ~ClipboardBackend() = default;

    // Where fetched pictures go, in the order they arrive.
    void setPictureSink(PictureSink sink) { m_sink = std::move(sink); }

    // On: every new content that offers a picture is fetched. Turning it on also fetches the
    // current content, unless it was fetched already. Off: new contents are only counted.
    virtual void setWatching(bool on) = 0;
    // Handles what the window system has sent so far; never waits for a clipboard owner.
    virtual void poll() {}
    // Empties the clipboard if it still holds `content`; a newer content stays.
    virtual void empty(quint64 content) = 0;
    // Why monitoring cannot work here, as an error box's message and reason; empty where it
    // can.
    virtual QString refusal() const { return {}; }
    virtual QString refusalReason() const { return {}; }

    // Data-control on a Wayland session whose compositor offers it, else the X11 back-end on
    // an xcb session, else the in-process one on QClipboard.
    static std::unique_ptr<ClipboardBackend> forThisPlatform();

protected:
    void deliver(FetchedPicture picture) {
        if (m_sink)
            m_sink(std::move(picture));
    }
    // A content a clipboard manager marked as its own copy: told, never fetched.
    void deliverManagersCopy(quint64 content) {
        FetchedPicture copy;
        copy.content = content;
        copy.markedAsManagersCopy = true;
        deliver(std::move(copy));
    }

private:
    PictureSink m_sink;
};
