/*
 * Drives the ClipboardBackend base from QClipboard. Each dataChanged signal that brings at least
 * one format counts as a new content. fetchCurrent() hands the current content over once: as a
 * manager's copy when the marker type is offered, or else as the QImage that Qt already holds,
 * with no type, bytes or budget. empty() clears the clipboard only while the content named is
 * still the current one.
 */
#include "platform/clipboard/qtclipboardbackend.h"
#include "platform/clipboard/managerscopy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
const QMimeData* clipboardData() {
    return QGuiApplication::clipboard()->mimeData();
}
} // namespace

QtClipboardBackend::QtClipboardBackend(const QString& refusal, const QString& refusalReason)
    : m_refusal(refusal), m_refusalReason(refusalReason) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &QtClipboardBackend::contentChanged);
    // Running the check once here means content already on the clipboard at start is counted as
    // well.
    contentChanged();
}

void QtClipboardBackend::contentChanged() {
    const QMimeData* data = clipboardData();
    // An emptied clipboard adds no content number, so a manager's refill right after the grab is
    // the very next one.
    if (data == nullptr || data->formats().isEmpty())
        return; // emptied: no content to count
    contentAppeared();
}

void QtClipboardBackend::fetchCurrent() {
    if (currentFetched())
        return;
    const QMimeData* data = clipboardData();
    if (data == nullptr)
        return;
    QList<QByteArray> offered;
    for (const QString& format : data->formats())
        offered << format.toUtf8();
    if (isMarkedAsManagersCopy(offered)) {
        // Marked before delivery, so a later fetchCurrent() for the same content returns at once.
        markCurrentFetched();
        deliverManagersCopy(currentContent());
        return;
    }
    // Content without an image is not marked fetched, so a later fetchCurrent() looks at it again.
    if (!data->hasImage())
        return;
    const QImage image = qvariant_cast<QImage>(data->imageData());
    // An owner offering a picture type it cannot deliver gives nothing: no picture, no error.
    if (image.isNull())
        return;
    markCurrentFetched();
    FetchedPicture picture;
    picture.content = currentContent();
    picture.image = image;
    deliver(std::move(picture));
}

void QtClipboardBackend::empty(quint64 content) {
    // A content that arrived after the grab is left on the clipboard.
    if (content == currentContent())
        QGuiApplication::clipboard()->clear();
}
