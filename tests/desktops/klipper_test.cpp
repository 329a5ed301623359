// KDE's clipboard manager Klipper on a headless KWin: it never lets the clipboard stay empty, and
// Clipstash grabs each picture once and never fights it.
#include "platform/clipboard/wayland/datacontrolconnection.h"
#include "tests/desktops/compositors.h"
#include "tests/support/printers.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <QVersionNumber>
#include <gtest/gtest.h>

namespace {
constexpr int kStartMs = 60000; // Klipper or Clipstash starting on a loaded machine

// Plasma 6.0 to 6.6 run the clipboard applet's Klipper only inside the whole plasmashell; Plasma
// 5.27's and 6.7's run alone in plasmawindowed.
bool klipperNeedsPlasmashell(const QVersionNumber& plasma) {
    return plasma.majorVersion() == 6 && plasma.minorVersion() < 7;
}

QString described(const QList<QStringList>& changes) {
    QStringList seen;
    for (const QStringList& types : changes)
        seen << "[" + types.join(' ') + "]";
    return seen.join(' ');
}
} // namespace

class KlipperTest : public testing::Test {
protected:
    void SetUp() override {
        if (installed("kwin_wayland").isEmpty() || installed("plasmawindowed").isEmpty())
            GTEST_SKIP() << "KWin or Klipper is not installed (scripts/deps.sh desktops installs "
                            "them)";
        const QString why = startCompositor(desktop, Compositor::KWin, false);
        ASSERT_TRUE(why.isEmpty()) << qPrintable(why);
        watcher = DataControlConnection::open();
        ASSERT_NE(watcher, nullptr);
        plasma = QVersionNumber::fromString(
            QString(desktop.run(desktop.runnable("kwin_wayland"), {"--version"})).section(' ', 1));
    }

    void TearDown() override { qunsetenv("WAYLAND_DISPLAY"); }

    // Klipper lives in Plasma's clipboard applet (Plasma from 6.7 has no klipper program), with
    // Plasma's defaults: an empty clipboard is refilled. Qt 5 (Plasma 5) is told to use Wayland,
    // as a Plasma session tells it.
    void startKlipper() {
        desktop.tellTheSessionBus();
        QProcessEnvironment wayland;
        wayland.insert("QT_QPA_PLATFORM", "wayland");
        if (klipperNeedsPlasmashell(plasma))
            desktop.start("plasmashell", {}, "klipper", wayland);
        else
            desktop.start("plasmawindowed", {"org.kde.plasma.clipboard"}, "klipper", wayland);
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    "org.kde.klipper");
            },
            kStartMs))
            << "Klipper never came on the session bus: " << qPrintable(desktop.log("klipper"));
    }

    bool waitForGrabs(int count, int ms = kStartMs) {
        return QTest::qWaitFor([&] { return desktop.grabs().size() >= count; }, ms);
    }

    // Copies `file` as Spectacle does (marked so that Klipper keeps the picture).
    QProcess& copyAsSpectacle(const QString& file) {
        return desktop.copyThroughDataControl(file, {"image/png", "x-kde-force-image-copy"});
    }

    // Copies `file` until it is grab number `count`. Klipper 5.27 empties the clipboard when a
    // new picture replaces the one it holds, before reading it, which cancels the copy (a known
    // fault of that release): a user then copies again.
    bool copyUntilGrabbed(const QString& file, int count) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            QProcess& copy = copyAsSpectacle(file);
            // The grab is on disk before Clipstash empties the clipboard, which ends the copy.
            const bool settled = QTest::qWaitFor(
                [&] {
                    return desktop.grabs().size() >= count || copy.state() == QProcess::NotRunning;
                },
                kStartMs);
            if (!settled)
                return false; // the copy stands, and nothing grabbed it
            if (waitForGrabs(count, 1000))
                return true;
        }
        return false;
    }

    Desktop desktop;
    std::unique_ptr<DataControlConnection> watcher;
    QVersionNumber plasma;
};

TEST_F(KlipperTest, EachPictureIsOneGrabAndKlippersCopyIsLeftAlone) {
    startKlipper();
    if (HasFatalFailure())
        return;
    // Klipper reads the picture before Clipstash starts, so that it has the picture to put back.
    copyAsSpectacle(pngFile(desktop.runtimeFolder(), 2));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return desktop.log("copy").contains("sent image/png"); }, kStartMs))
        << "Klipper never read the picture";

    QList<QStringList> changes; // each selection from Clipstash's start on: its offered types
    QObject::connect(watcher.get(), &DataControlConnection::selectionChanged,
                     [&] { changes << watcher->offeredTypes(); });
    desktop.startClipstash();
    ASSERT_TRUE(waitForGrabs(1)) << qPrintable(desktop.log("clipstash").right(2000));
    QTest::qWait(5000);
    const qsizetype settled = changes.size();
    QTest::qWait(5000);
    EXPECT_EQ(changes.size(), settled) << "still changing: " << qPrintable(described(changes));
    EXPECT_EQ(desktop.grabs(), QStringList{"grab_000.jpg"});
    if (klipperNeedsPlasmashell(plasma)) {
        // Plasma 6.3's Klipper replaces a copy with its own copy of the picture a moment after
        // reading it, often before the grab is done: the clipboard then keeps Klipper's copy.
        ASSERT_FALSE(changes.isEmpty());
        EXPECT_LE(changes.size(), 3) << qPrintable(described(changes));
        EXPECT_TRUE(changes.last().contains("image/png")) << qPrintable(described(changes));
    } else {
        // Emptied once, put back once by Klipper, and then left alone.
        ASSERT_EQ(changes.size(), 2) << qPrintable(described(changes));
        EXPECT_TRUE(changes[0].isEmpty()) << qPrintable(described(changes));
        EXPECT_TRUE(changes[1].contains("application/x-kde-onlyReplaceEmpty"))
            << qPrintable(described(changes));
    }

    ASSERT_TRUE(copyUntilGrabbed(pngFile(desktop.runtimeFolder(), 3), 2))
        << "the next picture was not grabbed";
    QTest::qWait(3000); // Klipper's copy of it, were it grabbed again
    EXPECT_EQ(desktop.grabs(), QStringList({"grab_000.jpg", "grab_001.jpg"}));
}
