// The runtime folder with the real program. Run as a second account whose runtime folder
// another account tried to take first (it made /tmp/runtime-<account> open to all before the
// program ever ran, and may even be the one $XDG_RUNTIME_DIR names), the program starts all the
// same, hands a later start over, and puts nothing in the neighbour's folders. Where no private
// folder can be had at all, a start says where and why at once.
#include "tests/support/casename.h"
#include "tests/support/x11/runningprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The ordinary account the test scripts run programs as, made where missing; empty if none.
QString testAccount() {
    QProcess script;
    script.start("bash", {"-c", "source \"$0\" && test_account",
                          CLIPSTASH_SOURCE_DIR "/scripts/testaccount.sh"});
    if (!script.waitForFinished(30000) || script.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(script.readAllStandardOutput()).trimmed();
}

bool makeOpenToAll(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    return (::mkdir(path.constData(), 0777) == 0 || errno == EEXIST) &&
           ::chmod(path.constData(), 0777) == 0;
}

bool giveTo(const QString& path, const passwd& account) {
    return ::chown(QFile::encodeName(path).constData(), account.pw_uid, account.pw_gid) == 0;
}

struct Neighbour {
    const char* name;
    bool namedAsRuntimeFolder; // $XDG_RUNTIME_DIR names a folder of the neighbour's, open to all
};

const Neighbour kNeighbours[] = {
    {"no runtime folder named", false},
    {"the named runtime folder is the neighbours", true},
};

} // namespace

class OtherAccountTest : public testing::TestWithParam<Neighbour> {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can run the program as a second account";
        account = testAccount();
        ASSERT_FALSE(account.isEmpty()) << "no test account";
        const passwd* entry = ::getpwnam(qPrintable(account));
        ASSERT_NE(entry, nullptr);
        // The account has no home of its own: it gets one for the test, with its settings.
        const QString configFolder = home.filePath("config");
        ASSERT_TRUE(QDir().mkdir(configFolder));
        const QString settings =
            writeProgramSettings(configFolder, {"Store=" + home.filePath("grabs")});
        for (const QString& path : {home.path(), configFolder, settings})
            ASSERT_TRUE(giveTo(path, *entry)) << qPrintable(path);
        // What Qt would take as the account's runtime folder, made first by root.
        neighboursFolder = "/tmp/runtime-" + account;
        QDir(neighboursFolder).removeRecursively();
        ASSERT_TRUE(makeOpenToAll(neighboursFolder));
        ASSERT_TRUE(makeOpenToAll(namedFolder.path()));
    }
    void TearDown() override {
        if (!neighboursFolder.isEmpty())
            QDir(neighboursFolder).removeRecursively();
    }

    // The program with `arguments`, run as the account in an environment of its own: setpriv
    // keeps the process, so the fixture finds its window and can end it.
    QStringList asAccount(const QStringList& arguments) const {
        QStringList command{"--reuid=" + account,
                            "--regid=" + account,
                            "--clear-groups",
                            "env",
                            "-i",
                            "PATH=/usr/bin:/bin",
                            "LANG=C.UTF-8",
                            "QT_QPA_PLATFORM=xcb",
                            "DISPLAY=" + qEnvironmentVariable("DISPLAY"),
                            "HOME=" + home.path(),
                            "XDG_CONFIG_HOME=" + home.filePath("config")};
        if (GetParam().namedAsRuntimeFolder)
            command << "XDG_RUNTIME_DIR=" + namedFolder.path();
        return command << builtProgram() << arguments;
    }
    FinishedRun laterAsAccount(const QStringList& arguments) const {
        return runToItsEnd("setpriv", asAccount(arguments),
                           QProcessEnvironment::systemEnvironment());
    }

    QString account;
    QTemporaryDir home;
    QTemporaryDir namedFolder;
    QString neighboursFolder;
};

TEST_P(OtherAccountTest, TheProgramStartsHandsOverAndLeavesTheNeighboursFoldersEmpty) {
    RunningProgram first("setpriv", home.filePath("config"), {}, asAccount({}));
    ASSERT_TRUE(first.waitUntilShown()) << qPrintable(first.errorOutput());
    const FinishedRun second = laterAsAccount({});
    EXPECT_EQ(second.exitCode, 0) << qPrintable(second.errors);
    EXPECT_EQ(clipstashWindows(), 1);
    EXPECT_EQ(laterAsAccount({"--quit"}).exitCode, 0);
    EXPECT_TRUE(first.waitForCleanExit(10000));
    EXPECT_TRUE(QDir(neighboursFolder).isEmpty());
    EXPECT_TRUE(QDir(namedFolder.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(RuntimeFolder, OtherAccountTest, testing::ValuesIn(kNeighbours),
                         caseName<Neighbour>);

TEST(RuntimeFolder, WithNoPrivateFolderAStartSaysWhereAndWhy) {
    const QString perUser = QStringLiteral("/run/user/%1").arg(::geteuid());
    if (QFileInfo::exists(perUser))
        GTEST_SKIP() << qPrintable(perUser) << " exists and would be taken";
    QTemporaryDir open;
    ASSERT_TRUE(makeOpenToAll(open.path()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", open.path());
    environment.remove("XDG_CACHE_HOME");
    environment.remove("HOME");
    const FinishedRun run = runToItsEnd(builtProgram(), {"--stop"}, environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.startsWith(
        "clipstash: no private folder for this session's lock and socket: " + open.path() +
        " is open to other accounts (mode 0777); " + perUser + " does not exist; $HOME is not set"))
        << qPrintable(run.errors);
    EXPECT_TRUE(QDir(open.path()).isEmpty());
}
