// Process entry: the main window and the About window, then the event loop.
#include "about/aboutbox.h"
#include "app/Unit1.h"
#include "app/commandline.h"
#include "app/programicon.h"
#include "app/startup.h"
#include "platform/classlib/tapplication.h"
#include "platform/process/displaycheck.h"
#include "platform/process/sessioninstance.h"
#include "platform/process/terminationsignals.h"

#include <QCoreApplication>
#include <QIcon>
#include <cstdio>

namespace {

QStringList argumentsAfterProgram(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// A later start: the running Clipstash acts on the command line, and this one ends as it says.
int handOver(int argc, char** argv, const QStringList& arguments) {
    QCoreApplication application(argc, argv);
    const std::optional<InstanceAnswer> answer = handToRunningInstance(arguments, 5000);
    if (!answer) {
        std::fputs("clipstash: the Clipstash running in this session does not answer\n", stderr);
        return 1;
    }
    std::fputs(qPrintable(answer->text), answer->exitStatus == 0 ? stdout : stderr);
    return answer->exitStatus;
}

} // namespace

int main(int argc, char** argv) {
    // Read before any display is needed, so --help and --version answer anywhere.
    const QStringList arguments = argumentsAfterProgram(argc, argv);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.answer) {
        std::fputs(qPrintable(*commandLine.answer), commandLine.exitStatus == 0 ? stdout : stderr);
        return commandLine.exitStatus;
    }
    const SessionClaim claim = SessionInstance::claim();
    if (!claim.problem.isEmpty()) {
        std::fprintf(stderr, "clipstash: %s\n", qPrintable(claim.problem));
        return 1;
    }
    if (!claim.instance)
        return handOver(argc, argv, arguments);
    if (commandLine.command != Command::Open) {
        std::fputs("clipstash: no Clipstash is running in this session\n", stderr);
        return 1;
    }
    const QString noDisplay = prepareDisplay();
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplay));
        return 1;
    }
    TApplication application(argc, argv);
    // The icon is in the window library's resources, which a static link drops unless named.
    Q_INIT_RESOURCE(resources);
    // The installed launcher's name lets desktops match the window to it; the theme's icon has
    // every size where the program is installed.
    application.setDesktopFileName(QStringLiteral("com.example.velmor_graphics.Clipstash"));
    application.setWindowIcon(
        QIcon::fromTheme(QStringLiteral("com.example.velmor_graphics.Clipstash"), programIcon()));
    // Installed first, so a signal during start-up waits for the window instead of killing it.
    TerminationSignals termination;
    try {
        TForm1 mainWindow;
        Form1 = &mainWindow;
        TAboutForm aboutWindow(&mainWindow);
        AboutForm = &aboutWindow;
        // A signal or the session ending closes the window as its close box does, so the
        // settings are saved; nobody is there to answer the clearing question then.
        QObject::connect(&termination, &TerminationSignals::requested, &mainWindow,
                         &TForm1::closeUnattended);
        QObject::connect(&application, &QGuiApplication::commitDataRequest, &mainWindow,
                         &TForm1::closeUnattended);
        startMainWindow(mainWindow, commandLine.options);
        // Where the socket cannot be opened yet, this one works on and tries again.
        claim.instance->answerLaterStarts(
            [&mainWindow](const QStringList& later, const QString& folder) {
                return actOnLaterStart(mainWindow, later, folder);
            });
        application.exec();
    } catch (const std::exception& error) {
        TApplication::ShowException(error);
    }
    return 0;
}
