// A peer on the running program's session socket that is no Clipstash, as any program of the
// account could be: it connects and then idles, or sends whatever bytes it is given.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

class SessionPeer {
public:
    // Connects without waiting: where the server's queue is full or it is not listening, the
    // peer is simply not connected.
    explicit SessionPeer(const QString& socketPath);
    ~SessionPeer();
    SessionPeer(const SessionPeer&) = delete;
    SessionPeer& operator=(const SessionPeer&) = delete;

    bool isConnected() const { return m_socket >= 0; }
    // Sends `bytes`, then `zeros` more bytes of zeros, as fast as the server takes them, within
    // `timeoutMs`; false once the server has closed the connection.
    bool send(const QByteArray& bytes, qint64 zeros, int timeoutMs);

    struct Reply {
        QByteArray bytes;
        bool closed = false; // by the server, within the time given
    };
    // What the server sends until it closes the connection or `timeoutMs` passes.
    Reply receive(int timeoutMs);

private:
    // Waits for `events` on the socket until `deadline`; false when the time is up.
    bool waitFor(short events, const QDeadlineTimer& deadline);

    int m_socket = -1;
};
