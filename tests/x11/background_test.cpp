// Working in the background: the command line of the real program, and the tray icon under a
// real tray host on the test's X server.
#include "app/commandline.h"
#include "app/grabtray.h"
#include "app/startup.h"
#include "platform/classlib/ttimer.h"
#include "tests/support/formfixture.h"
#include "tests/support/testpictures.h"
#include "tests/support/x11/runningprogram.h"
#include "tests/support/x11/xclipowner.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>

namespace {

// Holds the exit code and both outputs of one run.
struct ProgramRun {
    int exitCode;
    QString out;
    QString err;
};

// The program with no display of any kind in its environment.
ProgramRun runWithoutDisplay(const QStringList& arguments) {
    // With no display variables left, the program cannot reach a GUI, so answers to these options
    // must come without one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(builtProgram(), arguments);
    // A run that does not finish within 10 s gives -1 and empty output, and that fails every
    // expectation that follows.
    if (!program.waitForFinished(10000))
        return {-1, {}, {}};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// Compares the text exactly, ampersand included, and returns the first match or null.
QAction* menuItem(const GrabTray& tray, const QString& text) {
    for (QAction* action : tray.icon()->contextMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

TEST(CommandLineOfTheProgram, AnswersWithoutADisplay) {
    const ProgramRun version = runWithoutDisplay({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Clipstash " CLIPSTASH_VERSION "\n");
    const ProgramRun help = runWithoutDisplay({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--minimized")) << qPrintable(help.out);
    const ProgramRun wrong = runWithoutDisplay({"--bogus"});
    // An unknown option ends with code 2 and writes only to standard error.
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.out.isEmpty());
    EXPECT_TRUE(wrong.err.contains("unknown option '--bogus'")) << qPrintable(wrong.err);
}

TEST(CommandLineOfTheProgram, StartGrabsWithoutAClickIntoTheNamedStore) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY"));
    QTemporaryDir config;
    QTemporaryDir work;
    // The store folder does not exist yet, so the grab appearing there shows that the program
    // creates it.
    const QString store = work.filePath("not yet made/shots");
    QFile settings(config.filePath("Velmor.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The config folder is handed to RunningProgram. With Jpeg=0 the grab is expected as a .bmp.
    settings.write("[CStash]\nDelay=100\nJpeg=0\n");
    settings.close();
    const QString picture = work.filePath("p.png");
    patternPicture(12, 9, 4).save(picture);

    // --start begins monitoring without a click, and --store names the folder grabs go into.
    RunningProgram program(builtProgram(), config.path(), {}, {"--start", "--store", store});
    ASSERT_TRUE(grabViaClipboard(picture)) << "nothing took the picture off the clipboard";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(store + "/grab_000.bmp"); }, 5000));
    // Pixel (3, 2) must match the pattern colour for seed 4, the seed of the saved picture.
    EXPECT_EQ(QImage(store + "/grab_000.bmp").pixel(3, 2), patternColour(3, 2, 4));
    ASSERT_TRUE(program.askToClose());
    ASSERT_TRUE(program.waitForCleanExit(10000));
    // After a clean exit, the store named on the command line has been written to the settings
    // file.
    EXPECT_EQ(readSettingsFileAt(settings.fileName()).value("Store"), store);
}

class TrayTest : public FormFixture {
protected:
    // The host is killed here so the next test starts without a tray; NoTrayHostMeansNoTrayIcon
    // asserts exactly that.
    void TearDown() override {
        if (m_host.state() != QProcess::NotRunning) {
            m_host.kill();
            m_host.waitForFinished();
        }
    }

    // Starts whichever tray host is installed and waits up to 10 s for Qt to report a system tray.
    bool startTrayHost() {
        // Debian testing has stalonetray instead of trayer.
        if (QStandardPaths::findExecutable("trayer").isEmpty())
            m_host.start("stalonetray", {});
        else
            m_host.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request"});
        return m_host.waitForStarted() &&
               QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000);
    }

    QProcess m_host;
};

TEST_F(TrayTest, NoTrayHostMeansNoTrayIcon) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "a tray host is already running";
    // Without a tray host, no GrabTray is made and the window stays shown.
    startMainWindow(*form, {});
    EXPECT_EQ(form->findChild<GrabTray*>(), nullptr);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(TrayTest, IconDocksAndItsMenuStartsAndStopsMonitoring) {
    ASSERT_TRUE(startTrayHost()) << "the tray host did not take the tray";
    StartOptions options;
    options.minimized = true;
    // minimized together with a tray is expected to hide the window and leave only the icon.
    startMainWindow(*form, options);
    const GrabTray* tray = form->findChild<GrabTray*>();
    ASSERT_NE(tray, nullptr);
    EXPECT_FALSE(form->isVisible()) << "minimized with a tray: hidden to the icon";
    // The icon counts as docked once the host has given it a geometry that is not empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tray->icon()->geometry().isEmpty(); }, 5000))
        << "the icon was never docked";
    EXPECT_TRUE(tray->icon()->toolTip().contains(storage.path()));

    // Starting from the menu enables Timer1, changes the tooltip, and disables the Start item so
    // it cannot be chosen twice.
    menuItem(*tray, "&Start Monitoring")->trigger();
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(tray->icon()->toolTip().contains("Clipstash: monitoring"));
    EXPECT_FALSE(menuItem(*tray, "&Start Monitoring")->isEnabled());
    menuItem(*tray, "S&top Monitoring")->trigger();
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_TRUE(tray->icon()->toolTip().contains("not monitoring"));

    // The Show item brings back the hidden window.
    menuItem(*tray, "Show Clipstash")->trigger();
    EXPECT_TRUE(form->isVisible());
}
