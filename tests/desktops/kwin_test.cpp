// KDE Plasma's compositor, KWin, headless: Clipstash watches its clipboard through the standard
// data-control protocol, with its window on Wayland or on KWin's Xwayland; and KDE's clipboard
// manager Klipper, which never lets the clipboard stay empty, is answered once, not fought.
#include "platform/clipboard/wayland/datacontrolconnection.h"
#include "tests/desktops/desktop.h"
#include "tests/support/printers.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {
constexpr int kStartMs = 60000; // a compositor or Clipstash starting on a loaded machine

// What Clipstash bound, from its WAYLAND_DEBUG log: "ext_data_control_manager_v1" or the wlr one.
QString boundDataControl(const QString& log) {
    const QRegularExpressionMatch bound =
        QRegularExpression(R"re(bind\(\d+, "(\w*data_control_manager_v1)")re").match(log);
    return bound.captured(1);
}

// What it should bind: the standard protocol where the compositor announces it (KWin from
// Plasma 6.4), else wlroots' one (Plasma 5.27 and 6.3).
QString expectedDataControl(const QString& log) {
    return log.contains(QRegularExpression(R"re(global\(\d+, "ext_data_control_manager_v1")re"))
               ? QStringLiteral("ext_data_control_manager_v1")
               : QStringLiteral("zwlr_data_control_manager_v1");
}

QStringList xSockets() {
    return QDir("/tmp/.X11-unix").entryList({"X*"}, QDir::System);
}
} // namespace

class KWinTest : public testing::Test {
protected:
    void SetUp() override {
        if (installed("kwin_wayland").isEmpty())
            GTEST_SKIP() << "KWin is not installed (scripts/deps.sh desktops installs it)";
    }

    void TearDown() override { qunsetenv("WAYLAND_DISPLAY"); }

    // KWin on a virtual screen; with Xwayland, DISPLAY is set to its display.
    void startKWin(bool xwayland) {
        const QStringList before = xSockets();
        QStringList arguments{"--virtual", "--no-lockscreen", "--width",     "1280", "--height",
                              "800",       "--socket",        "wayland-kwin"};
        if (xwayland)
            arguments << "--xwayland";
        desktop.start(desktop.runnable("kwin_wayland"), arguments, "kwin");
        const QString socket = desktop.runtimeFolder() + "/wayland-kwin";
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, kStartMs))
            << "KWin did not start: " << qPrintable(desktop.log("kwin"));
        desktop.environment().insert("WAYLAND_DISPLAY", "wayland-kwin");
        qputenv("WAYLAND_DISPLAY", "wayland-kwin");
        if (xwayland) {
            // KWin listens for X11 programs at once and starts Xwayland for the first.
            QString display;
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (const QString& name : xSockets())
                        if (!before.contains(name))
                            display = ":" + name.mid(1);
                    return !display.isEmpty();
                },
                kStartMs))
                << "KWin opened no X11 display";
            desktop.environment().insert("DISPLAY", display);
        }
        watcher = DataControlConnection::open();
        ASSERT_NE(watcher, nullptr);
    }

    bool waitForGrabs(int count) {
        return QTest::qWaitFor([&] { return desktop.grabs().size() >= count; }, kStartMs);
    }

    // A copy through data-control of `file` as the first of `types`, the others offered too.
    void copy(const QString& file, const QStringList& types) {
        desktop.start(QCoreApplication::applicationDirPath() + "/wayland_copysource",
                      QStringList{file} + types, "copy");
    }

    Desktop desktop;
    std::unique_ptr<DataControlConnection> watcher;
};

class KWinWindowTest : public KWinTest, public testing::WithParamInterface<bool> {};

TEST_P(KWinWindowTest, OnePictureIsOneGrabWithTheClipboardEmptiedAndTextIsLeftAlone) {
    startKWin(GetParam());
    if (HasFatalFailure())
        return;
    QProcessEnvironment debug;
    debug.insert("WAYLAND_DEBUG", "client");
    desktop.startClipstash(debug);
    copy(pngFile(desktop.runtimeFolder(), 1), {"image/png"});
    ASSERT_TRUE(waitForGrabs(1)) << qPrintable(desktop.log("clipstash").right(2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher->offeredTypes().isEmpty(); }, 5000))
        << "the clipboard still offers " << qPrintable(watcher->offeredTypes().join(' '));
    const QString log = desktop.log("clipstash");
    EXPECT_EQ(boundDataControl(log), expectedDataControl(log));

    QFile text(desktop.runtimeFolder() + "/note.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just words");
    text.close();
    copy(text.fileName(), {"text/plain"});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return watcher->offeredTypes().contains("text/plain"); }, 5000));
    QTest::qWait(1500); // three polls at the default interval
    EXPECT_TRUE(watcher->offeredTypes().contains("text/plain")) << "the text was emptied";
    EXPECT_EQ(desktop.grabs(), QStringList{"grab_000.jpg"});
}

INSTANTIATE_TEST_SUITE_P(Window, KWinWindowTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "OnXwayland" : "OnWayland";
                         });

TEST_F(KWinTest, KlipperPuttingThePictureBackIsAnsweredOnceAndTheNextPictureIsAGrab) {
    if (installed("plasmawindowed").isEmpty())
        GTEST_SKIP() << "Klipper is not installed (scripts/deps.sh desktops installs it)";
    startKWin(false);
    if (HasFatalFailure())
        return;
    desktop.tellTheSessionBus();
    // Plasma from 6.7 has no klipper program: Klipper lives in the clipboard applet, which
    // plasmawindowed runs alone with Plasma's defaults (an empty clipboard is refilled).
    QProcessEnvironment wayland;
    wayland.insert("QT_QPA_PLATFORM", "wayland");
    desktop.start("plasmawindowed", {"org.kde.plasma.clipboard"}, "klipper", wayland);
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                "org.kde.klipper");
        },
        kStartMs))
        << "Klipper never came on the session bus: " << qPrintable(desktop.log("klipper"));
    // As Spectacle copies a screenshot: marked so that Klipper keeps the picture. Klipper
    // reads it before Clipstash starts, so that it has the picture to put back.
    copy(pngFile(desktop.runtimeFolder(), 2), {"image/png", "x-kde-force-image-copy"});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return desktop.log("copy").contains("sent image/png"); }, kStartMs))
        << "Klipper never read the picture";

    QList<QStringList> changes; // each selection from Clipstash's start on: its offered types
    QObject::connect(watcher.get(), &DataControlConnection::selectionChanged,
                     [&] { changes << watcher->offeredTypes(); });
    desktop.startClipstash();
    ASSERT_TRUE(waitForGrabs(1)) << qPrintable(desktop.log("clipstash").right(2000));
    QTest::qWait(10000);
    QStringList seen;
    for (const QStringList& types : changes)
        seen << "[" + types.join(' ') + "]";
    // Emptied once, put back once by Klipper, and then left alone.
    ASSERT_EQ(changes.size(), 2) << qPrintable(seen.join(' '));
    EXPECT_TRUE(changes[0].isEmpty()) << qPrintable(seen.join(' '));
    EXPECT_TRUE(changes[1].contains("application/x-kde-onlyReplaceEmpty"))
        << qPrintable(seen.join(' '));
    EXPECT_EQ(desktop.grabs(), QStringList{"grab_000.jpg"});

    copy(pngFile(desktop.runtimeFolder(), 3), {"image/png", "x-kde-force-image-copy"});
    ASSERT_TRUE(waitForGrabs(2)) << "the next picture was not grabbed";
    EXPECT_EQ(desktop.grabs(), QStringList({"grab_000.jpg", "grab_001.jpg"}));
}
