#include "tests/support/wayland/waylandsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <functional>
#include <wayland-client.h>

namespace {

// Asks `done` every 20 ms, without running the event loop, until it holds or time is up.
bool pollUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (done())
            return true;
        QThread::msleep(20);
    }
    return false;
}

// The window under test moves this process into its storage folder, which a test removes:
// helper programs start in the temporary folder instead.
void startHelper(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setWorkingDirectory(QDir::tempPath());
    process.start(program, arguments);
    process.waitForStarted();
}

// Whether sway's tree holds a focused view of `appId`.
bool focusedView(const QJsonObject& node, const QString& appId) {
    if (node.value("focused").toBool() && node.value("app_id").toString() == appId)
        return true;
    for (const QJsonValue& child : node.value("nodes").toArray())
        if (focusedView(child.toObject(), appId))
            return true;
    return false;
}

} // namespace

bool joinPrivateWaylandSession() {
    const QByteArray socket = qgetenv("CLIPSTASH_WAYLAND_DISPLAY");
    if (socket.isEmpty())
        return false;
    qputenv("WAYLAND_DISPLAY", socket);
    return true;
}

WlCopy::WlCopy(const QByteArray& bytes, const QString& type) : m_type(type) {
    // From a file: wl-copy reads all of its input before it offers anything, and a file feeds
    // it whole even while the test waits without running the event loop.
    if (m_input.open())
        m_input.write(bytes);
    m_input.flush();
    m_process.setStandardInputFile(m_input.fileName());
    // --foreground: the process that serves is this one, so the test can end it.
    startHelper(m_process, "wl-copy", {"--foreground", "--type", type});
}

WlCopy::~WlCopy() {
    m_process.kill();
    m_process.waitForFinished();
}

bool WlCopy::waitUntilServing(int timeoutMs) {
    return pollUntil([this] { return pasteTypes().contains(m_type); }, timeoutMs);
}

QStringList pasteTypes() {
    QProcess paste;
    paste.start("wl-paste", {"--list-types"});
    if (!paste.waitForFinished(5000) || paste.exitCode() != 0)
        return {};
    return QString::fromUtf8(paste.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

FocusedWaylandWindow::FocusedWaylandWindow() {
    startHelper(m_process, "foot", {"--app-id", "clipstash-test-focus", "sleep", "600"});
}

FocusedWaylandWindow::~FocusedWaylandWindow() {
    m_process.kill();
    m_process.waitForFinished();
}

bool FocusedWaylandWindow::waitUntilFocused(int timeoutMs) {
    return pollUntil(
        [] {
            QProcess tree;
            tree.start("swaymsg", {"--socket", qEnvironmentVariable("CLIPSTASH_SWAYSOCK"), "--raw",
                                   "--type", "get_tree"});
            return tree.waitForFinished(5000) &&
                   focusedView(QJsonDocument::fromJson(tree.readAllStandardOutput()).object(),
                               "clipstash-test-focus");
        },
        timeoutMs);
}

QStringList announcedGlobals() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return {};
    QStringList interfaces;
    static const wl_registry_listener listener = {
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            static_cast<QStringList*>(data)->append(QString::fromUtf8(interface));
        },
        [](void*, wl_registry*, uint32_t) {}};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &interfaces);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return interfaces;
}
