// Bringing the main window up as the command line asks: storage folder, tray icon, minimized
// or not, monitoring at once or not.
#pragma once

struct StartOptions;
class TForm1;

void startMainWindow(TForm1& window, const StartOptions& options);
