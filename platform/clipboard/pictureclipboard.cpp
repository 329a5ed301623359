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
        const DecodedPicture decoded =
            first.markedAsManagersCopy ? DecodedPicture{} : decodePicture(first);
        // A copy is left where it is: emptying it again would only start a fight with a
        // manager that puts the last picture back whenever the clipboard goes empty.
        if (takeAsCopyOfLastGrab(first, decoded) ||
            decoded.outcome == DecodedPicture::Outcome::Unreadable) {
            removeFirst();
            continue;
        }
        m_firstPicture = decoded.image;
        return decoded;
    }
    return std::nullopt;
}

bool PictureClipboard::takeAsCopyOfLastGrab(const FetchedPicture& first,
                                            const DecodedPicture& decoded) {
    if (!m_lastGrab)
        return false;
    const bool copy = first.markedAsManagersCopy
                          ? first.content == m_lastGrab->content + 1
                          : decoded.outcome == DecodedPicture::Outcome::Picture &&
                                isCopyOfLastGrab(*m_lastGrab, first.content, decoded.image);
    if (copy)
        m_lastGrab->content = first.content;
    return copy;
}

void PictureClipboard::pictureWritten() {
    const quint64 content = m_waiting.front().content;
    m_backend->empty(content);
    m_lastGrab = LastGrab{content, m_firstPicture};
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
