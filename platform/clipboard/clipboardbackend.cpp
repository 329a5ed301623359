#include "platform/clipboard/clipboardbackend.h"
#include "imagelib/quorpixcaps.h"
#include "platform/clipboard/qtclipboardbackend.h"
#include "platform/clipboard/wayland/waylandclipboardbackend.h"
#include "platform/clipboard/x11clipboardbackend.h"

#include <QGuiApplication>

namespace {
// A grab's picture may be as large as the image library reads; three seconds without progress
// is far longer than any owner that works takes.
const FetchLimits kGrabFetchLimits{static_cast<qint64>(quorpix::kMaxFileBytes), 3000};
} // namespace

std::unique_ptr<ClipboardBackend> ClipboardBackend::forThisPlatform() {
    // A Wayland compositor hands its clipboard to Xwayland programs only while one of them has
    // the focus, so on a Wayland session data-control comes first, whatever the window runs on.
    QString whyNotWayland;
    if (auto wayland =
            WaylandClipboardBackend::connectToCompositor(kGrabFetchLimits, &whyNotWayland))
        return wayland;
    // X11, or Xwayland where the compositor bridges its clipboard to it (GNOME).
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (auto x11 = X11ClipboardBackend::connectToDisplay(kGrabFetchLimits))
            return x11;
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return std::make_unique<QtClipboardBackend>(
            QStringLiteral("This desktop lets no program watch the clipboard in the background"),
            QStringLiteral("Its compositor offers no clipboard data-control protocol (%1), and "
                           "there is no X server to watch it through.")
                .arg(whyNotWayland));
    return std::make_unique<QtClipboardBackend>();
}

void ClipboardBackend::setWatching(bool on) {
    m_watching = on;
    if (!on)
        return;
    catchUp();
    fetchCurrent();
}

void ClipboardBackend::contentAppeared() {
    ++m_content;
    if (m_watching)
        fetchCurrent();
}

void ClipboardBackend::fetchGaveUp(quint64 content) {
    if (content == m_content && m_fetchedContent == m_content)
        m_fetchedContent = 0;
}
