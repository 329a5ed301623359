#include "platform/clipboard/pictureexamination.h"
#include "platform/clipboard/capturelog.h"
#include "platform/clipboard/picturedecode.h"

namespace {
using Verdict = ExaminedPicture::Verdict;

ExaminedPicture copyOfLastGrab() {
    return {Verdict::CopyOfLastGrab, QImage(), QSize(), 0};
}

// A marked content carries no picture: it copies the grab only as the very next content.
ExaminedPicture examineMarked(const PictureInLine& inLine) {
    if (inLine.lastGrab && inLine.fetched.content == inLine.lastGrab->content + 1)
        return copyOfLastGrab();
    return {};
}
} // namespace

ExaminedPicture examinePicture(const PictureInLine& inLine) {
    if (inLine.fetched.markedAsManagersCopy)
        return examineMarked(inLine);
    const DecodedPicture decoded = decodePicture(inLine.fetched);
    switch (decoded.outcome) {
    case DecodedPicture::Outcome::Unreadable:
        qCInfo(captureLog, "content %llu: %lld bytes of %s could not be decoded",
               inLine.fetched.content, static_cast<long long>(inLine.fetched.bytes.size()),
               inLine.fetched.type.isEmpty() ? "picture" : inLine.fetched.type.constData());
        return {};
    case DecodedPicture::Outcome::TooLarge:
        return {Verdict::TooLarge, QImage(), decoded.size, 0};
    case DecodedPicture::Outcome::Picture:
        break;
    }
    if (inLine.lastGrab &&
        isCopyOfLastGrab(*inLine.lastGrab, inLine.fetched.content, decoded.image))
        return copyOfLastGrab();
    // Kept with the grab, so a copy of it is known also after a restart.
    return {Verdict::NewPicture, decoded.image, decoded.size, pictureFingerprint(decoded.image)};
}
