/*
 * Plays a raw client on a Unix stream socket. The constructor connects without blocking, and send
 * and receive each loop through waitFor against one deadline per call, so a server that stops
 * reading or never answers only uses up the time given.
 */
#include "tests/x11/sessionpeer.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

SessionPeer::SessionPeer(const QString& socketPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    // A path that would fill sun_path leaves no room for the terminating zero, so the peer stays
    // unconnected.
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return;
    std::memcpy(address.sun_path, path.constData(), path.size());
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_socket >= 0 &&
        ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_socket);
        m_socket = -1;
    }
}

SessionPeer::~SessionPeer() {
    if (m_socket >= 0)
        ::close(m_socket);
}

bool SessionPeer::waitFor(short events, const QDeadlineTimer& deadline) {
    pollfd wanted{m_socket, events, 0};
    const qint64 left = deadline.remainingTime();
    return left > 0 && ::poll(&wanted, 1, static_cast<int>(left)) > 0;
}

bool SessionPeer::send(const QByteArray& bytes, qint64 zeros, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray block(64 * 1024, '\0');
    QByteArray pending = bytes;
    while ((!pending.isEmpty() || zeros > 0) && waitFor(POLLOUT, deadline)) {
        if (pending.isEmpty()) {
            // Zeros go out in blocks of at most 64 KiB; for example, 100 MiB takes 1600 blocks.
            pending = block.left(std::min<qint64>(zeros, block.size()));
            zeros -= pending.size();
        }
        const ssize_t sent = ::send(m_socket, pending.constData(), pending.size(), MSG_NOSIGNAL);
        // MSG_NOSIGNAL turns a closed server into an EPIPE error here rather than a SIGPIPE; a
        // full buffer only loops again.
        if (sent < 0 && errno != EAGAIN && errno != EINTR)
            return false; // closed by the server
        pending.remove(0, std::max<ssize_t>(sent, 0));
    }
    return true;
}

SessionPeer::Reply SessionPeer::receive(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    Reply reply;
    char buffer[4096];
    while (waitFor(POLLIN, deadline)) {
        const ssize_t got = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (got > 0) {
            reply.bytes.append(buffer, got);
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            reply.closed = true;
            break;
        }
    }
    return reply;
}
