#include "platform/process/sessioninstance.h"

#include "platform/process/runtimefolder.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

namespace {

// The lock's and the socket's names, after the session's displays: two sessions of one account
// (a desktop and a nested or virtual one) each have their own Clipstash. Hashed, since a
// display may be a long path and a socket's path has a small limit.
QString sessionFileName(const char* suffix) {
    const QByteArray displays = qgetenv("WAYLAND_DISPLAY") + '|' + qgetenv("DISPLAY");
    const QByteArray key =
        QCryptographicHash::hash(displays, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("clipstash-%1.%2").arg(QString::fromLatin1(key), suffix);
}

// Chosen once a process: every look after the first gets the same answer without asking again.
const RuntimeFolder& sessionFolder() {
    static const RuntimeFolder folder =
        chooseRuntimeFolder(QFile::encodeName(sessionFileName("socket")).size());
    return folder;
}

QString sessionPath(const char* suffix) {
    return sessionFolder().path + '/' + sessionFileName(suffix);
}

// One offer of the command line. `taken`: it may have been acted on, so it is not offered
// again; the running one says nothing to a request it never read, and answers as soon as it
// has acted.
struct Attempt {
    bool taken = false;
    std::optional<InstanceAnswer> answer;
};

int millisecondsLeft(const QDeadlineTimer& deadline) {
    return static_cast<int>(deadline.remainingTime());
}

Attempt offer(const QByteArray& message, const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.connectToServer(sessionSocketPath());
    if (!socket.waitForConnected(millisecondsLeft(deadline)))
        return {};
    socket.write(message);
    socket.flush();
    FrameReader reader;
    while (reader.missing() > 0) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(millisecondsLeft(deadline)))
            return {reader.hasStarted() || socket.state() != QLocalSocket::UnconnectedState, {}};
        reader.take(socket.read(reader.missing()));
    }
    if (reader.state() == FrameReader::State::Complete && isBusyAnswer(reader.body()))
        return {};
    return {true, decodeAnswer(reader.body())};
}

} // namespace

SessionClaim SessionInstance::claim() {
    const RuntimeFolder& folder = sessionFolder();
    if (folder.path.isEmpty())
        return {nullptr, folder.problem};
    auto lock = std::make_unique<QLockFile>(sessionPath("lock"));
    // Never stale by age, however long the first one runs: only when its process is gone.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return {std::unique_ptr<SessionInstance>(new SessionInstance(std::move(lock))), {}};
    if (lock->error() == QLockFile::LockFailedError)
        return {}; // another Clipstash holds it
    const char* reason = lock->error() == QLockFile::PermissionError
                             ? "no permission to write there"
                             : "it cannot be written";
    return {nullptr, QStringLiteral("cannot take the session's lock %1: %2")
                         .arg(lock->fileName(), QLatin1String(reason))};
}

SessionInstance::SessionInstance(std::unique_ptr<QLockFile> lock) : m_lock(std::move(lock)) {}

SessionInstance::~SessionInstance() = default;

void SessionInstance::answerLaterStarts(Handler handler) {
    m_server = std::make_unique<SessionServer>(sessionPath("socket"), std::move(handler));
}

std::optional<InstanceAnswer> handToRunningInstance(const QStringList& arguments, int timeoutMs) {
    const QByteArray request = encodeRequest({arguments, QDir::currentPath()});
    if (request.size() > kMaxFrameBody)
        return InstanceAnswer{
            1, QStringLiteral("clipstash: the command line is too long to hand over\n")};
    const QByteArray message = frame(request);
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const Attempt attempt = offer(message, deadline);
        if (attempt.taken || deadline.hasExpired())
            return attempt.answer;
        QThread::msleep(50); // still starting, or busy with other later starts
    }
}

QString sessionSocketPath() {
    return sessionFolder().path.isEmpty() ? QString() : sessionPath("socket");
}
