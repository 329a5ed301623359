// The clipboard as the grab writer reads it at each tick: the pictures fetched while
// monitoring, oldest first, decoded within the caps. The tick never waits for an owner.
#pragma once

#include "platform/clipboard/clipboardbackend.h"
#include "platform/clipboard/managerscopy.h"
#include "platform/clipboard/picturedecode.h"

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
    // The oldest picture of this tick not yet done with; nullopt when none is left. Unreadable
    // pictures are passed over, and so is a copy of the grab just written (a clipboard
    // manager's, or the same picture copied again), which stays on the clipboard. The picture
    // stays first until pictureWritten() or dropPicture(), so a grab that cannot be written is
    // offered again.
    std::optional<DecodedPicture> nextPicture();
    // The picture nextPicture() gave is on disk: the clipboard is emptied of it.
    void pictureWritten();
    // The picture nextPicture() gave will never be a grab (too large): forget it.
    void dropPicture();

private:
    // Whether the first waiting content copies the last grab; if so, it is the one that holds
    // the grab now.
    bool takeAsCopyOfLastGrab(const FetchedPicture& first, const DecodedPicture& decoded);
    void removeFirst();

    std::unique_ptr<ClipboardBackend> m_backend;
    std::deque<FetchedPicture> m_waiting;
    size_t m_dueThisTick = 0; // how many of m_waiting, from the front
    QImage m_firstPicture;    // the decoded picture nextPicture() gave
    std::optional<LastGrab> m_lastGrab;
};
