// The grab jobs' own thread: one job at a time, its result handed back on the thread that
// handed the job over, so grabs finish in the order they were fetched.
#pragma once

#include "capture/grabjob.h"

#include <QObject>
#include <QThreadPool>

class GrabWorker final : public QObject {
    Q_OBJECT
public:
    explicit GrabWorker(QObject* parent = nullptr);
    // Waits for the job in hand, so its grab file is either complete or absent; its result is
    // never delivered.
    ~GrabWorker() override;

    // Only when the result of the previous job has been delivered.
    void hand(GrabJob job);
    // Frees the picture on the worker's thread, after the job in hand: unmapping an 8K
    // picture's bytes takes milliseconds.
    void letGo(FetchedPicture picture);

signals:
    void finished(const GrabResult& result);

private:
    QThreadPool m_thread;
};
