#include "capture/grabjob.h"

GrabResult runGrabJob(const GrabJob& job) {
    GrabResult result{examinePicture(job.picture), {}};
    switch (result.examined.verdict) {
    case ExaminedPicture::Verdict::NewPicture:
        result.outcome = writeGrabFile(result.examined.picture, job.request);
        break;
    case ExaminedPicture::Verdict::NoLibrary:
        // Without the library no grab file can be written either: said as a failed write.
        result.outcome = unwrittenGrab(job.request, result.examined.reason);
        break;
    default:
        break;
    }
    return result;
}
