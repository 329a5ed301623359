// Clear Grabs: the question, then the monitor clears the store it was asked about.
#include "app/Unit1.h"
#include "capture/grabmonitor.h"
#include "platform/classlib/filelistbox.h"

#include <QApplication>
#include <QMessageBox>

void TForm1::clearClick() {
    if (FileBox->count() == 0)
        return;
    // Taken before asking: a later start's --store while the question is open changes only
    // where the next grab goes, never what the answer clears.
    const GrabStore store = shownStore();
    QWidget* focused = QApplication::focusWidget();
    const auto answer = QMessageBox::warning(
        focused != nullptr ? focused->window() : this, QStringLiteral("CStash"),
        QStringLiteral("Delete all the Grab Images from the Store folder?\n\n"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        m_monitor->clear(store);
}
