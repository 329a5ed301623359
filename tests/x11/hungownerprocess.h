// The hung clipboard owner (hungowner.cpp) as a process of the test.
#pragma once

#include <QProcess>

class HungOwnerProcess {
public:
    HungOwnerProcess();
    ~HungOwnerProcess();

    // Waits (without running the event loop) until it holds the clipboard.
    bool waitUntilOwner();
    // Runs the event loop until it has been asked for the picture `times` times in all.
    bool waitUntilAsked(int times, int timeoutMs);

private:
    int countLines(const QByteArray& line);

    QProcess m_process;
    QByteArray m_output;
};
