// The clipboard monitor: Start/Stop, the poll interval, and one grab per picture.
#include "app/Unit1.h"
#include "app/grabfile.h"
#include "app/grabnames.h"
#include "app/grabsound.h"
#include "components/NumEdit.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/timage.h"
#include "platform/classlib/ttimer.h"
#include "platform/clipboard/pictureclipboard.h"
#include "quorpix/caps.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
AppError tooLargeError(const QSize& size) {
    const QString what = size.isValid()
                             ? QStringLiteral("%1 x %2 pixels").arg(size.width()).arg(size.height())
                             : QStringLiteral("more than %1 MB").arg(quorpix::kMaxFileBytes >> 20);
    return AppError(QStringLiteral("Picture too large to grab: %1").arg(what),
                    QStringLiteral("A grab can have at most %1 pixels a side and %2 MB of pixels.")
                        .arg(quorpix::kMaxDimension)
                        .arg(quorpix::kMaxPixelBytes >> 20));
}
} // namespace

void TForm1::startClick() {
    // First: where nothing can be watched, the error box says why and nothing changes.
    m_clipboard->startWatching();
    StartMonitoring1->setEnabled(false);
    start->setEnabled(StartMonitoring1->isEnabled());
    StopMonitoring1->setEnabled(true);
    stop->setEnabled(StopMonitoring1->isEnabled());
    Timer1->setEnabled(true);
    emit monitoringChanged(true);
}

void TForm1::stopClick() {
    StopMonitoring1->setEnabled(false);
    stop->setEnabled(StopMonitoring1->isEnabled());
    StartMonitoring1->setEnabled(true);
    start->setEnabled(StartMonitoring1->isEnabled());
    m_clipboard->stopWatching();
    Timer1->setEnabled(false);
    emit monitoringChanged(false);
}

void TForm1::NumEdit1Change() {
    Timer1->setInterval(truncatedOption(NumEdit1->Number()));
}

void TForm1::Timer1Timer() {
    const QString folder = grabFolderText(DirBox->Directory());
    // Every picture fetched since the last tick, oldest first, each a grab of its own.
    m_clipboard->beginTick();
    while (const std::optional<DecodedPicture> next = m_clipboard->nextPicture()) {
        if (next->outcome == DecodedPicture::Outcome::TooLarge) {
            m_clipboard->dropPicture();
            stopClick();
            throw tooLargeError(next->size);
        }
        writeGrab(folder, next->image);
    }
}

void TForm1::writeGrab(const QString& folder, const QImage& picture) {
    GrabCounter = wrapGrabCounter(GrabCounter, truncatedOption(NumEdit2->Number()));
    const GrabRequest request{folder, Edit2->text(), GrabCounter,
                              grabFormat(CheckBox3->isChecked(), CheckBox4->isChecked()),
                              truncatedOption(NumEdit3->Number())};
    Image1->setPicture(picture);
    const GrabOutcome outcome = writeGrabFile(picture, request);
    if (!outcome.written()) {
        // Pause first, so the error box is not shown again at every tick while it is open; the
        // picture stays first in line for the next Start.
        stopClick();
        throw AppError(outcome.error, outcome.reason);
    }
    m_clipboard->pictureWritten();
    ++GrabCounter;
    FileBox->Update();
    m_grabSound->play();
    // Stored at once, so a run that ends abruptly never makes the next one reuse this number.
    saveGrabCounter();
    emit grabWritten(outcome.fileName);
}
