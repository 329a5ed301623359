#include "platform/process/sessionserver.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

namespace {

// Sends the frame of `body`, then closes once it is out. Flushed at once, so the answer is in
// the peer's hands even if the time limit cuts the connection next.
void reply(QLocalSocket* socket, const QByteArray& body) {
    socket->write(frame(body));
    socket->flush();
    socket->disconnectFromServer();
}

void drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

// What a peer hears whose message is too long or no command line: not a Clipstash of this
// version, or no Clipstash at all.
InstanceAnswer refusal() {
    return {1, QStringLiteral("clipstash: the running Clipstash could not read that request\n")};
}

} // namespace

SessionServer::SessionServer(const QString& socketPath, Handler handler, QObject* parent)
    : QObject(parent), m_socketPath(socketPath), m_handler(std::move(handler)),
      m_server(new QLocalServer(this)) {
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SessionServer::takeConnections);
    QLocalServer::removeServer(m_socketPath);
    m_server->listen(m_socketPath);
    // Also where that first try failed: later starts are answered as soon as it works.
    connect(&m_listeningCheck, &QTimer::timeout, this, &SessionServer::listenAgainIfClosed);
    m_listeningCheck.start(kListeningCheckMs);
}

void SessionServer::listenAgainIfClosed() {
    // Qt removes the socket when it closes the server, but some versions still call the server
    // listening then: the socket file is what tells.
    if (QFileInfo::exists(m_socketPath))
        return;
    m_server->close();
    m_server->listen(m_socketPath);
}

void SessionServer::takeConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kConnectionTimeLimitMs, socket, [socket] { drop(socket); });
        if (m_held < kMaxHeldConnections)
            serve(socket);
        else
            reply(socket, {}); // busy: come again
    }
}

void SessionServer::serve(QLocalSocket* socket) {
    ++m_held;
    connect(socket, &QObject::destroyed, this, [this] { --m_held; });
    // Never more than one whole message buffered, whatever the peer sends.
    socket->setReadBufferSize(kFrameHeaderBytes + kMaxFrameBody);
    const auto reader = std::make_shared<FrameReader>();
    connect(socket, &QLocalSocket::readyRead, this,
            [this, socket, reader] { readRequest(socket, *reader); });
}

void SessionServer::readRequest(QLocalSocket* socket, FrameReader& reader) {
    if (reader.state() != FrameReader::State::Incomplete)
        return; // answered already; anything after the message is no concern
    while (reader.missing() > 0 && socket->bytesAvailable() > 0)
        reader.take(socket->read(reader.missing()));
    if (reader.state() != FrameReader::State::Incomplete)
        reply(socket, answerTo(reader));
}

QByteArray SessionServer::answerTo(const FrameReader& reader) const {
    // A message too long to read has no body, which is no request either.
    const std::optional<LaterStart> request = decodeRequest(reader.body());
    return encodeAnswer(request ? m_handler(request->arguments, request->workingFolder)
                                : refusal());
}
