// The folder that holds this session's lock file and socket. Only a folder this account owns and
// no other account may enter will do: whoever can write there can block or impersonate the
// running Clipstash. Every start of the account in the same environment picks the same one.
#pragma once

#include <QString>

// The chosen folder, or none with the reason, naming each folder ruled out.
struct RuntimeFolder {
    QString path;
    QString problem;
};

// The first fit of: $XDG_RUNTIME_DIR; /run/user/<uid>; and clipstash/<host name> in the cache
// folder ($XDG_CACHE_HOME or ~/.cache), made private where missing. Never a name under /tmp,
// which any account could make first. `socketNameBytes` is the longest name to be put there: a
// socket's whole path has a small limit.
RuntimeFolder chooseRuntimeFolder(qsizetype socketNameBytes);

// What stat says about a folder, as the rule below needs it.
struct FolderStatus {
    bool exists = false;
    bool isFolder = false;
    uint owner = 0;
    uint mode = 0; // the permission bits
};

// Why `folder`, as `status` describes it, must not hold the session's files of `account`; empty
// when it may.
QString whyUnfit(const QString& folder, const FolderStatus& status, uint account,
                 qsizetype socketNameBytes);
