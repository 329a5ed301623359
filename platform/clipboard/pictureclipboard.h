// The clipboard as the grab writer reads it at each tick: the pictures fetched while
// monitoring, oldest first, each judged (examinePicture) and settled one at a time. The tick
// never waits for an owner.
#pragma once

#include "platform/clipboard/clipboardbackend.h"
#include "platform/clipboard/pictureexamination.h"

#include <deque>
#include <memory>
#include <optional>

class PictureClipboard final {
public:
    explicit PictureClipboard(std::unique_ptr<ClipboardBackend> backend);

    // On the back-end that fits this session.
    static std::unique_ptr<PictureClipboard> forThisPlatform();

    // Monitoring on: the picture on the clipboard now, unless already fetched, and every one
    // that follows are fetched. Off: nothing new is fetched; fetched pictures keep waiting.
    // Throws AppError, watching nothing, where this desktop lets no program watch the clipboard
    // in the background.
    void startWatching();
    void stopWatching();

    // What has been fetched until now is this tick's to write; whatever arrives meanwhile
    // (an owner that refills the clipboard the moment it is emptied) waits for the next tick.
    void beginTick();
    // The oldest picture of this tick not yet settled, with what judging it needs; nullopt
    // when none is left. It stays first until settled, so a grab that cannot be written is
    // offered again.
    std::optional<PictureInLine> firstInLine() const;
    // The first picture's verdict: an unreadable or too large picture is forgotten, and so is a
    // copy of the last grab (a clipboard manager's, or the same picture copied again), which
    // stays on the clipboard and holds the grab from now on. A new picture stays first until
    // pictureWritten(). What is forgotten is given back, for the caller to let go of where
    // freeing a large picture does not hold the window.
    std::optional<FetchedPicture> settle(const ExaminedPicture& examined);
    // The first picture is on disk, with this fingerprint: the clipboard is emptied of it, and
    // the picture given back as by settle().
    FetchedPicture pictureWritten(quint64 fingerprint);
    // The last grab of an earlier run, the content before the first this one sees: a manager's
    // copy of it, put back while Clipstash was not running, is no new grab.
    void restoreLastGrab(quint64 fingerprint);

private:
    FetchedPicture removeFirst();

    std::unique_ptr<ClipboardBackend> m_backend;
    std::deque<FetchedPicture> m_waiting;
    size_t m_dueThisTick = 0; // how many of m_waiting, from the front
    std::optional<LastGrab> m_lastGrab;
};
