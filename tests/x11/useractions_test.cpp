// What the user does while grabs go on, in the real program on the test's X display with xclip
// as the copying program: each action works on what the user saw when acting. A grab is known
// to be in flight from the program's capture log, never from timing.
#include "app/Unit1.h"
#include "platform/classlib/filelistbox.h"
#include "tests/support/folderentries.h"
#include "tests/support/settingsfile.h"
#include "tests/support/x11/xclipowner.h"
#include "tests/x11/programsession.h"

#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// Where a control of the main window sits, read off a twin of the window in this process: the
// same code, fonts and style lay both out alike.
class WindowLayout {
public:
    WindowLayout() {
        m_twin.setAttribute(Qt::WA_DontShowOnScreen);
        m_twin.show();
    }
    QPoint centreOf(const QWidget* control) const {
        return control->mapTo(&m_twin, control->rect().center());
    }
    QPoint tab(int index) const {
        const QTabBar* bar = m_twin.PageControl1->tabBar();
        return bar->mapTo(&m_twin, bar->tabRect(index).center());
    }
    // The middle of the grab list's first row.
    QPoint firstGrab() const {
        const QWidget* rows = m_twin.FileBox->viewport();
        return rows->mapTo(&m_twin, QPoint(rows->width() / 2, 6));
    }
    const TForm1& twin() const { return m_twin; }

private:
    TForm1 m_twin;
};

bool click(RunningProgram& program, QPoint at) {
    return program.clickInWindow(at.x(), at.y());
}

// The capture log on, so the test sees when a grab is handed over and what waits for it.
QProcessEnvironment captureLogOn() {
    QProcessEnvironment environment;
    environment.insert("QT_LOGGING_RULES", "clipstash.capture.info=true");
    return environment;
}

QString handedOver(const QString& grabFile) {
    return "handed over to the grab worker as " + grabFile;
}

} // namespace

class UserActionsTest : public ProgramSessionTest {
protected:
    // Small grabs `grab_000` up to `count` - 1 in `folder`, each with its own pixels.
    static void fillWithGrabs(const QString& folder, int count) {
        for (int number = 0; number < count; ++number)
            patternPicture(16, 12, number)
                .save(QStringLiteral("%1/grab_%2.bmp").arg(folder).arg(number, 3, 10, QChar('0')));
    }

    WindowLayout layout;
};

// Clear Grabs asked in A, a grab handed over into A, the store moved to B by a later start, then
// Yes: A is cleared with the grab, B keeps everything, and numbering starts again at 000.
TEST_F(UserActionsTest, ClearGrabsClearsTheStoreItAskedAbout) {
    QTemporaryDir storeA;
    QTemporaryDir storeB;
    fillWithGrabs(storeA.path(), 5);
    fillWithGrabs(storeB.path(), 8);
    patternPicture(8, 8).save(storeB.filePath("keep_me.jpg"));
    const QStringList inB = folderEntries(storeB.path());
    const QString settings = writeProgramSettings(
        config.path(), {"Delay=100", "Jpeg=0", "Count=1", "LastCount=5", "Store=" + storeA.path()});
    RunningProgram program(builtProgram(), config.path(), captureLogOn(), {"--start"});
    ASSERT_TRUE(program.waitUntilShown());

    ASSERT_TRUE(click(program, layout.centreOf(layout.twin().clear)));
    const QString question = program.waitForWindow("^CStash");
    ASSERT_FALSE(question.isEmpty()) << "Clear Grabs asked nothing";
    XclipOwner large(savedLargePicture(pictures.path()), "image/png");
    ASSERT_TRUE(large.waitUntilOwner());
    ASSERT_TRUE(program.waitForErrorOutput(handedOver(storeA.filePath("grab_005.bmp")), 20000))
        << "the picture was not handed over while the question was open";
    const FinishedRun moved = later({"--store", storeB.path()});
    ASSERT_EQ(moved.exitCode, 0) << qPrintable(moved.errors);
    ASSERT_TRUE(program.typeInto(question, {}, {"Return"})); // Yes, the default

    ASSERT_TRUE(large.waitUntilGone(30000)) << "the picture was never grabbed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return folderEntries(storeA.path()).isEmpty(); }, 10000))
        << "A still holds " << qPrintable(folderEntries(storeA.path()).join(' '));
    EXPECT_EQ(folderEntries(storeB.path()), inB);
    ASSERT_TRUE(program.askToClose());
    ASSERT_TRUE(program.waitForCleanExit(10000));
    const auto stored = readSettingsFileAt(settings);
    EXPECT_EQ(stored.value("LastCount"), "0");
    EXPECT_EQ(stored.value("Store"), storeB.path());
}

// grab_000 selected, Save clicked, a grab finished while the dialog is open: the file saved is
// grab_000, and the list still selects it.
TEST_F(UserActionsTest, SaveConvertsTheGrabSelectedWhenItWasClicked) {
    QTemporaryDir store;
    fillWithGrabs(store.path(), 1);
    writeProgramSettings(config.path(), {"Delay=100", "Jpeg=0", "Count=1", "LastCount=1",
                                         "SaveType=1", "Store=" + store.path()});
    RunningProgram program(builtProgram(), config.path(), {}, {"--start"});
    ASSERT_TRUE(program.waitUntilShown());
    ASSERT_TRUE(click(program, layout.firstGrab()));
    ASSERT_TRUE(click(program, layout.centreOf(layout.twin().save)));
    const QString dialog = program.waitForWindow("^Save");
    ASSERT_FALSE(dialog.isEmpty()) << "Save opened no dialog";

    XclipOwner next(picture(7), "image/png");
    ASSERT_TRUE(next.waitUntilOwner());
    ASSERT_TRUE(next.waitUntilGone(10000)) << "no grab finished while the dialog was open";
    ASSERT_TRUE(QFile::exists(store.filePath("grab_001.bmp")));
    const QString target = pictures.filePath("saved.bmp");
    ASSERT_TRUE(program.typeInto(dialog, target, {"Return"}));

    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(target); }, 10000))
        << "nothing was saved";
    const QImage saved(target);
    ASSERT_EQ(saved.size(), QSize(16, 12));
    EXPECT_EQ(saved.pixel(5, 3), patternColour(5, 3, 0)) << "not grab_000's picture";
    EXPECT_TRUE(program.waitForWindow("^Clipstash$", 1000).isEmpty()) << "an error was shown";
}

// About open, monitoring started or toggled by a later start, About closed: monitoring is on,
// as the buttons say, and the next picture is grabbed.
TEST_F(UserActionsTest, ALaterStartsCommandWhileAboutIsOpenStands) {
    for (const char* command : {"--start", "--toggle"}) {
        SCOPED_TRACE(command);
        QTemporaryDir store;
        writeProgramSettings(config.path(), {"Delay=100", "Jpeg=0", "Store=" + store.path()});
        RunningProgram program(builtProgram(), config.path());
        ASSERT_TRUE(program.waitUntilShown());
        ASSERT_TRUE(click(program, layout.tab(2)));
        QTest::qWait(200);
        ASSERT_TRUE(click(program, layout.centreOf(layout.twin().about)));
        const QString about = program.waitForWindow("^About");
        ASSERT_FALSE(about.isEmpty()) << "About did not open";

        const FinishedRun steered = later({command});
        ASSERT_EQ(steered.exitCode, 0) << qPrintable(steered.errors);
        ASSERT_TRUE(program.typeInto(about, {}, {"Escape"}));
        EXPECT_TRUE(grabViaClipboard(picture(3))) << "the picture was not grabbed after About";
        EXPECT_EQ(folderEntries(store.path()), QStringList{"grab_000.bmp"});
        ASSERT_TRUE(program.askToClose());
        ASSERT_TRUE(program.waitForCleanExit(10000));
    }
}

// A close that waits for a grab which then fails: the failure is shown before the window closes
// (a box for a person, standard error for a signal), and the picture stays on the clipboard.
TEST_F(UserActionsTest, AGrabThatFailsWhileACloseWaitsIsReportedFirst) {
    for (const bool byPerson : {true, false}) {
        SCOPED_TRACE(byPerson ? "closed by a person" : "closed by SIGTERM");
        QTemporaryDir store;
        writeProgramSettings(config.path(), {"Delay=100", "Jpeg=0", "Store=" + store.path()});
        // A disk that fills up: no file of the program may grow past 8 MB.
        RunningProgram program(
            "/bin/sh", config.path(), captureLogOn(),
            {"-c", "ulimit -f 16384 && trap '' XFSZ && exec \"$0\" --start", builtProgram()});
        ASSERT_TRUE(program.waitUntilShown());
        XclipOwner large(savedLargePicture(pictures.path()), "image/png");
        ASSERT_TRUE(large.waitUntilOwner());
        const QString grab = store.filePath("grab_000.bmp");
        ASSERT_TRUE(program.waitForErrorOutput(handedOver(grab), 20000));
        if (byPerson) {
            ASSERT_TRUE(program.askToClose());
        } else {
            program.terminate();
        }
        ASSERT_TRUE(program.waitForErrorOutput("the close waits for the grab in flight", 5000))
            << "the grab was over before the close: nothing was in flight";
        if (byPerson) {
            const QString box = program.waitForWindow("^Clipstash$");
            ASSERT_FALSE(box.isEmpty()) << "the failed grab was never shown";
            EXPECT_FALSE(program.waitForCleanExit(1000)) << "closed under the box";
            ASSERT_TRUE(program.typeInto(box, {}, {"Return"}));
        }
        ASSERT_TRUE(program.waitForCleanExit(20000));
        if (!byPerson) {
            EXPECT_TRUE(program.errorOutput().contains("Cannot create file " + grab + ": "))
                << qPrintable(program.errorOutput());
        }
        EXPECT_TRUE(large.isRunning()) << "the picture left the clipboard without a grab";
        EXPECT_TRUE(folderEntries(store.path()).isEmpty());
    }
}
