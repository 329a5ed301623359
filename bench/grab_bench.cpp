// The grab worker's job, timed:
//   JPEG: the owner's PNG bytes decoded and the grab file written, against the least any
//   program must do: libspng decoding the same bytes in memory plus TurboJPEG's tjCompress2 of
//   the decoded pixels in memory at the same quality and sampling;
//   PNG: the pixels in memory (an in-process clipboard's picture) to the grab file, against
//   libpng writing the same pixels to a file at the same compression level and filter.
#include "bench/grabwork.h"
#include "bench/screenpicture.h"
#include "bench/stopwatch.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <png.h>
#include <spng.h>
#include <turbojpeg.h>
#include <vector>

namespace {
double spngAndTurboJpegReference(tjhandle compressor, const FetchedPicture& offered, int quality) {
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const auto start = Clock::now();
    spng_ctx* png = spng_ctx_new(0);
    spng_set_png_buffer(png, offered.bytes.constData(), static_cast<size_t>(offered.bytes.size()));
    spng_ihdr header{};
    size_t pixelBytes = 0;
    spng_get_ihdr(png, &header);
    spng_decoded_image_size(png, SPNG_FMT_RGBA8, &pixelBytes);
    std::vector<unsigned char> pixels(pixelBytes);
    if (spng_decode_image(png, pixels.data(), pixelBytes, SPNG_FMT_RGBA8, 0) != 0)
        qFatal("libspng could not decode the benchmark's picture");
    spng_ctx_free(png);
    const int width = static_cast<int>(header.width);
    tjCompress2(compressor, pixels.data(), width, width * 4, static_cast<int>(header.height),
                TJPF_RGBX, &jpeg, &size, quality >= 90 ? TJSAMP_444 : TJSAMP_420, quality, 0);
    const double seconds = secondsSince(start);
    tjFree(jpeg);
    return seconds;
}

// What the grab writer's PNG option asks of quorpix: zlib level 1, the Sub filter only.
double libpngReference(const QImage& screen, const QString& file) {
    const auto start = Clock::now();
    std::FILE* out = std::fopen(QFile::encodeName(file).constData(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, static_cast<png_uint_32>(screen.width()),
                 static_cast<png_uint_32>(screen.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER); // the screen's fourth byte is dropped
    for (int y = 0; y < screen.height(); ++y)
        png_write_row(png, screen.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    const double seconds = secondsSince(start);
    QFile::remove(file);
    return seconds;
}

void report(benchmark::State& state, double grabTotal, double referenceTotal,
            const char* referenceName) {
    const double n = static_cast<double>(state.iterations());
    state.counters["grab_ms"] = grabTotal / n * 1000;
    state.counters[referenceName] = referenceTotal / n * 1000;
    state.counters["ratio"] = grabTotal / referenceTotal;
}

void BM_GrabToJpeg(benchmark::State& state) {
    const FetchedPicture offered = offeredPicture(
        screenPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    const int quality = static_cast<int>(state.range(2));
    QTemporaryDir folder;
    tjhandle compressor = tjInitCompress();
    double grabTotal = 0;
    double referenceTotal = 0;
    for (auto _ : state) {
        const double reference = spngAndTurboJpegReference(compressor, offered, quality);
        const double grab = timedGrabJob(offered, folder.path(), GrabFormat::Jpeg, quality);
        state.SetIterationTime(grab);
        grabTotal += grab;
        referenceTotal += reference;
    }
    tjDestroy(compressor);
    report(state, grabTotal, referenceTotal, "libspng+tjCompress2_ms");
}

void BM_GrabToPng(benchmark::State& state) {
    FetchedPicture inProcess;
    inProcess.content = 1;
    inProcess.image =
        screenPicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QTemporaryDir folder;
    double grabTotal = 0;
    double referenceTotal = 0;
    for (auto _ : state) {
        const double reference = libpngReference(inProcess.image, folder.filePath("reference.png"));
        const double grab = timedGrabJob(inProcess, folder.path(), GrabFormat::Png, 0);
        state.SetIterationTime(grab);
        grabTotal += grab;
        referenceTotal += reference;
    }
    report(state, grabTotal, referenceTotal, "libpng_ms");
}
} // namespace

BENCHMARK(BM_GrabToJpeg)
    ->ArgNames({"width", "height", "quality"})
    ->Args({1920, 1080, 90})
    ->Args({1920, 1080, 80})
    ->Args({3840, 2160, 90})
    ->Args({3840, 2160, 80})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

BENCHMARK(BM_GrabToPng)
    ->ArgNames({"width", "height"})
    ->Args({3840, 2160})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the synthetic screen's text
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
