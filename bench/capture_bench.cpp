// What taking a picture off the clipboard costs the window, on the X display of bench/run.sh
// with xclip as the owner, or on its headless sway with wl-copy:
//   capture_bench stall     the longest the event loop stalls while a 4K and an 8K PNG are
//                           fetched, ours against a synchronous QClipboard fetch of the same
//                           bytes
//   capture_bench wayland   the same through data-control (WAYLAND_DISPLAY set), against a
//                           synchronous wl-paste of the same bytes
//   capture_bench latency   the time from the owner's offer to the grab file at the 100 ms poll
//                           (the default JPEG grab) for 1080p and 4K, against decoding and
//                           writing the same grab alone
#include "app/Unit1.h"
#include "bench/grabwork.h"
#include "bench/screenpicture.h"
#include "bench/stopwatch.h"
#include "components/NumEdit.h"
#include "platform/classlib/directorylistbox.h"
#include "platform/clipboard/clipboardbackend.h"
#include "platform/clipboard/picturedecode.h"
#include "tests/support/loopgapmeter.h"
#include "tests/support/x11/xclipowner.h"
#include "tests/wayland/waylandsession.h"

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

// Each round's picture differs in one pixel: the same picture again within seconds of the
// emptying would count as a clipboard manager's restore, not as a grab.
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
    std::function<qsizetype()> readSynchronously;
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
                return data != nullptr ? data->data(QStringLiteral("image/png")).size() : 0;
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
                return paste.readAllStandardOutput().size();
            },
            "wl-paste", [] {}};
}

double oursStall(const CopyingProgram& program, const ScreenPng& png) {
    auto backend = ClipboardBackend::forThisPlatform();
    quint64 content = 0;
    backend->setPictureSink([&](FetchedPicture picture) { content = picture.content; });
    backend->setWatching(true);
    const std::shared_ptr<void> owner = program.offer(png);
    LoopGapMeter meter;
    runUntil([&] { return content != 0; });
    const double stall = meter.longestGapMs();
    backend->empty(content);
    runUntil([&] { return program.isGone(owner); });
    return stall;
}

double referenceStall(const CopyingProgram& program, const ScreenPng& png) {
    const std::shared_ptr<void> owner = program.offer(png);
    program.settleReference();
    LoopGapMeter meter;
    qsizetype fetched = -1;
    QTimer::singleShot(0, [&] { fetched = program.readSynchronously(); });
    runUntil([&] { return fetched >= 0; });
    const double stall = meter.longestGapMs();
    if (fetched != png.bytes.size())
        std::printf("  (%s fetched %lld of %lld bytes)\n", program.referenceName,
                    static_cast<long long>(fetched), static_cast<long long>(png.bytes.size()));
    return stall;
}

void stall(const CopyingProgram& program, const QString& folder) {
    for (const QSize size : {QSize(3840, 2160), QSize(7680, 4320)}) {
        double ours = 0;
        double reference = 0;
        ScreenPng png;
        for (int round = 0; round < kRounds; ++round) {
            png = savedScreen(folder, size.width(), size.height(), round);
            ours = std::max(ours, oursStall(program, png));
            reference = std::max(reference, referenceStall(program, png));
        }
        std::printf("%dx%d PNG %.1f MB: longest stall while fetching, clipstash %.1f ms, "
                    "%s %.1f ms, ratio %.4f\n",
                    size.width(), size.height(), png.bytes.size() / 1048576.0, ours,
                    program.referenceName, reference, ours / reference);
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
    const auto start = Clock::now();
    const QImage picture = decodePicture(fetched).image;
    const double decoding = secondsSince(start);
    return decoding + writeJpegGrab(picture, folder, 90);
}

void latency(const QString& folder) {
    QTemporaryDir store;
    TForm1 form;
    form.DirBox->setDirectory(store.path());
    form.NumEdit1->setNumber(100);
    form.NumEdit2->setNumber(999);
    form.startClick();
    for (const QSize size : {QSize(1920, 1080), QSize(3840, 2160)}) {
        double ours = 0;
        double reference = 0;
        for (int round = 0; round < kRounds; ++round) {
            const ScreenPng png = savedScreen(folder, size.width(), size.height(), round);
            const QString grab = store.filePath(
                QStringLiteral("grab_%1.jpg").arg(form.GrabCounter, 3, 10, QChar('0')));
            ours += offerToGrabFile(png, grab);
            reference += grabWorkAlone(png, folder);
        }
        std::printf("%dx%d: offer to grab file at the 100 ms poll %.0f ms, decoding and writing "
                    "the grab alone %.0f ms, ratio %.2f\n",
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
