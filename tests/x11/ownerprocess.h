// One of the test's own clipboard programs (hungowner.cpp, restoringmanager.cpp) as a process
// of the test, read through the lines it prints.
#pragma once

#include <QProcess>

class OwnerProcess {
public:
    // `program` is built beside the test.
    explicit OwnerProcess(const QString& program, const QStringList& arguments = {});
    ~OwnerProcess();

    // Runs the event loop until the program has printed `line` `times` times in all.
    bool waitForLine(const QByteArray& line, int times, int timeoutMs);
    // How often it has printed `line` until now.
    int lines(const QByteArray& line);

private:
    QProcess m_process;
    QByteArray m_output;
};
