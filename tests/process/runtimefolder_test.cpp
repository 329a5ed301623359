// Which folder may hold the session's lock and socket: one of this account's own that no other
// account may enter, with room for the socket's name; and, where the session names none that
// fits, one of the account's own made for it, never one another account could make first.
#include "platform/process/runtimefolder.h"
#include "tests/support/casename.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint kAccount = 1000;
constexpr qsizetype kSocketName = 33; // clipstash-<16 hex digits>.socket

// The socket's path, a '/', its name and the closing NUL fill the 108 bytes of its address.
const QString kLongestFit = QStringLiteral("/") + QString(72, QChar(u'd'));

struct FolderCase {
    const char* name;
    QString folder;
    FolderStatus status;
    QString why; // empty: fit
};

const FolderCase kFolderCases[] = {
    {"own and private", "/run/user/1000", {true, true, kAccount, 0700}, ""},
    {"others may pass through",
     "/f",
     {true, true, kAccount, 0701},
     "is open to other accounts (mode 0701)"},
    {"the group may read",
     "/f",
     {true, true, kAccount, 0740},
     "is open to other accounts (mode 0740)"},
    {"own but open to all",
     "/f",
     {true, true, kAccount, 0777},
     "is open to other accounts (mode 0777)"},
    {"the shared temporary folder", "/tmp", {true, true, 0, 01777}, "belongs to another account"},
    {"another account's private folder",
     "/f",
     {true, true, 1001, 0700},
     "belongs to another account"},
    {"a file", "/f", {true, false, kAccount, 0600}, "is not a folder"},
    {"missing", "/f", {}, "does not exist"},
    {"the longest path a socket allows", kLongestFit, {true, true, kAccount, 0700}, ""},
    {"one byte longer",
     kLongestFit + QChar(u'd'),
     {true, true, kAccount, 0700},
     "is too long a path for a socket"},
};

class FolderRule : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderRule, TakesOnlyAPrivateFolderOfTheAccountsOwn) {
    const FolderCase& c = GetParam();
    EXPECT_EQ(whyUnfit(c.folder, c.status, kAccount, kSocketName), c.why);
}

INSTANTIATE_TEST_SUITE_P(RuntimeFolder, FolderRule, testing::ValuesIn(kFolderCases),
                         caseName<FolderCase>);

// The variables the choice reads, set by each test and put back after it.
class RuntimeFolderChoice : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && session.isValid());
        for (const char* name : kVariables)
            m_saved.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                           : std::nullopt);
        qunsetenv("XDG_CACHE_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(session.path()));
    }
    void TearDown() override {
        for (int i = 0; i < m_saved.size(); ++i) {
            if (m_saved[i])
                qputenv(kVariables[i], *m_saved[i]);
            else
                qunsetenv(kVariables[i]);
        }
    }

    // Whether /run/user/<uid> would do on this machine: then it comes before the home's.
    static bool perUserFolderFits() {
        const QString folder = QStringLiteral("/run/user/%1").arg(::geteuid());
        struct stat facts = {};
        return ::stat(QFile::encodeName(folder).constData(), &facts) == 0 &&
               facts.st_uid == ::geteuid() && (facts.st_mode & 077) == 0;
    }

    static constexpr const char* kVariables[] = {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"};
    QTemporaryDir home;
    QTemporaryDir session;

private:
    QList<std::optional<QByteArray>> m_saved;
};

TEST_F(RuntimeFolderChoice, ThePrivateFolderTheSessionNamesIsUsed) {
    EXPECT_EQ(chooseRuntimeFolder(kSocketName).path, session.path());
}

TEST_F(RuntimeFolderChoice, AnOpenSessionFolderGivesWayToAPrivateOneOfTheAccountsOwn) {
    for (const mode_t mode : {0777, 0755, 0701}) {
        SCOPED_TRACE(testing::Message() << "mode 0" << std::oct << mode);
        ::chmod(QFile::encodeName(session.path()).constData(), mode);
        const RuntimeFolder chosen = chooseRuntimeFolder(kSocketName);
        const QString inHome = home.path() + "/.cache/clipstash/" + QSysInfo::machineHostName();
        if (perUserFolderFits())
            EXPECT_EQ(chosen.path, QStringLiteral("/run/user/%1").arg(::geteuid()));
        else
            EXPECT_EQ(chosen.path, inHome);
        struct stat facts = {};
        ASSERT_EQ(::stat(QFile::encodeName(chosen.path).constData(), &facts), 0);
        EXPECT_EQ(facts.st_uid, ::geteuid());
        EXPECT_EQ(facts.st_mode & 077, 0u) << "open to others";
    }
}

TEST_F(RuntimeFolderChoice, WithNoFolderThatFitsEachOneRuledOutIsNamed) {
    if (perUserFolderFits())
        GTEST_SKIP() << "/run/user/" << ::geteuid() << " fits on this machine";
    ::chmod(QFile::encodeName(session.path()).constData(), 0777);
    qunsetenv("HOME");
    const RuntimeFolder chosen = chooseRuntimeFolder(kSocketName);
    EXPECT_TRUE(chosen.path.isEmpty());
    EXPECT_TRUE(chosen.problem.contains(session.path() + " is open to other accounts (mode 0777)"))
        << chosen.problem.toStdString();
    EXPECT_TRUE(chosen.problem.contains("$HOME is not set")) << chosen.problem.toStdString();
}

} // namespace
