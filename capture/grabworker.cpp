/*
 * Runs grab jobs and picture releases one at a time, in the order given, on a pool of one thread;
 * each result is posted back to the worker's own thread as the finished signal.
 */
#include "capture/grabworker.h"

GrabWorker::GrabWorker(QObject* parent) : QObject(parent) {
    m_thread.setMaxThreadCount(1);
}

GrabWorker::~GrabWorker() {
    // Before QObject's own destructor drops the result posted meanwhile.
    m_thread.waitForDone();
}

void GrabWorker::letGo(FetchedPicture picture) {
    m_thread.start([picture = std::move(picture)] {});
}

void GrabWorker::hand(GrabJob job) {
    m_thread.start([this, job = std::move(job)] {
        GrabResult result = runGrabJob(job);
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result)] { emit finished(result); },
            Qt::QueuedConnection);
    });
}
