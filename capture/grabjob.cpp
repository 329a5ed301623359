#include "capture/grabjob.h"

GrabResult runGrabJob(const GrabJob& job) {
    GrabResult result{examinePicture(job.picture), {}};
    if (result.examined.verdict == ExaminedPicture::Verdict::NewPicture)
        result.outcome = writeGrabFile(result.examined.picture, job.request);
    return result;
}
