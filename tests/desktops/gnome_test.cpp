// GNOME Shell headless: Clipstash watches through the Shell's Xwayland (the Shell offers no
// data-control), while the Shell itself copies pictures as its screenshot tool does. After each
// grab the Shell's clipboard holds no picture for Wayland programs either, and its clipboard
// manager never brings a grabbed picture back.
#include "tests/desktops/desktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {
constexpr int kStartMs = 120000; // the Shell starting on a loaded two-core machine
constexpr int kGrabMs = 20000;

// Runs JavaScript inside the Shell (it answers Eval in --unsafe-mode); its result as JSON.
std::optional<QString> shellEval(const QString& script) {
    QDBusMessage call = QDBusMessage::createMethodCall("org.gnome.Shell", "/org/gnome/Shell",
                                                       "org.gnome.Shell", "Eval");
    call << script;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2 ||
        !reply.arguments().at(0).toBool())
        return std::nullopt;
    return reply.arguments().at(1).toString();
}

// The types the Shell's clipboard offers to Wayland programs.
QString shellClipboardTypes() {
    return shellEval("const {St} = imports.gi; St.Clipboard.get_default()"
                     ".get_mimetypes(St.ClipboardType.CLIPBOARD)")
        .value_or("(no answer)");
}

// A copy by the Shell itself, as its screenshot tool makes one.
bool shellCopy(const QString& file) {
    return shellEval(QStringLiteral("const {St, GLib} = imports.gi;"
                                    "const [, d] = GLib.file_get_contents('%1');"
                                    "St.Clipboard.get_default().set_content("
                                    "St.ClipboardType.CLIPBOARD, 'image/png', new GLib.Bytes(d));"
                                    "'copied'")
                         .arg(file)) == "\"copied\"";
}
} // namespace

class GnomeShellTest : public testing::Test {
protected:
    void SetUp() override {
        if (installed("gnome-shell").isEmpty())
            GTEST_SKIP() << "GNOME Shell is not installed (scripts/deps.sh desktops installs it)";
        desktop.start("gnome-shell",
                      {"--headless", "--unsafe-mode", "--wayland", "--virtual-monitor", "1280x800",
                       "--wayland-display", "wayland-gs"},
                      "shell");
        ASSERT_TRUE(QTest::qWaitFor([] { return shellEval("1").has_value(); }, kStartMs))
            << "the Shell never answered: " << qPrintable(desktop.log("shell").right(3000));
        // A GNOME session's programs see both displays; Clipstash's window goes to Xwayland.
        QString display;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                display = QRegularExpression(R"(X11 display (:\d+))")
                              .match(desktop.log("shell"))
                              .captured(1);
                return !display.isEmpty();
            },
            kStartMs))
            << "the Shell named no X11 display";
        const QStringList authority =
            QDir(desktop.runtimeFolder())
                .entryList({".mutter-Xwaylandauth.*"}, QDir::Files | QDir::Hidden);
        desktop.environment().insert("WAYLAND_DISPLAY", "wayland-gs");
        desktop.environment().insert("DISPLAY", display);
        if (!authority.isEmpty())
            desktop.environment().insert("XAUTHORITY",
                                         desktop.runtimeFolder() + "/" + authority.first());
    }

    bool waitForGrabs(int count) {
        return QTest::qWaitFor([&] { return desktop.grabs().size() >= count; }, kGrabMs);
    }
    bool shellHoldsNoPicture() {
        return QTest::qWaitFor([] { return !shellClipboardTypes().contains("image/"); }, 5000);
    }

    Desktop desktop;
};

TEST_F(GnomeShellTest, EachCopyIsOneGrabAndLeavesNoPictureBehind) {
    QProcess& clipstash = desktop.startClipstash();
    const QString folder = desktop.runtimeFolder();
    // The Shell's own copies come first: before any X11 program has owned the clipboard.
    for (int copy = 1; copy <= 3; ++copy) {
        ASSERT_TRUE(shellCopy(pngFile(folder, copy))) << "the Shell did not copy";
        ASSERT_TRUE(waitForGrabs(copy)) << qPrintable(desktop.log("clipstash").right(2000));
        EXPECT_TRUE(shellHoldsNoPicture())
            << "copy " << copy << ": the Shell still offers " << qPrintable(shellClipboardTypes());
    }
    desktop.start(
        "xclip", {"-quiet", "-selection", "clipboard", "-t", "image/png", "-i", pngFile(folder, 4)},
        "xclip");
    ASSERT_TRUE(waitForGrabs(4)) << "the X11 program's copy was not grabbed";
    EXPECT_TRUE(shellHoldsNoPicture()) << qPrintable(shellClipboardTypes());

    // A program that copies and quits 7 s later: its source goes away, and the Shell's
    // clipboard manager would put back a copy it saved.
    ASSERT_TRUE(shellEval(QStringLiteral("const {Meta, GLib} = imports.gi;"
                                         "const [, d] = GLib.file_get_contents('%1');"
                                         "global._gone = Meta.SelectionSourceMemory.new("
                                         "'image/png', new GLib.Bytes(d));"
                                         "global.display.get_selection().set_owner("
                                         "Meta.SelectionType.SELECTION_CLIPBOARD, global._gone)")
                              .arg(pngFile(folder, 5))));
    ASSERT_TRUE(waitForGrabs(5));
    QTest::qWait(7000);
    ASSERT_TRUE(shellEval("const {Meta} = imports.gi; global.display.get_selection().unset_owner("
                          "Meta.SelectionType.SELECTION_CLIPBOARD, global._gone)"));
    QTest::qWait(2000); // four polls
    EXPECT_EQ(desktop.grabs().size(), 5) << qPrintable(desktop.grabs().join(' '));
    EXPECT_TRUE(shellHoldsNoPicture()) << qPrintable(shellClipboardTypes());

    // Clipstash quitting gives nothing back either.
    clipstash.terminate();
    ASSERT_TRUE(clipstash.waitForFinished(10000));
    QTest::qWait(1000);
    EXPECT_TRUE(shellHoldsNoPicture()) << qPrintable(shellClipboardTypes());
}
