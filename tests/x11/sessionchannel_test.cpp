// The session socket meets a program of the account that is no Clipstash: more idle connections
// than the running program may have files open, and messages too long, cut short or holding no
// command line. The running program refuses or closes each, keeps its memory, and goes on
// answering later starts.
#include "platform/process/sessioninstance.h"
#include "tests/support/casename.h"
#include "tests/x11/programsession.h"
#include "tests/x11/sessionpeer.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

int openFiles(qint64 process) {
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(process));
    return static_cast<int>(
        descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

qint64 residentKiB(qint64 process) {
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Lets `process` open `headroom` more files than it has open now; returns its new limit.
rlim_t allowMoreOpenFiles(qint64 process, int headroom) {
    rlimit limit{};
    ::prlimit(static_cast<pid_t>(process), RLIMIT_NOFILE, nullptr, &limit);
    limit.rlim_cur = static_cast<rlim_t>(openFiles(process) + headroom);
    ::prlimit(static_cast<pid_t>(process), RLIMIT_NOFILE, &limit, nullptr);
    return limit.rlim_cur;
}

} // namespace

class SessionChannelTest : public ProgramSessionTest {
protected:
    void SetUp() override {
        ProgramSessionTest::SetUp();
        writeProgramSettings(config.path(), {"Store=" + store.path()});
        program = std::make_unique<RunningProgram>(builtProgram(), config.path());
        ASSERT_TRUE(program->waitUntilShown());
        // Once answered, the socket is there and the program has what it needs open.
        ASSERT_EQ(later({"--stop"}).exitCode, 0);
    }

    // A later start of each kind the running program must still take.
    void expectLaterStartsHandedOver() {
        const FinishedRun plain = later({});
        EXPECT_EQ(plain.exitCode, 0) << qPrintable(plain.errors);
        EXPECT_EQ(clipstashWindows(), 1);
        const FinishedRun stop = later({"--stop"});
        EXPECT_EQ(stop.exitCode, 0) << qPrintable(stop.errors);
    }

    QTemporaryDir store;
    std::unique_ptr<RunningProgram> program;
};

struct Flood {
    const char* name;
    int headroom; // files the program may open beyond those it has open
};

const Flood kFloods[] = {
    {"so many that accepting fails for want of files", 8},
    {"more than the program holds at once", 48},
};

class SessionFlood : public SessionChannelTest, public testing::WithParamInterface<Flood> {};

TEST_P(SessionFlood, LeavesLaterStartsHandedOver) {
    const rlim_t limit = allowMoreOpenFiles(program->processId(), GetParam().headroom);
    std::vector<std::unique_ptr<SessionPeer>> idle;
    int connected = 0;
    for (rlim_t i = 0; i < limit + 64; ++i) {
        idle.push_back(std::make_unique<SessionPeer>(sessionSocketPath()));
        connected += idle.back()->isConnected() ? 1 : 0;
    }
    ASSERT_GT(connected, GetParam().headroom) << "the flood left the program files to spare";
    // With every idle connection still open.
    expectLaterStartsHandedOver();
}

INSTANTIATE_TEST_SUITE_P(SessionChannel, SessionFlood, testing::ValuesIn(kFloods), caseName<Flood>);

struct Hostile {
    const char* name;
    QByteArray bytes;
    qint64 zeros; // sent after them
};

TEST_F(SessionChannelTest, HostileMessagesAreRefusedOrClosedAndKeepNoMemory) {
    const Hostile hostiles[] = {
        {"100 MB announced and sent", frameHeader(100 << 20), 100 << 20},
        // Read as a list of one string of 100 MB by a reader that trusts the counts it is sent.
        {"a 100 MB string sent after a short frame", frameHeader(1) + frameHeader(100 << 20),
         100 << 20},
        {"2^29 list elements announced", frameHeader(0x20000000), 0},
        {"a request of another protocol", "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n", 0},
        {"a frame holding no command line", frame("\xff\xfe--start"), 0},
        {"an empty frame", frame({}), 0},
        {"a frame cut short, then silence", frameHeader(100) + "/home", 0},
    };
    const qint64 idleKiB = residentKiB(program->processId());
    for (const Hostile& hostile : hostiles) {
        SCOPED_TRACE(hostile.name);
        SessionPeer peer(sessionSocketPath());
        ASSERT_TRUE(peer.isConnected());
        const bool stillOpen = peer.send(hostile.bytes, hostile.zeros, 10000);
        const SessionPeer::Reply reply = peer.receive(5000);
        EXPECT_TRUE(!stillOpen || reply.closed) << "the connection stayed open";
        if (reply.bytes.isEmpty())
            continue; // closed without a word
        FrameReader reader;
        reader.take(reply.bytes);
        const std::optional<InstanceAnswer> answer = decodeAnswer(reader.body());
        ASSERT_TRUE(answer.has_value()) << "no answer: " << reply.bytes.toHex().toStdString();
        EXPECT_NE(answer->exitStatus, 0) << qPrintable(answer->text);
    }
    EXPECT_LT(residentKiB(program->processId()) - idleKiB, 8 * 1024) << "it kept what it read";
    expectLaterStartsHandedOver();
}
