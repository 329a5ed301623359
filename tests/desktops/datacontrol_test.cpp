// The Wayland desktops that offer the data-control protocol, headless: KDE Plasma's KWin and
// the wlroots desktop labwc. Clipstash watches their clipboard through data-control, with its
// window on Wayland or on the desktop's Xwayland.
#include "platform/clipboard/wayland/datacontrolconnection.h"
#include "tests/desktops/compositors.h"
#include "tests/support/printers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>

namespace {
constexpr int kGrabMs = 60000; // Clipstash starting on a loaded machine, then its grab

// What Clipstash bound, from its WAYLAND_DEBUG log: "ext_data_control_manager_v1" or the wlr one.
QString boundDataControl(const QString& log) {
    const QRegularExpressionMatch bound =
        QRegularExpression(R"re(bind\(\d+, "(\w*data_control_manager_v1)")re").match(log);
    return bound.captured(1);
}

// What it should bind: the standard protocol where the compositor announces it (KWin from
// Plasma 6.4, labwc 0.9), else wlroots' one (Plasma 5.27 and 6.3).
QString expectedDataControl(const QString& log) {
    return log.contains(QRegularExpression(R"re(global\(\d+, "ext_data_control_manager_v1")re"))
               ? QStringLiteral("ext_data_control_manager_v1")
               : QStringLiteral("zwlr_data_control_manager_v1");
}
} // namespace

class DataControlDesktopTest : public testing::TestWithParam<std::tuple<Compositor, bool>> {
protected:
    void SetUp() override {
        const auto [compositor, xwayland] = GetParam();
        if (installed(compositorProgram(compositor)).isEmpty())
            GTEST_SKIP() << qPrintable(compositorProgram(compositor))
                         << " is not installed (scripts/deps.sh desktops installs it)";
        const QString why = startCompositor(desktop, compositor, xwayland);
        ASSERT_TRUE(why.isEmpty()) << qPrintable(why);
        watcher = DataControlConnection::open();
        ASSERT_NE(watcher, nullptr);
    }

    void TearDown() override { qunsetenv("WAYLAND_DISPLAY"); }

    Desktop desktop;
    std::unique_ptr<DataControlConnection> watcher;
};

TEST_P(DataControlDesktopTest, OnePictureIsOneGrabWithTheClipboardEmptiedAndTextIsLeftAlone) {
    QProcessEnvironment debug;
    debug.insert("WAYLAND_DEBUG", "client");
    desktop.startClipstash(debug);
    desktop.copyThroughDataControl(pngFile(desktop.runtimeFolder(), 1), {"image/png"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !desktop.grabs().isEmpty(); }, kGrabMs))
        << qPrintable(desktop.log("clipstash").right(2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return watcher->offeredTypes().isEmpty(); }, 5000))
        << "the clipboard still offers " << qPrintable(watcher->offeredTypes().join(' '));
    const QString log = desktop.log("clipstash");
    EXPECT_EQ(boundDataControl(log), expectedDataControl(log));

    QFile text(desktop.runtimeFolder() + "/note.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just words");
    text.close();
    desktop.copyThroughDataControl(text.fileName(), {"text/plain"});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return watcher->offeredTypes().contains("text/plain"); }, 5000));
    QTest::qWait(1500); // three polls at the default interval
    EXPECT_TRUE(watcher->offeredTypes().contains("text/plain")) << "the text was emptied";
    EXPECT_EQ(desktop.grabs(), QStringList{"grab_000.jpg"});
}

std::string sessionName(const testing::TestParamInfo<DataControlDesktopTest::ParamType>& info) {
    return std::string(std::get<0>(info.param) == Compositor::KWin ? "KWin" : "Labwc") +
           (std::get<1>(info.param) ? "WindowOnXwayland" : "WindowOnWayland");
}

INSTANTIATE_TEST_SUITE_P(Desktops, DataControlDesktopTest,
                         testing::Combine(testing::Values(Compositor::KWin, Compositor::Labwc),
                                          testing::Bool()),
                         sessionName);
