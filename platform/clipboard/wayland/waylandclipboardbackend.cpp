#include "platform/clipboard/wayland/waylandclipboardbackend.h"
#include "platform/clipboard/capturelog.h"
#include "platform/clipboard/managerscopy.h"
#include "platform/clipboard/picturetype.h"
#include "platform/clipboard/wayland/datacontrolconnection.h"

std::unique_ptr<WaylandClipboardBackend>
WaylandClipboardBackend::connectToCompositor(const FetchLimits& limits, QString* why) {
    auto connection = DataControlConnection::open(why);
    if (!connection)
        return nullptr;
    return std::unique_ptr<WaylandClipboardBackend>(
        new WaylandClipboardBackend(std::move(connection), limits));
}

WaylandClipboardBackend::WaylandClipboardBackend(std::unique_ptr<DataControlConnection> connection,
                                                 const FetchLimits& limits)
    : m_connection(std::move(connection)), m_limits(limits) {
    connect(m_connection.get(), &DataControlConnection::selectionChanged, this,
            &WaylandClipboardBackend::selectionChanged);
    connect(m_connection.get(), &DataControlConnection::received, this,
            [this](quint64, const QByteArray& bytes, bool cut) {
                FetchedPicture picture;
                picture.content = m_fetch->content;
                picture.type = m_fetch->type;
                picture.bytes = bytes;
                picture.overBudget = cut;
                if (cut)
                    qCInfo(captureLog, "content %llu: %s cut, larger than %lld bytes",
                           picture.content, picture.type.constData(),
                           static_cast<long long>(m_limits.maxBytes));
                fetchEnded();
                deliver(std::move(picture));
            });
    // A source that failed or kept silent costs its own picture only.
    connect(m_connection.get(), &DataControlConnection::receiveFailed, this,
            [this](quint64, const QString& reason) {
                qCInfo(captureLog, "content %llu: %s not received: %s", m_fetch->content,
                       m_fetch->type.constData(), qPrintable(reason));
                fetchEnded();
            });
    selectionChanged(); // what is on the clipboard already
}

WaylandClipboardBackend::~WaylandClipboardBackend() = default;

void WaylandClipboardBackend::selectionChanged() {
    if (m_connection->offeredTypes().isEmpty())
        return; // emptied: no content to count
    contentAppeared();
}

void WaylandClipboardBackend::fetchCurrent() {
    // One transfer at a time; a content that came meanwhile is fetched when it ends. A content
    // emptied meanwhile offers no type any more, and so is not fetched.
    if (m_fetch || currentFetched())
        return;
    QList<QByteArray> offered;
    for (const QString& type : m_connection->offeredTypes())
        offered << type.toUtf8();
    markCurrentFetched();
    if (isMarkedAsManagersCopy(offered)) {
        deliverManagersCopy(currentContent());
        return;
    }
    const QByteArray type = choosePictureType(offered, readablePictureTypes());
    if (type.isEmpty())
        return; // text or another kind of content: not ours
    if (m_connection->receive(QString::fromUtf8(type), m_limits))
        m_fetch = Fetch{currentContent(), type};
}

void WaylandClipboardBackend::fetchEnded() {
    m_fetch.reset();
    if (watching())
        fetchCurrent();
}

void WaylandClipboardBackend::empty(quint64 content) {
    // The protocol has no way to name the content to drop; a newer one we have already seen
    // is left alone.
    if (content == currentContent())
        m_connection->empty();
}
