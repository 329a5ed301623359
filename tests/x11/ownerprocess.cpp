/*
 * Starts a helper program from the test binary's folder and counts the lines it prints on standard
 * output. waitForLine polls that count while turning the event loop, and the destructor kills the
 * process and waits for it.
 */
#include "tests/x11/ownerprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

OwnerProcess::OwnerProcess(const QString& program, const QStringList& arguments) {
    m_process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    m_process.waitForStarted();
}

OwnerProcess::~OwnerProcess() {
    m_process.kill();
    m_process.waitForFinished();
}

bool OwnerProcess::waitForLine(const QByteArray& line, int times, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (lines(line) < times) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_process.waitForReadyRead(5);
    }
    return true;
}

int OwnerProcess::lines(const QByteArray& line) {
    // Output is kept across calls, so counts cover everything printed since the start.
    m_output += m_process.readAllStandardOutput();
    return static_cast<int>(m_output.split('\n').count(line));
}
