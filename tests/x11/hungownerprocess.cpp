#include "tests/x11/hungownerprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

HungOwnerProcess::HungOwnerProcess() {
    m_process.start(QCoreApplication::applicationDirPath() + "/hung_clipboard_owner", {});
    m_process.waitForStarted();
}

HungOwnerProcess::~HungOwnerProcess() {
    m_process.kill();
    m_process.waitForFinished();
}

bool HungOwnerProcess::waitUntilOwner() {
    while (countLines("owner") == 0)
        if (!m_process.waitForReadyRead(5000))
            return false;
    return true;
}

bool HungOwnerProcess::waitUntilAsked(int times, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (countLines("asked") < times) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_process.waitForReadyRead(5);
    }
    return true;
}

int HungOwnerProcess::countLines(const QByteArray& line) {
    m_output += m_process.readAllStandardOutput();
    return static_cast<int>(m_output.split('\n').count(line));
}
