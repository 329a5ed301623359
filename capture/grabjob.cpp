#include "capture/grabjob.h"

#include <future>

GrabResult runGrabJob(const GrabJob& job) {
    GrabResult result{examinePicture(job.picture), {}};
    switch (result.examined.verdict) {
    case ExaminedPicture::Verdict::NewPicture: {
        // A pass over every pixel: done on a second core while the grab is encoded.
        std::future<quint64> fingerprint =
            std::async(std::launch::async, pictureFingerprint, result.examined.picture);
        result.outcome = writeGrabFile(result.examined.picture, job.request);
        result.examined.fingerprint = fingerprint.get();
        break;
    }
    case ExaminedPicture::Verdict::NoLibrary:
        // Without the library no grab file can be written either: said as a failed write.
        result.outcome = unwrittenGrab(job.request, result.examined.reason);
        break;
    default:
        break;
    }
    return result;
}
