#include "bench/grabwork.h"
#include "bench/stopwatch.h"
#include "capture/grabjob.h"

#include <QBuffer>

FetchedPicture offeredPicture(const QImage& picture) {
    FetchedPicture fetched;
    fetched.content = 1;
    fetched.type = "image/png";
    QBuffer buffer(&fetched.bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return fetched;
}

double timedGrabJob(const FetchedPicture& fetched, const QString& folder, GrabFormat format,
                    int quality) {
    const auto start = Clock::now();
    const GrabResult result =
        runGrabJob({{fetched, std::nullopt}, {{folder, "grab_"}, 0, format, quality}});
    const double seconds = secondsSince(start);
    if (result.examined.verdict != ExaminedPicture::Verdict::NewPicture)
        qFatal("the benchmark's picture was not taken as a new picture");
    if (!result.outcome.written())
        qFatal("%s: %s", qPrintable(result.outcome.error), qPrintable(result.outcome.reason));
    return seconds;
}
