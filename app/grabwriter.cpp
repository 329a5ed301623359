// The clipboard monitor: Start/Stop, the poll interval, and one grab per picture.
#include "app/Unit1.h"
#include "app/grabnames.h"
#include "app/grabsound.h"
#include "app/grabworker.h"
#include "components/NumEdit.h"
#include "imagelib/quorpixcaps.h"
#include "platform/classlib/apperror.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/classlib/filelistbox.h"
#include "platform/classlib/timage.h"
#include "platform/classlib/ttimer.h"
#include "platform/clipboard/pictureclipboard.h"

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
    // Every picture fetched since the last tick, oldest first, each a grab of its own: the
    // first goes to the grab worker once the tick is over (runMonitorStep).
    m_clipboard->beginTick();
}

bool TForm1::grabInProgress() const {
    return m_grabHandedOver || m_stepRunning;
}

void TForm1::handOverNextGrab() {
    // One grab at a time, each numbered when handed over: numbers are then used once and in
    // order. None while monitoring is paused, or while a close or a clearing waits.
    if (grabInProgress() || !Timer1->Enabled() || m_closing || m_closeWhenIdle || m_clearWhenIdle)
        return;
    std::optional<PictureInLine> next = m_clipboard->firstInLine();
    if (!next)
        return;
    GrabCounter = wrapGrabCounter(GrabCounter, truncatedOption(NumEdit2->Number()));
    GrabRequest request{grabFolderText(DirBox->Directory()), Edit2->text(), GrabCounter,
                        grabFormat(CheckBox3->isChecked(), CheckBox4->isChecked()),
                        truncatedOption(NumEdit3->Number())};
    m_grabHandedOver = true;
    m_grabWorker->hand({std::move(*next), std::move(request)});
}

void TForm1::grabFinished(const GrabResult& result) {
    m_grabHandedOver = false;
    runMonitorStep([&] { finishGrab(result); });
}

void TForm1::finishGrab(const GrabResult& result) {
    m_clipboard->settle(result.examined);
    switch (result.examined.verdict) {
    case ExaminedPicture::Verdict::TooLarge:
        stopClick();
        throw tooLargeError(result.examined.size);
    case ExaminedPicture::Verdict::NewPicture:
        completeGrab(result.examined.picture, result.outcome);
        break;
    case ExaminedPicture::Verdict::CopyOfLastGrab:
    case ExaminedPicture::Verdict::Unreadable:
        break;
    }
}

void TForm1::completeGrab(const QImage& picture, const GrabOutcome& outcome) {
    if (!outcome.written()) {
        // Pause first, so the error box is not shown again at every tick while it is open; the
        // picture stays first in line for the next Start.
        stopClick();
        throw AppError(outcome.error, outcome.reason);
    }
    Image1->setPicture(picture);
    m_clipboard->pictureWritten(picture);
    ++GrabCounter;
    // Stored at once, so a run that ends abruptly never makes the next one reuse this number.
    saveGrabCounter();
    FileBox->Update();
    m_grabSound->play();
    emit grabWritten(outcome.fileName);
}
