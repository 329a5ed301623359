// Clearing the grab store: every name the grab writer can produce for the current prefix.
#include "app/Unit1.h"
#include "app/grabnames.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/filelistbox.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>

namespace {
// The largest range the grab writer can number: 000 to 998, whatever the maximum is now.
constexpr int kClearedNumbers = 999;
} // namespace

void TForm1::clearClick() {
    if (FileBox->count() == 0)
        return;
    QWidget* focused = QApplication::focusWidget();
    const auto answer = QMessageBox::warning(
        focused != nullptr ? focused->window() : this, QStringLiteral("CStash"),
        QStringLiteral("Delete all the Grab Images from the Store folder?\n\n"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;
    // A grab in progress is finished first: otherwise it would appear after the clearing, under
    // a number from before it.
    if (grabInProgress()) {
        m_clearWhenIdle = true;
        return;
    }
    clearGrabStore();
}

void TForm1::clearGrabStore() {
    const QString folder = grabFolderText(DirBox->Directory());
    const QString prefix = Edit2->text();
    const QStringList extensions = grabExtensions();
    for (int number = 0; number < kClearedNumbers; ++number)
        for (const QString& extension : extensions)
            QFile::remove(composeGrabName(folder, prefix, number, extension));
    GrabCounter = 0;
    // Stored at once like every grab's number, so a run that ends abruptly numbers from 000.
    saveGrabCounter();
    FileBox->Update();
}
