#include "platform/clipboard/pictureclipboard.h"
#include "platform/classlib/apperror.h"

PictureClipboard::PictureClipboard(std::unique_ptr<ClipboardBackend> backend)
    : m_backend(std::move(backend)) {
    m_backend->setPictureSink(
        [this](FetchedPicture picture) { m_waiting.push_back(std::move(picture)); });
}

std::unique_ptr<PictureClipboard> PictureClipboard::forThisPlatform() {
    return std::make_unique<PictureClipboard>(ClipboardBackend::forThisPlatform());
}

void PictureClipboard::startWatching() {
    if (!m_backend->refusal().isEmpty())
        throw AppError(m_backend->refusal(), m_backend->refusalReason());
    m_backend->setWatching(true);
}

void PictureClipboard::stopWatching() {
    m_backend->setWatching(false);
}

void PictureClipboard::beginTick() {
    m_backend->poll();
    m_dueThisTick = m_waiting.size();
}

std::optional<DecodedPicture> PictureClipboard::nextPicture() {
    while (m_dueThisTick > 0) {
        const FetchedPicture& first = m_waiting.front();
        DecodedPicture decoded = decodePicture(first);
        if (decoded.outcome == DecodedPicture::Outcome::Picture && m_lastGrab &&
            isClipboardManagersRestore(*m_lastGrab, first.content, first.arrivedAtMs,
                                       decoded.image)) {
            // Emptied again, and the window starts afresh: a manager that restores every time
            // is answered every time instead of filling the store with copies.
            m_backend->empty(first.content);
            m_lastGrab->content = first.content;
            m_lastGrab->emptiedAtMs = clipboardClockMs();
            removeFirst();
        } else if (decoded.outcome == DecodedPicture::Outcome::Unreadable) {
            removeFirst();
        } else {
            m_firstPicture = decoded.image;
            return decoded;
        }
    }
    return std::nullopt;
}

void PictureClipboard::pictureWritten() {
    const quint64 content = m_waiting.front().content;
    m_backend->empty(content);
    m_lastGrab = EmptiedGrab{content, clipboardClockMs(), m_firstPicture};
    removeFirst();
}

void PictureClipboard::dropPicture() {
    removeFirst();
}

void PictureClipboard::removeFirst() {
    m_waiting.pop_front();
    --m_dueThisTick;
    m_firstPicture = QImage();
}
