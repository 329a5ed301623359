// The clipboard monitor. While monitoring is on, each tick polls the clipboard; the first picture
// in line goes to the grab worker with the number, store and format of that moment, and its
// result is finished here on the window's thread. What waits for the grab in flight (a
// clearing, a close) runs once that grab is finished, with the store it was decided for.
#pragma once

#include "capture/grabjob.h"
#include "platform/classlib/apperror.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class GrabSound;
class GrabWorker;
class PictureClipboard;
class TTimer;

// How the next grab is made, as the window's fields say at the moment it is handed over.
struct GrabSettings {
    GrabStore store;
    int maximum = 0; // grabs before numbering starts again at 000
    GrabFormat format = GrabFormat::Bmp;
    int jpegQuality = 90;
};

class GrabMonitor final : public QObject {
    Q_OBJECT
public:
    // Whether pictures are being grabbed, as Start and Stop leave it.
    enum class Monitoring { Off, On };
    // Where the grab pipeline stands.
    enum class Pipeline {
        Idle,      // no grab in flight: the first picture in line is handed over when monitoring
        Grabbing,  // a picture is with the grab worker, being judged and written
        Finishing, // its result is being finished here, or its failure shown
        Closing, // the window's close handler runs (it may ask a question): nothing is handed over
        Closed,  // for good: nothing is handed over again
    };
    using SettingsSource = std::function<GrabSettings()>;

    // Polls the clipboard at `pollTimer`'s ticks; `settings` is read at each hand-over.
    GrabMonitor(std::unique_ptr<PictureClipboard> clipboard, TTimer* pollTimer,
                SettingsSource settings, QObject* parent = nullptr);
    // Waits for the grab in flight, so its file is either complete or absent.
    ~GrabMonitor() override;

    Monitoring monitoring() const { return m_monitoring; }
    bool isMonitoring() const { return m_monitoring == Monitoring::On; }
    Pipeline pipeline() const { return m_pipeline; }
    bool grabInFlight() const;
    // Polled and handing over: monitoring, not paused and not closing.
    bool isGrabbing() const;

    // The number the next grab file will carry, before wrapping.
    int grabCounter() const { return m_counter; }
    void setGrabCounter(int counter) { m_counter = counter; }
    // The fingerprint of an earlier run's last grab (grabCounted stored it).
    void restoreLastGrab(quint64 fingerprint);

    // Throws AppError, changing nothing, where this desktop lets no program watch the clipboard.
    void start();
    // The grab in flight is finished as usual; pictures copied since wait for the next start.
    void stop();

    // While a pause lasts (the About window), nothing is polled or handed over; Start and Stop
    // still take effect, and stand when the last pause ends.
    class Pause {
    public:
        explicit Pause(GrabMonitor& monitor);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        GrabMonitor& m_monitor;
    };

    // Deletes every grab of `store` and numbers from 000 again: at once, or when the grab in
    // flight is finished (that grab is deleted with the others).
    void clear(const GrabStore& store);

    // The window's close handler may run: true when no grab is in flight; otherwise the close
    // is due (closeDue) once that grab is finished. Nothing is handed over until endClosing.
    bool beginClosing();
    // Closed for good, or still open (the close handler failed) and monitoring goes on.
    void endClosing(bool closed);

signals:
    void monitoringChanged(bool monitoring);
    // A grab is on disk and the clipboard emptied of it; the counter is advanced.
    void grabWritten(const QString& fileName, const QImage& picture);
    // To be stored at once, so a run that ends abruptly never reuses a number.
    void counterChanged(int counter);
    // After a grab, the advanced counter and the grab's fingerprint, stored together so the
    // next run knows a manager's copy of it.
    void grabCounted(int counter, quint64 fingerprint);
    void storeCleared();
    // A grab that could not be made; monitoring has stopped and the picture stays first in line.
    void grabFailed(const AppError& error);
    // A close that waited for the grab in flight can run now.
    void closeDue();

private:
    void poll();
    void updateTimer();
    void handOverNextGrab();
    void grabFinished(const GrabResult& result);
    // The failure that stops monitoring, if the grab could not be made.
    std::optional<AppError> finishGrab(const GrabResult& result);
    void completeGrab(const ExaminedPicture& examined, const QString& fileName);
    void clearNow(const GrabStore& store);
    // The clearings in the order they were confirmed, then a close.
    void runWhatWaited();

    std::unique_ptr<PictureClipboard> m_clipboard;
    TTimer* m_pollTimer;
    SettingsSource m_settings;
    std::unique_ptr<GrabSound> m_sound;
    std::unique_ptr<GrabWorker> m_worker;
    Monitoring m_monitoring = Monitoring::Off;
    Pipeline m_pipeline = Pipeline::Idle;
    int m_pauses = 0;
    int m_counter = 0;
    // What waits for the grab in flight, in the order it came.
    struct Waiting {
        enum class Kind { Clearing, Close };
        Kind kind;
        GrabStore store; // the store to clear
    };
    std::vector<Waiting> m_waiting;
};
