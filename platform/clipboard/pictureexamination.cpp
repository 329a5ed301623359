/*
 * Judges one picture in line without touching the clipboard. A content marked as a manager's copy
 * is never decoded, and it counts as a copy only when it comes right after the last grab. Any
 * other picture is decoded: unreadable and oversized pictures are logged and refused, and a
 * missing library passes its reason on. A decoded picture is compared with the last grab by
 * content number and fingerprint before it is called new; the fingerprint field stays zero for the
 * grab job to fill.
 */
#include "platform/clipboard/pictureexamination.h"
#include "imagelib/quorpixcaps.h"
#include "platform/clipboard/capturelog.h"
#include "platform/clipboard/picturedecode.h"

namespace {
using Verdict = ExaminedPicture::Verdict;

ExaminedPicture copyOfLastGrab() {
    return {Verdict::CopyOfLastGrab, QImage(), QSize(), 0, QString()};
}

// A marked content carries no picture: it copies the grab only as the very next content.
ExaminedPicture examineMarked(const PictureInLine& inLine) {
    // With the grab at content 7, a marked content 8 is a copy. A marked content 9 gets the
    // default Unreadable verdict, so settle() drops it.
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
        qCInfo(captureLog, "content %llu: %lld bytes of %s could not be decoded: %s",
               inLine.fetched.content, static_cast<long long>(inLine.fetched.bytes.size()),
               inLine.fetched.type.isEmpty() ? "picture" : inLine.fetched.type.constData(),
               qUtf8Printable(decoded.reason));
        return {};
    case DecodedPicture::Outcome::TooLarge:
        qCInfo(captureLog,
               "content %llu: %s, past the image library's caps of %lld pixels a side and %llu MB "
               "of pixels",
               inLine.fetched.content, qUtf8Printable(tooLargePicture(decoded.size)),
               static_cast<long long>(quorpix::kMaxDimension),
               static_cast<unsigned long long>(quorpix::kMaxPixelBytes >> 20));
        return {Verdict::TooLarge, QImage(), decoded.size, 0, QString()};
    case DecodedPicture::Outcome::NoLibrary:
        // The library's reason is passed on with the verdict.
        return {Verdict::NoLibrary, QImage(), QSize(), 0, decoded.reason};
    case DecodedPicture::Outcome::Picture:
        break;
    }
    if (inLine.lastGrab &&
        isCopyOfLastGrab(*inLine.lastGrab, inLine.fetched.content, decoded.image))
        return copyOfLastGrab();
    return {Verdict::NewPicture, decoded.image, decoded.size, 0, QString()};
}
