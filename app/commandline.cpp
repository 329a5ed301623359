#include "app/commandline.h"

namespace {

QString usage() {
    return QStringLiteral(
        "Usage: clipstash [--start] [--minimized] [--store DIR]\n"
        "Writes every picture put on the clipboard to the next numbered grab file.\n"
        "\n"
        "  --start       start monitoring as soon as the window is up\n"
        "  --minimized   start minimized, or hidden to the tray icon when there is one\n"
        "  --store DIR   keep the grabs in DIR (remembered, like a folder chosen in the window)\n"
        "  --help        show this text\n"
        "  --version     show the program's version\n");
}

CommandLine refused(const QString& why) {
    return {{}, QStringLiteral("clipstash: %1\n").arg(why) + usage(), 2};
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    CommandLine result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {{}, usage(), 0};
        if (argument == QLatin1String("--version"))
            return {{}, QStringLiteral("Clipstash %1\n").arg(QStringLiteral(CLIPSTASH_VERSION)), 0};
        if (argument == QLatin1String("--start")) {
            result.options.startMonitoring = true;
        } else if (argument == QLatin1String("--minimized")) {
            result.options.minimized = true;
        } else if (argument == QLatin1String("--store")) {
            if (i + 1 == arguments.size() || arguments[i + 1].isEmpty())
                return refused(QStringLiteral("--store needs a folder"));
            result.options.storageFolder = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--store="))) {
            const QString folder = argument.mid(8);
            if (folder.isEmpty())
                return refused(QStringLiteral("--store needs a folder"));
            result.options.storageFolder = folder;
        } else {
            return refused(QStringLiteral("unknown option '%1'").arg(argument));
        }
    }
    return result;
}
