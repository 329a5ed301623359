// A desktop started for one test, each part a real process of its own: the compositor, its
// helpers, the programs that copy, and Clipstash itself as a user starts it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class Desktop {
public:
    Desktop();
    ~Desktop(); // ends every process it started, the last started first

    // What each program of this desktop is started with: the test's runtime folder, and the
    // displays once they are known.
    QProcessEnvironment& environment() { return m_environment; }
    QString runtimeFolder() const;
    // The installed `program`, or where its file capabilities would keep it from starting
    // here, a copy of it without them.
    QString runnable(const QString& program);

    // Starts `program` in the background, its output kept under `name` for log(name), with
    // `extra` variables on top of the desktop's.
    QProcess& start(const QString& program, const QStringList& arguments, const QString& name,
                    const QProcessEnvironment& extra = {});
    // Runs `program` to its end (at most 10 s) and returns what it printed.
    QByteArray run(const QString& program, const QStringList& arguments,
                   const QByteArray& input = {});
    QString log(const QString& name) const;
    // Makes the running programs of the session bus see this desktop's displays too.
    void tellTheSessionBus();

    // A program copying `file` through data-control as the first of `types`, the others offered
    // too; it serves the copy until another one replaces it.
    QProcess& copyThroughDataControl(const QString& file, const QStringList& types);
    // Clipstash from the build, monitoring from its start into a folder of its own, with
    // settings of its own.
    QProcess& startClipstash(const QProcessEnvironment& extra = {});
    // The grab files written until now, in name order.
    QStringList grabs() const;

private:
    QProcessEnvironment m_environment;
    QTemporaryDir m_store;
    QTemporaryDir m_config;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// A program a test needs, from the PATH; empty when the system lacks it.
QString installed(const QString& program);

// A small PNG picture whose pixels depend on `seed`, written into `folder`.
QString pngFile(const QString& folder, int seed);
