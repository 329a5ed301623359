// Bringing the main window up as the command line asks: storage folder, tray icon, minimized
// or not, monitoring at once or not; and acting on the command line of a later start.
#pragma once

#include "platform/process/sessionmessages.h"

struct StartOptions;
class TForm1;

void startMainWindow(TForm1& window, const StartOptions& options);

// A later start in the same session hands its command line here: the window acts as if started
// with it (shown and raised unless minimized, the folder entered, monitoring started), or
// stops, toggles or quits monitoring. Mistakes are answered as the command line answers them.
InstanceAnswer actOnLaterStart(TForm1& window, const QStringList& arguments,
                               const QString& workingFolder);
