// The data-control connection against a real compositor (headless sway), with wl-copy as the
// program that copies.
#include "platform/clipboard/wayland/datacontrolconnection.h"
#include "tests/support/testpictures.h"
#include "tests/support/wayland/waylandsession.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The first field caps the bytes kept: 64 << 20 is 67,108,864 (64 MiB). The silent-source test
// lowers the second field from 3000 to 500 so that its hung transfer gives up.
const FetchLimits kLimits{64 << 20, 3000};

// Encodes patternPicture to PNG in memory. Tests pass different seeds so that each picture's bytes
// differ from the others.
QByteArray pngBytes(int width, int height, int seed) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    patternPicture(width, height, seed).save(&buffer, "PNG");
    return bytes;
}

} // namespace

class DataControlTest : public testing::Test {
protected:
    // Joining the private session sets WAYLAND_DISPLAY, so it must come before open() or the
    // connection would go to whatever display the environment names.
    void SetUp() override {
        ASSERT_TRUE(joinPrivateWaylandSession())
            << "the Wayland tests need the private sway that scripts/test.sh starts";
        QString why;
        connection = DataControlConnection::open(&why);
        ASSERT_NE(connection, nullptr) << qPrintable(why);
        connection->empty();
        // empty() drops any selection a previous test left behind. Waiting until nothing is
        // offered keeps a later waitForOffer from matching that leftover offer.
        ASSERT_TRUE(QTest::qWaitFor([this] { return connection->offeredTypes().isEmpty(); }));
    }

    // Runs the event loop until the connection has seen a selection offering `type`.
    bool waitForOffer(const QString& type) {
        // Gives up after 5000 ms.
        return QTest::qWaitFor([&] { return connection->offeredTypes().contains(type); }, 5000);
    }

    std::unique_ptr<DataControlConnection> connection;
};

// The standard protocol wherever the compositor has it (sway from 1.11 also keeps wlroots' own
// one; KDE Plasma from 6.5 offers only the standard one).
TEST_F(DataControlTest, BindsTheStandardProtocolWhereverItIsAnnounced) {
    // The registry's announced globals decide which protocol the connection must have bound.
    const bool standard = announcedGlobals().contains("ext_data_control_manager_v1");
    EXPECT_EQ(connection->protocol(),
              standard ? "ext_data_control_manager_v1" : "zwlr_data_control_manager_v1");
}

TEST_F(DataControlTest, ReceivesTheCopiedBytesExactlyAndEmptiesTheClipboard) {
    const QByteArray png = pngBytes(640, 480, 2); // more than one pipe's worth
    WlCopy copy(png, "image/png");
    ASSERT_TRUE(waitForOffer("image/png"));
    QSignalSpy received(connection.get(), &DataControlConnection::received);
    // receive() only starts the transfer; the bytes come later through the received signal.
    ASSERT_TRUE(connection->receive("image/png", kLimits));
    ASSERT_TRUE(received.wait(5000));
    // The signal's arguments are the selection it belongs to, the bytes, and a flag that is true
    // only when a limit cut the transfer.
    EXPECT_EQ(received.at(0).at(0).toULongLong(), connection->selection());
    EXPECT_EQ(received.at(0).at(1).toByteArray(), png);
    EXPECT_FALSE(received.at(0).at(2).toBool());

    // wl-copy runs with --foreground and ends once it loses the selection, so its exit shows that
    // empty() really took the clipboard.
    connection->empty();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !copy.isRunning(); }, 5000))
        << "wl-copy still serves the clipboard";
    EXPECT_TRUE(pasteTypes().isEmpty());
}

TEST_F(DataControlTest, TextIsOfferedAsTextOnly) {
    WlCopy copy("some words", "text/plain");
    ASSERT_TRUE(waitForOffer("text/plain"));
    EXPECT_FALSE(connection->offeredTypes().contains("image/png"));
    // A type the selection does not offer is refused at once, and no transfer starts.
    EXPECT_FALSE(connection->receive("image/png", kLimits));
}

TEST_F(DataControlTest, SizeLimitCutsTheTransferAndKeepsItsBeginning) {
    const QByteArray png = pngBytes(640, 480, 3);
    WlCopy copy(png, "image/png");
    ASSERT_TRUE(waitForOffer("image/png"));
    QSignalSpy received(connection.get(), &DataControlConnection::received);
    // With a 1000-byte cap the signal carries exactly the first 1000 bytes of the PNG, and the cut
    // flag is set.
    ASSERT_TRUE(connection->receive("image/png", {1000, 3000}));
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.at(0).at(1).toByteArray(), png.left(1000));
    EXPECT_TRUE(received.at(0).at(2).toBool());
}

TEST_F(DataControlTest, ASourceThatNeverSendsCostsOnlyItsTransfer) {
    QProcess source;
    // A helper built beside the test binary offers image/png and, given --never-send, never writes
    // any bytes.
    source.start(QCoreApplication::applicationDirPath() + "/wayland_copysource",
                 {"--never-send", "image/png"});
    ASSERT_TRUE(waitForOffer("image/png"));
    QSignalSpy failed(connection.get(), &DataControlConnection::receiveFailed);
    // The second limit is 500 here, so the silent transfer fails well inside the 5000 ms wait
    // below.
    ASSERT_TRUE(connection->receive("image/png", {64 << 20, 500}));
    // The window's loop goes on meanwhile: a timer's ticks keep coming.
    QElapsedTimer clock;
    clock.start();
    qint64 longestGap = 0;
    qint64 last = 0;
    QTimer ticks;
    // Each tick records the longest time since the previous tick. With a 1 ms interval, a gap near
    // 50 ms or more means the loop was blocked.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start(1);
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_TRUE(failed.at(0).at(1).toString().contains("stopped sending"));
    EXPECT_LT(longestGap, 50) << "the loop stood still while the source kept silent";

    // The next picture comes through as usual.
    const quint64 hungSelection = connection->selection();
    const QByteArray png = pngBytes(32, 32, 4);
    WlCopy copy(png, "image/png");
    ASSERT_TRUE(QTest::qWaitFor([&] { return connection->selection() != hungSelection; }));
    QSignalSpy received(connection.get(), &DataControlConnection::received);
    ASSERT_TRUE(connection->receive("image/png", kLimits));
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.at(0).at(1).toByteArray(), png);
    source.kill();
    source.waitForFinished();
}
