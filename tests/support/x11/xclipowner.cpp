/*
 * Drives xclip as an outside clipboard owner and asks the X server directly who owns CLIPBOARD.
 * The owner found before xclip starts is remembered, so waitUntilOwner can tell xclip's ownership
 * from an earlier one; waitUntilGone runs Qt's event loop so this process can take the clipboard
 * and make xclip exit.
 */
#include "tests/support/x11/xclipowner.h"
#include "tests/support/x11/testdisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <csignal>
#include <cstdlib>

unsigned clipboardOwnerWindow() {
    const TestDisplay display;
    // 0 stands for no owner and for no connection alike.
    if (!display.isConnected())
        return 0;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        display.connection(),
        xcb_get_selection_owner(display.connection(), display.atom("CLIPBOARD")), nullptr);
    const unsigned owner = reply != nullptr ? reply->owner : 0;
    std::free(reply);
    return owner;
}

QStringList clipboardTypes() {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                 QStringLiteral("-t"), QStringLiteral("TARGETS")});
    xclip.waitForFinished(5000);
    // xclip prints one target name per line; with no owner its output is empty and so is the list.
    return QString::fromUtf8(xclip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

XclipOwner::XclipOwner(const QString& file, const QString& type)
    : m_ownerBefore(clipboardOwnerWindow()) {
    // Without -quiet xclip forks into the background and cannot be watched.
    m_process.start(QStringLiteral("xclip"),
                    {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                     QStringLiteral("clipboard"), QStringLiteral("-t"), type, QStringLiteral("-i"),
                     file});
    m_process.waitForStarted();
}

XclipOwner::~XclipOwner() {
    if (isRunning()) {
        resume();
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool XclipOwner::waitUntilOwner(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (const unsigned owner = clipboardOwnerWindow(); owner != 0 && owner != m_ownerBefore)
            return true;
        QThread::msleep(10);
    }
    return false;
}

bool XclipOwner::waitUntilGone(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (isRunning() && !deadline.hasExpired()) {
        // Qt's event loop gets to handle the clipboard meanwhile; waitForFinished(5) lets QProcess
        // notice xclip's exit.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        m_process.waitForFinished(5);
    }
    return !isRunning();
}

void XclipOwner::pause() {
    ::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP);
}

void XclipOwner::resume() {
    ::kill(static_cast<pid_t>(m_process.processId()), SIGCONT);
}

bool grabViaClipboard(const QString& pictureFile) {
    XclipOwner owner(pictureFile, QStringLiteral("image/png"));
    // xclip exits once another client takes the selection, so true means the picture was taken
    // within 10 s.
    return owner.waitUntilOwner() && owner.waitUntilGone(10000);
}
