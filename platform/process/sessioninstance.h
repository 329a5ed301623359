// One Clipstash per user and display. The first start claims the session with a lock file and
// answers later starts on a local socket, both in a runtime folder no other account can enter;
// a later start hands its command line over and ends. A lock left by a killed run names a
// process that is gone and is taken over.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

// What the running Clipstash answers a later start: the exit status that start ends with and
// the text it prints (to standard error for a non-zero status).
struct InstanceAnswer {
    int exitStatus = 0;
    QString text;
};

class SessionInstance;

// Who holds this session: this process (`instance`), another running Clipstash (neither set),
// or nobody, since the lock cannot be taken (`problem` says where and why).
struct SessionClaim {
    std::unique_ptr<SessionInstance> instance;
    QString problem;
};

class SessionInstance final : public QObject {
    Q_OBJECT
public:
    // A later start's command line and the folder it was started in.
    using Handler =
        std::function<InstanceAnswer(const QStringList& arguments, const QString& workingFolder)>;

    static SessionClaim claim();
    ~SessionInstance() override;

    // Starts answering later starts with `handler` (needs the application object); false,
    // with the reason in errorString(), when the socket cannot be opened.
    bool answerLaterStarts(Handler handler);
    QString errorString() const;

private:
    explicit SessionInstance(std::unique_ptr<QLockFile> lock);
    void answer(QLocalSocket* socket);

    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    Handler m_handler;
};

// Hands `arguments` to the Clipstash that holds this session and returns its answer; nullopt
// when none answers within `timeoutMs` (it may still be starting: connecting is retried).
std::optional<InstanceAnswer> handToRunningInstance(const QStringList& arguments, int timeoutMs);
