#include "platform/process/sessioninstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

// The lock and the socket, named after the session's displays: two sessions of one account
// (a desktop and a nested or virtual one) each have their own Clipstash. Hashed, since a
// display may be a long path and a socket's path has a small limit.
QString sessionPath(const char* suffix) {
    const QByteArray displays = qgetenv("WAYLAND_DISPLAY") + '|' + qgetenv("DISPLAY");
    const QByteArray key =
        QCryptographicHash::hash(displays, QCryptographicHash::Sha256).toHex().left(16);
    // The user's own runtime folder; Qt makes one of mode 0700 where the session names none.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/clipstash-%1.%2").arg(QString::fromLatin1(key), suffix);
}

// A request: the arguments and the working folder; an answer: the status and the text.
template <typename... Values> QByteArray packed(const Values&... values) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

} // namespace

std::unique_ptr<SessionInstance> SessionInstance::claim() {
    auto lock = std::make_unique<QLockFile>(sessionPath("lock"));
    // Never stale by age, however long the first one runs: only when its process is gone.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return std::unique_ptr<SessionInstance>(new SessionInstance(std::move(lock)));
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
