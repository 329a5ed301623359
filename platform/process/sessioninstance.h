// One Clipstash per user and display. The first start claims the session with a lock file and
// answers later starts on a local socket, both in a runtime folder no other account can enter;
// a later start hands its command line over and ends. A lock left by a killed run names a
// process that is gone and is taken over.
#pragma once

#include "platform/process/sessionmessages.h"
#include "platform/process/sessionserver.h"

#include <QLockFile>
#include <memory>
#include <optional>

class SessionInstance;

// Who holds this session: this process (`instance`), another running Clipstash (neither set),
// or nobody, since the lock cannot be taken (`problem` says where and why).
struct SessionClaim {
    std::unique_ptr<SessionInstance> instance;
    QString problem;
};

class SessionInstance final {
public:
    using Handler = SessionServer::Handler;

    static SessionClaim claim();
    ~SessionInstance();

    // Starts answering later starts with `handler` (needs the application object).
    void answerLaterStarts(Handler handler);

private:
    explicit SessionInstance(std::unique_ptr<QLockFile> lock);

    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<SessionServer> m_server;
};

// Hands `arguments` to the Clipstash that holds this session and returns its answer; nullopt
// when none answers within `timeoutMs`. Until one takes the command line (it may still be
// starting, or be busy with other later starts), it is offered again.
std::optional<InstanceAnswer> handToRunningInstance(const QStringList& arguments, int timeoutMs);

// The socket the session's running Clipstash listens on; empty where no runtime folder is fit.
QString sessionSocketPath();
