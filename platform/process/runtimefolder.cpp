#include "platform/process/runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

FolderStatus statusOf(const QString& folder) {
    struct stat facts = {};
    if (::stat(QFile::encodeName(folder).constData(), &facts) != 0)
        return {};
    return {true, S_ISDIR(facts.st_mode) != 0, facts.st_uid, facts.st_mode & 07777u};
}

// As the base directory rules have it, a relative $XDG_CACHE_HOME counts as unset.
QString cacheHome() {
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (QDir::isAbsolutePath(cache))
        return cache;
    const QString home = qEnvironmentVariable("HOME");
    return QDir::isAbsolutePath(home) ? home + QStringLiteral("/.cache") : QString();
}

struct Candidate {
    QString folder;
    bool madeHere; // made, private, where missing
};

std::vector<Candidate> candidates(uint account) {
    std::vector<Candidate> folders;
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty())
        folders.push_back({session, false});
    const QString perUser = QStringLiteral("/run/user/%1").arg(account);
    if (perUser != session)
        folders.push_back({perUser, false});
    // Named for the host: a home shared by several machines must not share one lock, whose
    // holder only its own machine can see.
    const QString cache = cacheHome();
    if (!cache.isEmpty())
        folders.push_back({cache + "/clipstash/" + QSysInfo::machineHostName(), true});
    return folders;
}

// Makes `folder`, and the folder that holds it, where missing, each with no access for anyone
// else (whatever the umask); the reason where one cannot be made.
QString makePrivate(const QString& folder) {
    const QString holder = QFileInfo(folder).path();
    QDir().mkpath(QFileInfo(holder).path());
    for (const QString& path : {holder, folder})
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
            return QStringLiteral("cannot be made (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}

} // namespace

RuntimeFolder chooseRuntimeFolder(qsizetype socketNameBytes) {
    const uint account = ::geteuid();
    QStringList refusals;
    for (const auto& [folder, madeHere] : candidates(account)) {
        QString why = madeHere ? makePrivate(folder) : QString();
        if (why.isEmpty())
            why = whyUnfit(folder, statusOf(folder), account, socketNameBytes);
        if (why.isEmpty())
            return {folder, {}};
        refusals << folder + ' ' + why;
    }
    if (cacheHome().isEmpty())
        refusals << QStringLiteral("$HOME is not set");
    return {{}, "no private folder for this session's lock and socket: " + refusals.join("; ")};
}

QString whyUnfit(const QString& folder, const FolderStatus& status, uint account,
                 qsizetype socketNameBytes) {
    if (!status.exists)
        return QStringLiteral("does not exist");
    if (!status.isFolder)
        return QStringLiteral("is not a folder");
    if (status.owner != account)
        return QStringLiteral("belongs to another account");
    if ((status.mode & 077) != 0)
        return QStringLiteral("is open to other accounts (mode 0%1)")
            .arg(status.mode, 3, 8, QChar(u'0'));
    // The socket's whole path and its closing NUL must fit in the socket address.
    if (QFile::encodeName(folder).size() + 1 + socketNameBytes >=
        static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)))
        return QStringLiteral("is too long a path for a socket");
    return {};
}
