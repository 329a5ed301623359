// The command line: start monitoring at once, start minimized, pick the storage folder, steer
// the Clipstash already running, or answer --help and --version without opening a window.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct StartOptions {
    bool startMonitoring = false;
    bool minimized = false;
    std::optional<QString> storageFolder;
};

// What a start asks of the Clipstash running in the session (of itself, when it is the first):
// open with the start options, or only stop, toggle or quit monitoring there.
enum class Command { Open, Stop, Toggle, Quit };

// Either options to start with, or a text to print and the exit status to end with.
struct CommandLine {
    Command command = Command::Open;
    StartOptions options;
    std::optional<QString> answer;
    int exitStatus = 0;
};

// The arguments after the program's name.
CommandLine parseCommandLine(const QStringList& arguments);
