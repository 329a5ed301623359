/*
 * Runs the grab pipeline on the window's thread as a small state machine. The poll timer is
 * enabled only while isGrabbing holds; each tick starts a clipboard tick and, when the pipeline is
 * Idle, hands the first picture in line to the worker under a freshly wrapped number. The worker's
 * result arrives in grabFinished, which settles the clipboard, either completes the grab or stops
 * monitoring and reports the failure, returns to Idle, runs any clearing or close queued
 * meanwhile, and then hands over the next picture. Pauses are counted, so overlapping ones must
 * all end.
 */
#include "capture/grabmonitor.h"
#include "capture/grabsound.h"
#include "capture/grabworker.h"
#include "capture/storeclearing.h"
#include "imagelib/quorpixcaps.h"
#include "platform/classlib/ttimer.h"
#include "platform/clipboard/capturelog.h"
#include "platform/clipboard/pictureclipboard.h"
#include "platform/clipboard/picturedecode.h"
#include "platform/clipboard/windowstep.h"

#include <algorithm>
#include <utility>

namespace {
AppError tooLargeError(const QSize& size) {
    // Shifting by 20 turns the byte limit into whole megabytes.
    return AppError(QStringLiteral("Picture too large to grab: %1").arg(tooLargePicture(size)),
                    QStringLiteral("A grab can have at most %1 pixels a side and %2 MB of pixels.")
                        .arg(quorpix::kMaxDimension)
                        .arg(quorpix::kMaxPixelBytes >> 20));
}
} // namespace

GrabMonitor::GrabMonitor(std::unique_ptr<PictureClipboard> clipboard, TTimer* pollTimer,
                         SettingsSource settings, QObject* parent)
    : QObject(parent), m_clipboard(std::move(clipboard)), m_pollTimer(pollTimer),
      m_settings(std::move(settings)), m_sound(std::make_unique<GrabSound>()),
      m_worker(std::make_unique<GrabWorker>()) {
    connect(m_pollTimer, &TTimer::OnTimer, this, &GrabMonitor::poll);
    connect(m_worker.get(), &GrabWorker::finished, this, &GrabMonitor::grabFinished);
    // Monitoring starts Off, so this leaves the timer disabled until start.
    updateTimer();
}

GrabMonitor::~GrabMonitor() = default;

bool GrabMonitor::grabInFlight() const {
    // Only these two states mean the worker's result is still to be finished.
    return m_pipeline == Pipeline::Grabbing || m_pipeline == Pipeline::Finishing;
}

bool GrabMonitor::isGrabbing() const {
    // Closing still passes here; handOverNextGrab keeps hand-overs out of it by requiring Idle.
    return isMonitoring() && m_pauses == 0 && m_pipeline != Pipeline::Closed;
}

void GrabMonitor::start() {
    // First: where nothing can be watched, the error says why and nothing changes.
    m_clipboard->startWatching();
    m_sound->prepare();
    m_monitoring = Monitoring::On;
    updateTimer();
    emit monitoringChanged(true);
}

void GrabMonitor::stop() {
    // The pipeline is left as it is, so a grab in flight still reaches grabFinished.
    m_monitoring = Monitoring::Off;
    m_clipboard->stopWatching();
    updateTimer();
    emit monitoringChanged(false);
}

GrabMonitor::Pause::Pause(GrabMonitor& monitor) : m_monitor(monitor) {
    // A count rather than a flag, so overlapping pauses keep the timer off until the last one
    // ends.
    ++m_monitor.m_pauses;
    m_monitor.updateTimer();
}

GrabMonitor::Pause::~Pause() {
    --m_monitor.m_pauses;
    m_monitor.updateTimer();
}

void GrabMonitor::updateTimer() {
    // Every change to monitoring, pauses or the Closed state passes through here, keeping the
    // timer enabled exactly while isGrabbing holds.
    m_pollTimer->setEnabled(isGrabbing());
}

void GrabMonitor::poll() {
    const WindowStep step("tick");
    // Every picture fetched since the last tick, oldest first, each a grab of its own.
    m_clipboard->beginTick();
    handOverNextGrab();
}

void GrabMonitor::handOverNextGrab() {
    // One grab at a time, numbered when handed over: numbers are then used once and in order.
    if (m_pipeline != Pipeline::Idle || !isGrabbing())
        return;
    std::optional<PictureInLine> next = m_clipboard->firstInLine();
    if (!next)
        return;
    const GrabSettings settings = m_settings();
    // Wrapped just before use and advanced only once a grab is written, so a failed grab leaves
    // its number free: with maximum 5, a counter of 5 numbers the grab 0 and becomes 1 after it.
    m_counter = wrapGrabCounter(m_counter, settings.maximum);
    GrabRequest request{settings.store, m_counter, settings.format, settings.jpegQuality};
    qCInfo(captureLog).noquote() << "handed over to the grab worker as" << grabFileName(request);
    // Set before the hand-over, so ticks during the job return early and no second picture is
    // handed over.
    m_pipeline = Pipeline::Grabbing;
    m_worker->hand({std::move(*next), std::move(request)});
}

void GrabMonitor::grabFinished(const GrabResult& result) {
    const WindowStep step("finish");
    // Still in flight while a failure is shown, so a clearing or close asked for meanwhile is
    // queued rather than run under the failing grab.
    m_pipeline = Pipeline::Finishing;
    if (const std::optional<AppError> failure = finishGrab(result)) {
        // Stopped first, so the failure is not met again at every tick while it is shown.
        stop();
        emit grabFailed(*failure);
    }
    // Idle comes before the queued actions so clearNow and the next hand-over are allowed; the
    // queue runs first so a clearing resets the counter before the next picture is numbered.
    m_pipeline = Pipeline::Idle;
    runWhatWaited();
    handOverNextGrab();
}

std::optional<AppError> GrabMonitor::finishGrab(const GrabResult& result) {
    // Whatever picture the clipboard gives back is freed on the worker's thread, behind any job
    // queued there.
    if (std::optional<FetchedPicture> settled = m_clipboard->settle(result.examined))
        m_worker->letGo(std::move(*settled));
    switch (result.examined.verdict) {
    case ExaminedPicture::Verdict::TooLarge:
        return tooLargeError(result.examined.size);
    case ExaminedPicture::Verdict::NoLibrary:
        return AppError(result.outcome.error, result.outcome.reason);
    case ExaminedPicture::Verdict::NewPicture:
        if (!result.outcome.written())
            return AppError(result.outcome.error, result.outcome.reason);
        completeGrab(result.examined, result.outcome.fileName);
        break;
    // A copy of the last grab and an unreadable picture end the grab quietly, using no number.
    case ExaminedPicture::Verdict::CopyOfLastGrab:
    case ExaminedPicture::Verdict::Unreadable:
        break;
    }
    return std::nullopt;
}

void GrabMonitor::completeGrab(const ExaminedPicture& examined, const QString& fileName) {
    {
        // Only now that the file is on disk does the picture leave the clipboard.
        const WindowStep step("empty");
        m_worker->letGo(m_clipboard->pictureWritten(examined.fingerprint));
    }
    // Advanced only after the clipboard has let the picture go, and before the signals, which
    // carry the new value.
    ++m_counter;
    {
        const WindowStep step("counter");
        emit grabCounted(m_counter, examined.fingerprint);
    }
    emit grabWritten(fileName, examined.picture);
    const WindowStep step("sound");
    m_sound->play();
}

void GrabMonitor::restoreLastGrab(quint64 fingerprint) {
    m_clipboard->restoreLastGrab(fingerprint);
}

void GrabMonitor::clear(const GrabStore& store) {
    // The grab in flight comes first: otherwise it would appear after the clearing, under a
    // number from before it.
    if (grabInFlight()) {
        qCInfo(captureLog).noquote() << "clearing" << store.folderText << "waits for the grab "
                                     << "in flight";
        // The store is kept as it was when the clearing was asked for, whatever the settings say
        // later.
        m_waiting.push_back({Waiting::Kind::Clearing, store});
        return;
    }
    clearNow(store);
}

void GrabMonitor::clearNow(const GrabStore& store) {
    deleteGrabs(store);
    // Numbering starts at 000 again, and listeners are told the counter at once.
    m_counter = 0;
    emit counterChanged(m_counter);
    emit storeCleared();
}

bool GrabMonitor::beginClosing() {
    switch (m_pipeline) {
    case Pipeline::Idle:
        m_pipeline = Pipeline::Closing;
        return true;
    case Pipeline::Grabbing:
    case Pipeline::Finishing:
        qCInfo(captureLog) << "the close waits for the grab in flight";
        // Each call during a grab queues a Close, but runWhatWaited emits closeDue once however
        // many there are.
        m_waiting.push_back({Waiting::Kind::Close, {}});
        return false;
    case Pipeline::Closing:
    case Pipeline::Closed:
        break; // the close handler runs already, or has run
    }
    return false;
}

void GrabMonitor::endClosing(bool closed) {
    // Returning to Idle hands nothing over at once; the next tick does, once the timer is enabled
    // again.
    m_pipeline = closed ? Pipeline::Closed : Pipeline::Idle;
    updateTimer();
}

void GrabMonitor::runWhatWaited() {
    // The list is taken out first, so anything queued by the handlers of these clearings or of the
    // close goes to a fresh list and is not run in this pass.
    const std::vector<Waiting> waiting = std::exchange(m_waiting, {});
    for (const Waiting& action : waiting)
        if (action.kind == Waiting::Kind::Clearing)
            clearNow(action.store);
    // Last: a clearing confirmed while the close waited still takes place.
    if (std::any_of(waiting.begin(), waiting.end(),
                    [](const Waiting& action) { return action.kind == Waiting::Kind::Close; }))
        emit closeDue();
}
