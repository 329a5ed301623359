// What taking a picture off the clipboard costs the window, on the X display of bench/run.sh
// with xclip as the owner, or on its headless sway with wl-copy:
//   capture_bench stall     the longest the window's event loop stalls across a whole grab of
//                           a 4K and an 8K PNG (offer to JPEG grab file, ticks, fetch, the
//                           worker's decoding and writing, emptying, list and counter), against
//                           the same grab made on the window's thread: a synchronous QClipboard
//                           fetch of the same bytes, then the grab job run right there; for the
//                           worst round, the longest run of each step on the window's thread
//                           and the steps that ran in the longest stall
//   capture_bench wayland   the same through data-control (WAYLAND_DISPLAY set), the reference
//                           fetching with a synchronous wl-paste
//   capture_bench latency   the time from the owner's offer to the grab file at the 100 ms poll
//                           (the default JPEG grab) for 1080p and 4K, against the grab job
//                           alone on the same bytes
#include "app/Unit1.h"
#include "bench/grabwork.h"
#include "bench/screenpicture.h"
#include "bench/stopwatch.h"
#include "bench/windowsteps.h"
#include "capture/grabjob.h"
#include "capture/grabmonitor.h"
#include "components/NumEdit.h"
#include "platform/classlib/directorylistbox.h"
#include "tests/support/loopgapmeter.h"
#include "tests/support/wayland/waylandsession.h"
#include "tests/support/x11/xclipowner.h"

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int kRounds = 3;

struct ScreenPng {
    QString file;
    QByteArray bytes;
};

// Each round's picture differs in one pixel: the same picture as the very next content would
// count as a copy of the last grab, not as a grab.
ScreenPng savedScreen(const QString& folder, int width, int height, int round) {
    const QString file = QStringLiteral("%1/screen%2x%3.png").arg(folder).arg(width).arg(height);
    QImage screen = screenPicture(width, height);
    screen.setPixel(0, 0, qRgb(round, 0, 0));
    screen.save(file, "PNG");
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file));
    return {file, in.readAll()};
}

// Runs the event loop until `done` holds or 30 s have passed.
void runUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(30000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// The program that copies: it offers the picture until the clipboard is emptied, and the
// synchronous read a program without our engine makes of it.
struct CopyingProgram {
    std::function<std::shared_ptr<void>(const ScreenPng&)> offer;
    std::function<bool(const std::shared_ptr<void>&)> isGone;
    std::function<QByteArray()> readSynchronously;
    const char* referenceName;
    // Lets the reference's own connection learn of the offer before it reads (none: nothing).
    std::function<void()> settleReference;
};

CopyingProgram xclip() {
    return {[](const ScreenPng& png) {
                auto owner = std::make_shared<XclipOwner>(png.file, QStringLiteral("image/png"));
                owner->waitUntilOwner();
                return std::shared_ptr<void>(owner);
            },
            [](const std::shared_ptr<void>& owner) {
                return !static_cast<XclipOwner*>(owner.get())->isRunning();
            },
            [] {
                const QMimeData* data = QGuiApplication::clipboard()->mimeData();
                return data != nullptr ? data->data(QStringLiteral("image/png")) : QByteArray();
            },
            "QClipboard",
            // Qt's own X connection sees the new owner.
            [] { runUntil([deadline = QDeadlineTimer(100)] { return deadline.hasExpired(); }); }};
}

CopyingProgram wlCopy() {
    return {[](const ScreenPng& png) {
                auto owner = std::make_shared<WlCopy>(png.bytes, QStringLiteral("image/png"));
                owner->waitUntilServing();
                return std::shared_ptr<void>(owner);
            },
            [](const std::shared_ptr<void>& owner) {
                return !static_cast<WlCopy*>(owner.get())->isRunning();
            },
            [] {
                QProcess paste;
                paste.start("wl-paste", {"--no-newline", "--type", "image/png"});
                paste.waitForFinished(30000);
                return paste.readAllStandardOutput();
            },
            "wl-paste", [] {}};
}

// The window monitoring at the 100 ms poll, writing the default JPEG grab into its own store.
struct MonitoringWindow {
    MonitoringWindow() {
        form.DirBox->setDirectory(store.path());
        form.NumEdit1->setNumber(100);
        form.NumEdit2->setNumber(999);
        form.startClick();
    }
    QString nextGrab() const {
        return store.filePath(
            QStringLiteral("grab_%1.jpg").arg(form.monitor().grabCounter(), 3, 10, QChar('0')));
    }
    QTemporaryDir store;
    TForm1 form;
};

// One grab's longest stall, and where the window's thread spent it.
struct OurStall {
    double ms = 0;
    std::string longestRuns;
    std::string inLongestStall;
};

OurStall oursStall(const CopyingProgram& program, const ScreenPng& png, MonitoringWindow& window) {
    const QString grab = window.nextGrab();
    const std::shared_ptr<void> owner = program.offer(png);
    const WindowStepRecorder steps;
    LoopGapMeter meter;
    runUntil([&] {
        return QFile::exists(grab) && !window.form.monitor().grabInFlight() &&
               program.isGone(owner);
    });
    if (!QFile::exists(grab))
        qFatal("no grab file %s", qPrintable(grab));
    return {meter.longestGapMs(), steps.longestRuns(),
            steps.within(meter.longestGapStart(), meter.longestGapEnd())};
}

double referenceStall(const CopyingProgram& program, const ScreenPng& png, const QString& folder) {
    const std::shared_ptr<void> owner = program.offer(png);
    program.settleReference();
    LoopGapMeter meter;
    FetchedPicture fetched;
    bool done = false;
    QTimer::singleShot(0, [&] {
        fetched.bytes = program.readSynchronously();
        runGrabJob({{fetched, std::nullopt}, {{folder, "reference_"}, 0, GrabFormat::Jpeg, 90}});
        done = true;
    });
    runUntil([&] { return done; });
    const double stall = meter.longestGapMs();
    if (fetched.bytes.size() != png.bytes.size())
        std::printf("  (%s fetched %lld of %lld bytes)\n", program.referenceName,
                    static_cast<long long>(fetched.bytes.size()),
                    static_cast<long long>(png.bytes.size()));
    return stall;
}

void stall(const CopyingProgram& program, const QString& folder) {
    MonitoringWindow window;
    for (const QSize size : {QSize(3840, 2160), QSize(7680, 4320)}) {
        OurStall ours;
        double reference = 0;
        ScreenPng png;
        for (int round = 0; round < kRounds; ++round) {
            png = savedScreen(folder, size.width(), size.height(), round);
            const OurStall stall = oursStall(program, png, window);
            if (stall.ms > ours.ms)
                ours = stall;
            window.form.stopClick(); // the reference's offer is not for the window
            reference = std::max(reference, referenceStall(program, png, folder));
            window.form.startClick();
        }
        std::printf("%dx%d PNG %.1f MB: longest stall across a whole grab, clipstash %.1f ms, "
                    "on the window's thread (%s fetch, then the grab job) %.1f ms, ratio %.4f\n",
                    size.width(), size.height(), png.bytes.size() / 1048576.0, ours.ms,
                    program.referenceName, reference, ours.ms / reference);
        std::printf("  window's thread, longest run of each step: %s\n"
                    "  in the longest stall: %s\n",
                    ours.longestRuns.c_str(), ours.inLongestStall.c_str());
    }
}

double offerToGrabFile(const ScreenPng& png, const QString& grab) {
    QFile::remove(grab);
    XclipOwner owner(png.file, QStringLiteral("image/png"));
    owner.waitUntilOwner(); // the offer: xclip owns the clipboard
    const auto offered = Clock::now();
    runUntil([&] { return QFile::exists(grab); });
    const double seconds = secondsSince(offered);
    owner.waitUntilGone(5000);
    return seconds;
}

double grabWorkAlone(const ScreenPng& png, const QString& folder) {
    FetchedPicture fetched;
    fetched.bytes = png.bytes;
    return timedGrabJob(fetched, folder, GrabFormat::Jpeg, 90);
}

void latency(const QString& folder) {
    MonitoringWindow window;
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        double ours = 0;
        double reference = 0;
        for (int round = 0; round < kRounds; ++round) {
            const ScreenPng png = savedScreen(folder, size.width(), size.height(), round);
            ours += offerToGrabFile(png, window.nextGrab());
            reference += grabWorkAlone(png, folder);
        }
        std::printf("%dx%d: offer to grab file at the 100 ms poll %.0f ms, the grab job alone "
                    "%.0f ms, ratio %.2f\n",
                    size.width(), size.height(), ours / kRounds * 1000, reference / kRounds * 1000,
                    ours / reference);
    }
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("stall");
    QTemporaryDir folder;
    if (mode == QLatin1String("latency"))
        latency(folder.path());
    else if (mode == QLatin1String("wayland"))
        stall(wlCopy(), folder.path());
    else
        stall(xclip(), folder.path());
    return 0;
}
