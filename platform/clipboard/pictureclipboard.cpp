/*
 * Keeps the pictures the back-end delivers in m_waiting, oldest first, and gives each back through
 * settle() or pictureWritten(). beginTick() polls the back-end and fixes m_dueThisTick, so
 * firstInLine() offers only what was already waiting at that moment. m_lastGrab is set by a
 * written picture and moved forward by a copy of it. restoreLastGrab() seeds it only while no grab
 * is known.
 */
#include "platform/clipboard/pictureclipboard.h"
#include "platform/classlib/apperror.h"

PictureClipboard::PictureClipboard(std::unique_ptr<ClipboardBackend> backend)
    : m_backend(std::move(backend)) {
    // Each delivered picture joins the back of the queue, and counts for a tick only once a later
    // beginTick() takes it into m_dueThisTick.
    m_backend->setPictureSink(
        [this](FetchedPicture picture) { m_waiting.push_back(std::move(picture)); });
}

std::unique_ptr<PictureClipboard> PictureClipboard::forThisPlatform() {
    return std::make_unique<PictureClipboard>(ClipboardBackend::forThisPlatform());
}

void PictureClipboard::startWatching() {
    // The refusal is checked before setWatching(), so a refused desktop leaves the back-end
    // unwatched.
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

std::optional<PictureInLine> PictureClipboard::firstInLine() const {
    if (m_dueThisTick == 0)
        return std::nullopt;
    // The front picture is copied into the PictureInLine with the current last grab, so judging it
    // needs nothing from this object.
    return PictureInLine{m_waiting.front(), m_lastGrab};
}

std::optional<FetchedPicture> PictureClipboard::settle(const ExaminedPicture& examined) {
    switch (examined.verdict) {
    case ExaminedPicture::Verdict::NewPicture:
    case ExaminedPicture::Verdict::NoLibrary:
        // Nothing is removed: the picture stays first, and firstInLine() offers it again.
        return std::nullopt;
    case ExaminedPicture::Verdict::CopyOfLastGrab:
        // Left where it is: emptying it again would only start a fight with a manager that
        // puts the last picture back whenever the clipboard goes empty.
        m_lastGrab->content = m_waiting.front().content;
        break;
    case ExaminedPicture::Verdict::Unreadable:
    case ExaminedPicture::Verdict::TooLarge:
        break;
    }
    return removeFirst();
}

FetchedPicture PictureClipboard::pictureWritten(quint64 fingerprint) {
    const quint64 content = m_waiting.front().content;
    // The content number goes to the back-end, which can then leave a newer content on the
    // clipboard.
    m_backend->empty(content);
    m_lastGrab = LastGrab{content, fingerprint};
    return removeFirst();
}

void PictureClipboard::restoreLastGrab(quint64 fingerprint) {
    if (!m_lastGrab)
        m_lastGrab = LastGrab{0, fingerprint};
}

FetchedPicture PictureClipboard::removeFirst() {
    FetchedPicture first = std::move(m_waiting.front());
    m_waiting.pop_front();
    // This runs only while a picture of this tick is first, so the count is above zero before it
    // drops.
    --m_dueThisTick;
    return first;
}
