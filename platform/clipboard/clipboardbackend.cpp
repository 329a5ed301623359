#include "clipboard/clipboardbackend.h"
#include "clipboard/qtclipboardbackend.h"
#include "clipboard/x11clipboardbackend.h"

#include <QGuiApplication>

std::unique_ptr<ClipboardBackend> ClipboardBackend::forThisPlatform() {
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (auto x11 = X11ClipboardBackend::connectToDisplay())
            return x11;
    return std::make_unique<QtClipboardBackend>();
}
