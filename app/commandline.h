// The command line: start monitoring at once, start minimized, pick the storage folder, or
// answer --help and --version without opening a window.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct StartOptions {
    bool startMonitoring = false;
    bool minimized = false;
    std::optional<QString> storageFolder;
};

// Either options to start with, or a text to print and the exit status to end with.
struct CommandLine {
    StartOptions options;
    std::optional<QString> answer;
    int exitStatus = 0;
};

// The arguments after the program's name.
CommandLine parseCommandLine(const QStringList& arguments);
