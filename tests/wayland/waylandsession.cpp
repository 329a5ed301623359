#include "waylandsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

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
    m_input.open();
    m_input.write(bytes);
    m_input.flush();
    m_process.setStandardInputFile(m_input.fileName());
    // --foreground: the process that serves is this one, so the test can end it.
    m_process.start("wl-copy", {"--foreground", "--type", type});
    m_process.waitForStarted();
}

WlCopy::~WlCopy() {
    m_process.kill();
    m_process.waitForFinished();
}

bool WlCopy::waitUntilServing(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (pasteTypes().contains(m_type))
            return true;
        QThread::msleep(20);
    }
    return false;
}

QStringList pasteTypes() {
    QProcess paste;
    paste.start("wl-paste", {"--list-types"});
    if (!paste.waitForFinished(5000) || paste.exitCode() != 0)
        return {};
    return QString::fromUtf8(paste.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

namespace {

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

FocusedWaylandWindow::FocusedWaylandWindow() {
    // The window under test moves this process into its storage folder, which a test removes.
    m_process.setWorkingDirectory(QDir::tempPath());
    m_process.start("foot", {"--app-id", "clipstash-test-focus", "sleep", "600"});
    m_process.waitForStarted();
}

FocusedWaylandWindow::~FocusedWaylandWindow() {
    m_process.kill();
    m_process.waitForFinished();
}

bool FocusedWaylandWindow::waitUntilFocused(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QProcess tree;
        tree.start("swaymsg", {"--socket", qEnvironmentVariable("CLIPSTASH_SWAYSOCK"), "--raw",
                               "--type", "get_tree"});
        if (tree.waitForFinished(5000) &&
            focusedView(QJsonDocument::fromJson(tree.readAllStandardOutput()).object(),
                        "clipstash-test-focus"))
            return true;
        QThread::msleep(50);
    }
    return false;
}
