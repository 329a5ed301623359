// The running Clipstash's end of the session socket. Any program of the account can connect, so
// every connection is bounded: a few held at once (the next ones are told to come again), a
// time limit on each, and a message whose length is checked before its body is read. Should
// accepting fail all the same (no file descriptor left), Qt closes the server without a word:
// it is noticed and listens again.
#pragma once

#include "platform/process/sessionmessages.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QLocalServer;
class QLocalSocket;

class SessionServer final : public QObject {
    Q_OBJECT
public:
    // A later start's command line and the folder it was started in.
    using Handler =
        std::function<InstanceAnswer(const QStringList& arguments, const QString& workingFolder)>;

    // As many later starts as anyone starts by hand or key at once, and then some.
    static constexpr int kMaxHeldConnections = 16;
    // A later start sends its command line as soon as it is connected.
    static constexpr int kConnectionTimeLimitMs = 2000;
    static constexpr int kListeningCheckMs = 1000;

    // Listens on `socketPath` (replacing a socket a killed run left there: the session's lock
    // is held) and keeps listening there until destroyed.
    SessionServer(const QString& socketPath, Handler handler, QObject* parent = nullptr);

private:
    void listenAgainIfClosed();
    void takeConnections();
    void serve(QLocalSocket* socket);
    void readRequest(QLocalSocket* socket, FrameReader& reader);
    QByteArray answerTo(const FrameReader& reader) const;

    QString m_socketPath;
    Handler m_handler;
    QLocalServer* m_server;
    QTimer m_listeningCheck;
    int m_held = 0;
};
