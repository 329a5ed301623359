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
    void setWatching(bool on);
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
    // The bookkeeping every back-end shares: contents numbered as they appear, whether the
    // current one has been fetched, and whether to fetch at all.
    bool watching() const { return m_watching; }
    quint64 currentContent() const { return m_content; }
    // A new content is on the clipboard (an emptied clipboard is none): it is counted, and
    // fetched at once while watching.
    void contentAppeared();
    bool currentFetched() const { return m_fetchedContent == m_content; }
    // The current content is fetched, or its fetch under way: it is not fetched again.
    void markCurrentFetched() { m_fetchedContent = m_content; }
    // The fetch of `content` gave up: if it is still the current one, the next Start asks again.
    void fetchGaveUp(quint64 content);

    // Fetches the current content unless currentFetched().
    virtual void fetchCurrent() = 0;
    // Takes in what the window system has announced before monitoring starts.
    virtual void catchUp() {}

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
    bool m_watching = false;
    quint64 m_content = 0;        // the clipboard's current content
    quint64 m_fetchedContent = 0; // the last content fetched, never fetched twice
};
