#include "app/startup.h"
#include "app/Unit1.h"
#include "app/commandline.h"
#include "app/grabtray.h"
#include "capture/grabmonitor.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/tapplication.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

// As if the folder had been chosen in the folder list; a folder that is not there yet is made,
// as a user naming it on the command line expects.
void enterStorageFolder(TForm1& window, const QString& folder) {
    QDir().mkpath(folder);
    try {
        window.DirBox->setDirectory(folder);
    } catch (const AppError& error) {
        TApplication::ShowException(error); // the window still starts, in the stored folder
    }
}

void showOrHide(TForm1& window, bool minimized, bool hasTray) {
    if (!minimized)
        window.show();
    else if (hasTray)
        window.hide(); // to the tray icon, until it is clicked
    else
        window.showMinimized();
}

void carryOut(TForm1& window, const CommandLine& line) {
    switch (line.command) {
    case Command::Quit:
        window.close(); // as the close box does, with its clearing offer
        return;
    case Command::Stop:
        if (window.monitor().isMonitoring())
            window.stopClick();
        return;
    case Command::Toggle:
        window.monitor().isMonitoring() ? window.stopClick() : window.startClick();
        return;
    case Command::Open:
        break;
    }
    if (line.options.storageFolder)
        enterStorageFolder(window, *line.options.storageFolder);
    showOrHide(window, line.options.minimized, window.findChild<GrabTray*>() != nullptr);
    if (!line.options.minimized) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.raise();
        window.activateWindow();
    }
    if (line.options.startMonitoring && !window.monitor().isMonitoring())
        window.startClick();
}

GrabTray* addTray(TForm1& window) {
    auto* tray = new GrabTray(&window, window.StartMonitoring1, window.StopMonitoring1);
    tray->setStorageFolder(window.DirBox->Directory());
    QObject::connect(&window.monitor(), &GrabMonitor::monitoringChanged, tray,
                     &GrabTray::setMonitoring);
    QObject::connect(&window.monitor(), &GrabMonitor::grabWritten, tray, &GrabTray::setLastGrab);
    QObject::connect(window.DirBox, &TDirectoryListBox::directoryChanged, tray,
                     &GrabTray::setStorageFolder);
    QObject::connect(tray, &GrabTray::quitRequested, &window, &TForm1::close);
    return tray;
}

} // namespace

void startMainWindow(TForm1& window, const StartOptions& options) {
    // Also a window that was never shown, or whose close waited for a grab in progress.
    QObject::connect(&window, &TForm1::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    if (options.storageFolder)
        enterStorageFolder(window, *options.storageFolder);
    const GrabTray* tray = GrabTray::available() ? addTray(window) : nullptr;
    showOrHide(window, options.minimized, tray != nullptr);
    // Once the event loop runs, as a click would: where monitoring cannot start, its box shows
    // over the open window, and later starts are answered meanwhile.
    if (options.startMonitoring)
        QTimer::singleShot(0, &window, &TForm1::startClick);
}

InstanceAnswer actOnLaterStart(TForm1& window, const QStringList& arguments,
                               const QString& workingFolder) {
    CommandLine line = parseCommandLine(arguments);
    if (line.answer)
        return {line.exitStatus, *line.answer};
    if (line.options.storageFolder)
        line.options.storageFolder =
            QDir(workingFolder).absoluteFilePath(*line.options.storageFolder);
    // After the answer: closing may ask the clearing question, and the later start should not
    // wait for it.
    QTimer::singleShot(0, &window, [&window, line] {
        try {
            carryOut(window, line);
        } catch (const std::exception& error) {
            TApplication::ShowException(error);
        }
    });
    return {};
}
