/*
 * Turns the arguments after the program's name into a CommandLine: a command for the running
 * instance, options to start with, or a finished answer with an exit status. parseCommandLine
 * reads the arguments from left to right and stops at the first help, version or refusal, each of
 * which carries text to print. Refusals end with status 2 and answers with status 0.
 */
#include "app/commandline.h"

namespace {

QString usage() {
    return QStringLiteral(
        "Usage: clipstash [--start] [--minimized] [--store DIR]\n"
        "       clipstash --stop | --toggle | --quit\n"
        "Writes every picture put on the clipboard to the next numbered grab file.\n"
        "One Clipstash runs per session: starting it again shows the running one and hands it\n"
        "the options.\n"
        "\n"
        "  --start       start monitoring as soon as the window is up\n"
        "  --minimized   start minimized, or hidden to the tray icon when there is one\n"
        "  --store DIR   keep the grabs in DIR (remembered, like a folder chosen in the window)\n"
        "  --stop        stop monitoring in the running Clipstash\n"
        "  --toggle      start or stop monitoring in the running Clipstash\n"
        "  --quit        close the running Clipstash as its close box does\n"
        "  --help        show this text\n"
        "  --version     show the program's version\n");
}

// Status 2, the reason, then the whole usage text, for any argument the parser does not accept.
CommandLine refused(const QString& why) {
    return {Command::Open, {}, QStringLiteral("clipstash: %1\n").arg(why) + usage(), 2};
}

CommandLine answered(const QString& text) {
    return {Command::Open, {}, text, 0};
}

// Only the three options that steer a running instance; anything else falls through to the start
// options.
std::optional<Command> commandOption(const QString& argument) {
    if (argument == QLatin1String("--stop"))
        return Command::Stop;
    if (argument == QLatin1String("--toggle"))
        return Command::Toggle;
    if (argument == QLatin1String("--quit"))
        return Command::Quit;
    return std::nullopt;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Help and version are answered where they stand: "--start --help" prints the usage with
        // status 0, but "--bogus --help" is refused at its first argument.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return answered(usage());
        if (argument == QLatin1String("--version"))
            return answered(
                QStringLiteral("Clipstash %1\n").arg(QStringLiteral(CLIPSTASH_VERSION)));
        if (const std::optional<Command> command = commandOption(argument)) {
            result.command = *command;
        } else if (argument == QLatin1String("--start")) {
            result.options.startMonitoring = true;
        } else if (argument == QLatin1String("--minimized")) {
            result.options.minimized = true;
        } else if (argument == QLatin1String("--store")) {
            // The next argument is taken as the folder whatever it holds, and ++i below steps past
            // it so it is not read again as an option.
            if (i + 1 == arguments.size() || arguments[i + 1].isEmpty())
                return refused(QStringLiteral("--store needs a folder"));
            result.options.storageFolder = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--store="))) {
            // 8 is the length of "--store=", so "--store=/tmp/g" gives "/tmp/g".
            const QString folder = argument.mid(8);
            if (folder.isEmpty())
                return refused(QStringLiteral("--store needs a folder"));
            result.options.storageFolder = folder;
        } else {
            return refused(QStringLiteral("unknown option '%1'").arg(argument));
        }
    }
    // A steering command must be the only argument: "--stop --start" is refused, and so is "--stop
    // --stop".
    if (result.command != Command::Open && arguments.size() > 1)
        return refused(QStringLiteral("--stop, --toggle and --quit stand alone"));
    return result;
}
