// The clipboard monitor's states and transitions, one row a sequence of what users, ticks and
// the grab worker do, against the in-process clipboard and real folders.
#include "capture/grabmonitor.h"
#include "platform/classlib/ttimer.h"
#include "platform/clipboard/pictureclipboard.h"
#include "platform/clipboard/qtclipboardbackend.h"
#include "tests/support/casename.h"
#include "tests/support/folderentries.h"
#include "tests/support/testpictures.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <vector>

namespace {

using Monitoring = GrabMonitor::Monitoring;
using Pipeline = GrabMonitor::Pipeline;

// Each value is one thing run() does to the monitor, the clipboard, the timer or the shown store;
// a row lists them in the order they happen.
enum class Step {
    Start,
    Stop,
    PauseBegins,
    PauseEnds,
    Copy,       // a new picture on the clipboard
    Tick,       // the poll timer fires
    Finish,     // the grab worker's result arrives and is finished
    Clear,      // Clear Grabs confirmed for the store shown (A)
    ShowStoreB, // the window now shows store B (a folder click, --store)
    BreakStore, // the window now shows a folder that is gone: grabs cannot be written
    BeginClose, // the window's close
    CloseFails, // its handler failed: the window stays open
    CloseEnds,  // its handler finished: closed for good
};

// One row: the steps to run, then the state the monitor and both folders must be in once they are
// done.
struct Case {
    std::string name;
    std::vector<Step> steps;
    Monitoring monitoring;
    Pipeline pipeline;
    bool ticking;
    QStringList storeA; // what the folders hold afterwards (B starts with keep_me.jpg and
    QStringList storeB; // grab_003.bmp)
    int counter;
    QStringList announced; // the monitor's signals, in order (all but monitoringChanged)
};

// The fixture holds two temporary stores, the store the window shows, the timer handed to the
// monitor, an optional pause and the log of signals announced.
class GrabMonitorStates : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // Store B is seeded with two files so that every row can check that nothing it does
        // reaches a store it never pointed at.
        ASSERT_TRUE(storeA.isValid() && storeB.isValid());
        for (const char* name : {"keep_me.jpg", "grab_003.bmp"})
            patternPicture(4, 4).save(storeB.filePath(name));
        // The settings lambda captures this and reads shown when called, not once here, so
        // ShowStoreB and BreakStore change what the monitor gets on its next call.
        shown = {storeA.path(), "grab_"};
        const auto settings = [this] { return GrabSettings{shown, 50, GrabFormat::Bmp, 90}; };
        // The monitor reads the real in-process clipboard, so a Copy step reaches it through
        // QGuiApplication's clipboard, and it gets the fixture's timer by pointer, so the test
        // fires that timer itself.
        monitor = std::make_unique<GrabMonitor>(
            std::make_unique<PictureClipboard>(std::make_unique<QtClipboardBackend>()), &timer,
            settings);
        // Each connection appends the signal's name, so the order of appends is the order in which
        // the monitor emitted them; monitoringChanged is left unconnected.
        QObject::connect(monitor.get(), &GrabMonitor::grabWritten,
                         [this] { announced << "grabWritten"; });
        QObject::connect(monitor.get(), &GrabMonitor::storeCleared,
                         [this] { announced << "storeCleared"; });
        QObject::connect(monitor.get(), &GrabMonitor::grabFailed,
                         [this] { announced << "grabFailed"; });
        QObject::connect(monitor.get(), &GrabMonitor::closeDue,
                         [this] { announced << "closeDue"; });
    }
    // Clearing the clipboard keeps a picture copied in one row from being seen by the next row's
    // monitor.
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // Each case returns straight away; the ASSERTs in Finish only leave this method, so the test
    // checks HasFatalFailure after every step.
    void run(Step step) {
        switch (step) {
        case Step::Start:
            return monitor->start();
        case Step::Stop:
            return monitor->stop();
        // A pause lasts as long as the Pause object: emplace begins it and reset destroys it to
        // end it.
        case Step::PauseBegins:
            pause.emplace(*monitor);
            return;
        case Step::PauseEnds:
            pause.reset();
            return;
        case Step::Copy:
            // The pre-incremented counter gives each copy a different third argument, so two Copy
            // steps in a row put two different pictures on the clipboard.
            QGuiApplication::clipboard()->setImage(patternPicture(16, 12, ++copies));
            return;
        case Step::Tick:
            // Emitting OnTimer by hand makes the poll happen exactly where the row places it,
            // whatever the timer's interval or state.
            emit timer.OnTimer();
            return;
        // Finish first insists a grab is in flight, then spins the event loop for up to 10 seconds
        // until the worker's result has been taken in.
        case Step::Finish:
            ASSERT_TRUE(monitor->grabInFlight()) << "no grab in flight to finish";
            ASSERT_TRUE(QTest::qWaitFor([this] { return !monitor->grabInFlight(); }, 10000));
            return;
        case Step::Clear:
            // The store is passed as shown at this moment, so a later ShowStoreB must not redirect
            // the clearing; the clearing row expects store A emptied and B untouched.
            return monitor->clear(shown);
        case Step::ShowStoreB:
            // Only the folder changes; the "grab_" prefix stays.
            shown.folderText = storeB.path();
            return;
        case Step::BreakStore:
            // The folder "gone" is never created inside store A, so a grab handed over now cannot
            // be written, and A must still list no entries afterwards.
            shown.folderText = storeA.filePath("gone");
            return;
        case Step::BeginClose:
            monitor->beginClosing();
            return;
        // Both close outcomes go to endClosing, with true only when the close ended for good.
        case Step::CloseFails:
        case Step::CloseEnds:
            return monitor->endClosing(step == Step::CloseEnds);
        }
    }

    QTemporaryDir storeA;
    QTemporaryDir storeB;
    GrabStore shown;
    TTimer timer;
    std::unique_ptr<GrabMonitor> monitor;
    // Declared after monitor, the pause is destroyed before the monitor it was emplaced on.
    std::optional<GrabMonitor::Pause> pause;
    int copies = 0;
    QStringList announced;
};

// Runs the row's steps in order, stops at the first fatal failure, then compares every part of the
// end state, so one row can fail on several fields at once.
TEST_P(GrabMonitorStates, EndsAsExpected) {
    const Case& c = GetParam();
    for (const Step step : c.steps) {
        run(step);
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(monitor->monitoring(), c.monitoring);
    EXPECT_EQ(monitor->pipeline(), c.pipeline);
    // Whether polling is armed can differ from monitoring: a pause leaves Monitoring On with the
    // timer off, and a close ended for good stops it too.
    EXPECT_EQ(timer.Enabled(), c.ticking);
    EXPECT_EQ(folderEntries(storeA.path()), c.storeA);
    EXPECT_EQ(folderEntries(storeB.path()), c.storeB);
    // The counter counts grabs written: a clearing brings it back to 0, and a grab that cannot be
    // written leaves it at 0.
    EXPECT_EQ(monitor->grabCounter(), c.counter);
    EXPECT_EQ(announced, c.announced);
}

using S = Step;
// The two files SetUp put into store B, as folderEntries is expected to list them.
const QStringList untouchedB{"grab_003.bmp", "keep_me.jpg"};
// The first grab of a run: counter 0, the "grab_" prefix and the Bmp format give grab_000.bmp.
const QStringList oneGrab{"grab_000.bmp"};

// A trace of the clearing row: Start, Copy and Tick hand one grab over, and Clear arrives while
// that grab is in flight. ShowStoreB moves the window to B, then Finish writes grab_000.bmp to A
// and clears A. That leaves A empty, B untouched, counter 0, and grabWritten announced before
// storeCleared.
INSTANTIATE_TEST_SUITE_P(
    Rows, GrabMonitorStates,
    testing::Values(
        Case{"StartTicks", {S::Start}, Monitoring::On, Pipeline::Idle, true, {}, untouchedB, 0, {}},
        Case{"StopEndsTicking",
             {S::Start, S::Stop},
             Monitoring::Off,
             Pipeline::Idle,
             false,
             {},
             untouchedB,
             0,
             {}},
        Case{"AFinishedGrabIsOnDiskAndCounted",
             {S::Start, S::Copy, S::Tick, S::Finish},
             Monitoring::On,
             Pipeline::Idle,
             true,
             oneGrab,
             untouchedB,
             1,
             {"grabWritten"}},
        Case{"StopFinishesTheGrabInFlight",
             {S::Start, S::Copy, S::Tick, S::Stop, S::Finish},
             Monitoring::Off,
             Pipeline::Idle,
             false,
             oneGrab,
             untouchedB,
             1,
             {"grabWritten"}},
        Case{"APauseHandsNothingOver",
             {S::Start, S::PauseBegins, S::Copy, S::Tick},
             Monitoring::On,
             Pipeline::Idle,
             false,
             {},
             untouchedB,
             0,
             {}},
        Case{"StartDuringAPauseStandsWhenItEnds",
             {S::PauseBegins, S::Start, S::PauseEnds, S::Copy, S::Tick, S::Finish},
             Monitoring::On,
             Pipeline::Idle,
             true,
             oneGrab,
             untouchedB,
             1,
             {"grabWritten"}},
        Case{"StopDuringAPauseStandsWhenItEnds",
             {S::Start, S::PauseBegins, S::Stop, S::PauseEnds},
             Monitoring::Off,
             Pipeline::Idle,
             false,
             {},
             untouchedB,
             0,
             {}},
        Case{"AGrabInFlightGoesWhereItWasHandedOver",
             {S::Start, S::Copy, S::Tick, S::ShowStoreB, S::Finish},
             Monitoring::On,
             Pipeline::Idle,
             true,
             oneGrab,
             untouchedB,
             1,
             {"grabWritten"}},
        Case{"AClearingWaitsAndClearsTheStoreItWasConfirmedFor",
             {S::Start, S::Copy, S::Tick, S::Clear, S::ShowStoreB, S::Finish},
             Monitoring::On,
             Pipeline::Idle,
             true,
             {},
             untouchedB,
             0,
             {"grabWritten", "storeCleared"}},
        Case{"ACloseWaitsForTheGrabInFlight",
             {S::Start, S::Copy, S::Tick, S::BeginClose, S::Finish},
             Monitoring::On,
             Pipeline::Idle,
             true,
             oneGrab,
             untouchedB,
             1,
             {"grabWritten", "closeDue"}},
        Case{"AClearingConfirmedWhileACloseWaitsStillTakesPlace",
             {S::Start, S::Copy, S::Tick, S::BeginClose, S::Clear, S::Finish},
             Monitoring::On,
             Pipeline::Idle,
             true,
             {},
             untouchedB,
             0,
             {"grabWritten", "storeCleared", "closeDue"}},
        Case{"NothingIsHandedOverWhileClosing",
             {S::Start, S::BeginClose, S::Copy, S::Tick},
             Monitoring::On,
             Pipeline::Closing,
             true,
             {},
             untouchedB,
             0,
             {}},
        Case{"AFailedCloseLetsGrabsGoOn",
             {S::Start, S::BeginClose, S::Copy, S::Tick, S::CloseFails, S::Tick, S::Finish},
             Monitoring::On,
             Pipeline::Idle,
             true,
             oneGrab,
             untouchedB,
             1,
             {"grabWritten"}},
        Case{"ClosedForGood",
             {S::Start, S::BeginClose, S::CloseEnds, S::Copy, S::Tick},
             Monitoring::On,
             Pipeline::Closed,
             false,
             {},
             untouchedB,
             0,
             {}},
        Case{"AGrabThatCannotBeWrittenStopsMonitoringAndKeepsItsNumber",
             {S::Start, S::BreakStore, S::Copy, S::Tick, S::Finish},
             Monitoring::Off,
             Pipeline::Idle,
             false,
             {},
             untouchedB,
             0,
             {"grabFailed"}},
        Case{"AFailureWhileACloseWaitsIsReportedBeforeTheClose",
             {S::Start, S::BreakStore, S::Copy, S::Tick, S::BeginClose, S::Finish},
             Monitoring::Off,
             Pipeline::Idle,
             false,
             {},
             untouchedB,
             0,
             {"grabFailed", "closeDue"}}),
    caseName<Case>);

} // namespace
