// One Clipstash per session, real processes on the test's display: a later start hands its
// command line to the running one, and --stop, --toggle and --quit steer it.
#include "tests/support/x11/xclipowner.h"
#include "tests/x11/programsession.h"

#include <QDir>

class LaterStartTest : public ProgramSessionTest {
protected:
    void SetUp() override {
        ProgramSessionTest::SetUp();
        writeProgramSettings(config.path(), {"Delay=100", "Jpeg=0", "Store=" + store.path()});
    }

    // Whether a copied picture stays on the clipboard: nothing monitors it.
    bool pictureStays(int seed) {
        XclipOwner owner(picture(seed), "image/png");
        return owner.waitUntilOwner() && !owner.waitUntilGone(1500);
    }

    QTemporaryDir store;
};

TEST_F(LaterStartTest, ASecondStartHandsOverItsOptionsAndEveryPictureIsGrabbedOnce) {
    RunningProgram first(builtProgram(), config.path());
    ASSERT_TRUE(first.waitUntilShown());
    const FinishedRun second = later({"--start"});
    EXPECT_EQ(second.exitCode, 0) << qPrintable(second.errors);
    for (int seed = 0; seed < 5; ++seed)
        ASSERT_TRUE(grabViaClipboard(picture(seed))) << "picture " << seed << " was not taken";
    EXPECT_EQ(clipstashWindows(), 1);
    EXPECT_EQ(QDir(store.path()).entryList(QDir::Files),
              QStringList({"grab_000.bmp", "grab_001.bmp", "grab_002.bmp", "grab_003.bmp",
                           "grab_004.bmp"}));
}

TEST_F(LaterStartTest, StopToggleAndQuitSteerTheRunningOne) {
    RunningProgram first(builtProgram(), config.path(), {}, {"--start"});
    ASSERT_TRUE(first.waitUntilShown());
    ASSERT_TRUE(grabViaClipboard(picture(1)));

    EXPECT_EQ(later({"--stop"}).exitCode, 0);
    EXPECT_TRUE(pictureStays(2)) << "--stop left monitoring on";
    EXPECT_EQ(later({"--toggle"}).exitCode, 0);
    EXPECT_TRUE(grabViaClipboard(picture(3))) << "--toggle did not start monitoring";
    EXPECT_EQ(later({"--toggle"}).exitCode, 0);
    EXPECT_TRUE(pictureStays(4)) << "--toggle did not stop monitoring";

    EXPECT_EQ(later({"--quit"}).exitCode, 0);
    EXPECT_TRUE(first.waitForCleanExit(10000)) << "--quit did not close the running one";
    EXPECT_EQ(QDir(store.path()).entryList(QDir::Files),
              QStringList({"grab_000.bmp", "grab_001.bmp"}));
}

TEST_F(LaterStartTest, AKilledRunLeavesNothingThatStopsTheNextStart) {
    {
        RunningProgram killed(builtProgram(), config.path());
        ASSERT_TRUE(killed.waitUntilShown());
        killed.kill();
    }
    RunningProgram next(builtProgram(), config.path(), {}, {"--start"});
    ASSERT_TRUE(next.waitUntilShown()) << "the next start opened no window";
    EXPECT_TRUE(grabViaClipboard(picture(5)));
}

TEST_F(LaterStartTest, SteeringWithNoneRunningFailsWithAMessage) {
    for (const char* command : {"--stop", "--toggle", "--quit"}) {
        const FinishedRun run = later({command});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.errors, "clipstash: no Clipstash is running in this session\n") << command;
    }
    EXPECT_EQ(clipstashWindows(), 0);
}
