// Showing a 3840x2160 grab in the window's 240-pixel thumbnail, file to pixels on the control,
// against the least a program must do: TurboJPEG decoding the JPEG at half size, or Qt reading
// the BMP and scaling it smoothly. And a cache hit, which should cost next to nothing.
#include "bench/screenpicture.h"
#include "bench/stopwatch.h"
#include "components/thumb.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <turbojpeg.h>
#include <vector>

namespace {
// The thumbnail is emptied before the clock starts, so each measurement times only the showing of
// the file, never the clearing.
double showInThumbnail(TThumbnail& thumb, const QString& file) {
    thumb.setFileName(QString());
    const auto start = Clock::now();
    thumb.setFileName(file);
    return secondsSince(start);
}

// Reading the file is timed but opening it is not; a file that cannot be opened ends the whole
// run.
double turboJpegHalf(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file));
    const auto start = Clock::now();
    const QByteArray jpeg = in.readAll();
    tjhandle decoder = tjInitDecompress();
    int width = 0, height = 0, sampling = 0, colours = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    tjDecompressHeader3(decoder, data, jpeg.size(), &width, &height, &sampling, &colours);
    // Rounded up, as a half-size decode gives: 3840x2160 becomes 1920x1080, and 2161 rows would
    // become 1081.
    const int halfWidth = (width + 1) / 2;
    const int halfHeight = (height + 1) / 2;
    std::vector<unsigned char> pixels(static_cast<size_t>(halfWidth) * halfHeight * 3);
    // Asking for the half size makes TurboJPEG scale while decoding; a pitch of 0 means rows
    // packed at width times three bytes.
    tjDecompress2(decoder, data, jpeg.size(), pixels.data(), halfWidth, 0, halfHeight, TJPF_BGR, 0);
    tjDestroy(decoder);
    return secondsSince(start);
}

double qtReadAndScale(const QString& file) {
    const auto start = Clock::now();
    // KeepAspectRatio fits the 3840x2160 picture into 240x240 as 240x135.
    const QImage scaled =
        QImage(file).scaled(240, 240, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(scaled.constBits());
    return secondsSince(start);
}

// A 3840x2160 grab in a folder of its own, and a 240-pixel thumbnail without a label for it.
struct Scene {
    // folder is declared before file, so the folder exists when file is built from it; likewise
    // parent comes before thumb.
    explicit Scene(const char* format)
        : file(folder.filePath(QStringLiteral("grab_000.") + format)) {
        // A null format lets Qt pick the encoder from the suffix; 90 is the quality the JPEG
        // encoder uses.
        screenPicture(3840, 2160).save(file, nullptr, 90);
        thumb.setShowLabel(false);
        thumb.setBitmapSize(240);
    }

    QTemporaryDir folder;
    const QString file;
    QWidget parent;
    TThumbnail thumb{&parent};
};

void compare(benchmark::State& state, const char* format, double (*reference)(const QString&)) {
    Scene scene(format);
    scene.thumb.setBorder(false);
    double shown = 0;
    double referenceTotal = 0;
    // Only the thumbnail's time becomes the iteration's time; the reference runs in the same loop,
    // so both are timed over the same number of passes.
    for (auto _ : state) {
        const double referenceSeconds = reference(scene.file);
        const double one = showInThumbnail(scene.thumb, scene.file);
        state.SetIterationTime(one);
        shown += one;
        referenceTotal += referenceSeconds;
    }
    const double n = static_cast<double>(state.iterations());
    // Mean milliseconds per pass: 100 passes totalling 0.4 s give 4 ms. A ratio of 2 means the
    // thumbnail took twice as long as the reference.
    state.counters["thumbnail_ms"] = shown / n * 1000;
    state.counters["reference_ms"] = referenceTotal / n * 1000;
    state.counters["ratio"] = shown / referenceTotal;
}

void BM_JpegGrabThumbnail(benchmark::State& state) {
    compare(state, "jpg", turboJpegHalf);
}

void BM_BmpGrabThumbnail(benchmark::State& state) {
    compare(state, "bmp", qtReadAndScale);
}

void BM_CacheHit(benchmark::State& state) {
    Scene scene("jpg");
    scene.thumb.setUseCache(true);
    scene.thumb.setFileName(scene.file); // writes the cache file
    for (auto _ : state)
        state.SetIterationTime(showInThumbnail(scene.thumb, scene.file));
    // A fixed figure printed beside the measured time for comparison; nothing checks it.
    state.counters["target_ms"] = 5;
}
} // namespace

// Manual time reports the SetIterationTime values, and MinTime keeps iterating until that much
// measured time has gathered.
BENCHMARK(BM_JpegGrabThumbnail)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BmpGrabThumbnail)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CacheHit)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv) {
    // Set before QApplication is built, so no display is needed; QApplication must exist before
    // Scene creates widgets.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Runs after QApplication has taken its own arguments out of argv, so the benchmark library
    // parses the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
