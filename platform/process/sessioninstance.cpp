#include "platform/process/sessioninstance.h"

#include "platform/process/runtimefolder.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

// The lock and the socket, named after the session's displays: two sessions of one account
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

// A request: the arguments and the working folder; an answer: the status and the text.
template <typename... Values> QByteArray packed(const Values&... values) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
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

bool SessionInstance::answerLaterStarts(Handler handler) {
    m_handler = std::move(handler);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket there is a killed run's.
    const QString name = sessionPath("socket");
    QLocalServer::removeServer(name);
    if (!m_server->listen(name))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}

QString SessionInstance::errorString() const {
    return m_server != nullptr ? m_server->errorString() : QString();
}

void SessionInstance::answer(QLocalSocket* socket) {
    QDataStream stream(socket);
    stream.startTransaction();
    QStringList arguments;
    QString workingFolder;
    stream >> arguments >> workingFolder;
    if (!stream.commitTransaction())
        return; // the rest is still on its way
    const InstanceAnswer answer = m_handler(arguments, workingFolder);
    socket->write(packed(answer.exitStatus, answer.text));
    socket->flush();
}

std::optional<InstanceAnswer> handToRunningInstance(const QStringList& arguments, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(sessionPath("socket"));
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(50); // the first one is still starting
    }
    socket.write(packed(arguments, QDir::currentPath()));
    socket.flush();
    QDataStream stream(&socket);
    InstanceAnswer answer;
    do {
        stream.startTransaction();
        stream >> answer.exitStatus >> answer.text;
        if (stream.commitTransaction())
            return answer;
    } while (socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())));
    return std::nullopt;
}
