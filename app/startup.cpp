#include "app/startup.h"
#include "app/Unit1.h"
#include "app/commandline.h"
#include "app/grabtray.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/tapplication.h"

#include <QApplication>
#include <QDir>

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

GrabTray* addTray(TForm1& window) {
    auto* tray = new GrabTray(&window, window.StartMonitoring1, window.StopMonitoring1);
    tray->setStorageFolder(window.DirBox->Directory());
    QObject::connect(&window, &TForm1::monitoringChanged, tray, &GrabTray::setMonitoring);
    QObject::connect(&window, &TForm1::grabWritten, tray, &GrabTray::setLastGrab);
    QObject::connect(window.DirBox, &TDirectoryListBox::directoryChanged, tray,
                     &GrabTray::setStorageFolder);
    // A window that was never shown does not end the program when it closes.
    QObject::connect(tray, &GrabTray::quitRequested, &window, [&window] {
        if (window.close())
            QApplication::quit();
    });
    return tray;
}

} // namespace

void startMainWindow(TForm1& window, const StartOptions& options) {
    if (options.storageFolder)
        enterStorageFolder(window, *options.storageFolder);
    const GrabTray* tray = GrabTray::available() ? addTray(window) : nullptr;
    if (!options.minimized)
        window.show();
    else if (tray == nullptr)
        window.showMinimized();
    // Minimized with a tray: the window stays hidden until the tray icon is clicked.
    if (options.startMonitoring)
        window.startClick();
}
