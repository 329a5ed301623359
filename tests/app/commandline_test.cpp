// The command line: options to start with, or an answer to print and an exit status.
#include "app/commandline.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

namespace {

// One row of the start table: the arguments and the three options the parser must give for them;
// name becomes the generated test's label through caseName.
struct StartCase {
    const char* name;
    QStringList arguments;
    bool startMonitoring;
    bool minimized;
    // nullopt means no folder was given; an empty folder is instead a mistake answered with status
    // 2, as the answer cases below show.
    std::optional<QString> storageFolder;
};

// Rows cover both spellings of --store, a folder with a space kept whole after '=', options in any
// order, and a repeated --store where the later folder replaces the earlier.
const StartCase kStartCases[] = {
    {"nothing", {}, false, false, std::nullopt},
    {"start", {"--start"}, true, false, std::nullopt},
    {"minimized", {"--minimized"}, false, true, std::nullopt},
    {"store as two words", {"--store", "/tmp/shots"}, false, false, "/tmp/shots"},
    {"store with equals", {"--store=/tmp/my shots"}, false, false, "/tmp/my shots"},
    {"all, any order", {"--store", "s", "--minimized", "--start"}, true, true, "s"},
    {"the last store wins", {"--store", "a", "--store", "b"}, false, false, "b"},
};

class StartOptionsTest : public testing::TestWithParam<StartCase> {};

// Start options produce no answer, so these argument lists lead to a start rather than to printed
// text and an exit.
TEST_P(StartOptionsTest, AreReadFromTheArguments) {
    const StartCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_FALSE(line.answer.has_value());
    EXPECT_EQ(line.options.startMonitoring, c.startMonitoring);
    EXPECT_EQ(line.options.minimized, c.minimized);
    EXPECT_EQ(line.options.storageFolder, c.storageFolder);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, StartOptionsTest, testing::ValuesIn(kStartCases),
                         caseName<StartCase>);

// The expected exit status is 0 for help and version and 2 for mistakes; saying is a piece the
// printed answer must contain, so the rest of the wording may change.
struct AnswerCase {
    QStringList arguments;
    int exitStatus;
    const char* saying;
};

TEST(CommandLine, HelpVersionAndMistakesAreAnsweredWithoutStarting) {
    const AnswerCase cases[] = {
        {{"--help"}, 0, "--start"},
        {{"--start", "-h"}, 0, "--store DIR"},
        {{"--version"}, 0, "Clipstash " CLIPSTASH_VERSION "\n"},
        {{"--store"}, 2, "--store needs a folder"},
        {{"--store="}, 2, "--store needs a folder"},
        {{"--store", ""}, 2, "--store needs a folder"},
        {{"--strat"}, 2, "unknown option '--strat'"},
        {{"grab.png"}, 2, "unknown option 'grab.png'"},
        {{"--help"}, 0, "--toggle"},
        {{"--stop", "--start"}, 2, "--stop, --toggle and --quit stand alone"},
        {{"--quit", "--toggle"}, 2, "--stop, --toggle and --quit stand alone"},
    };
    for (const AnswerCase& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        // ASSERT ends the whole test at the first case without an answer, since the lines after it
        // dereference the answer.
        ASSERT_TRUE(line.answer.has_value()) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(line.exitStatus, c.exitStatus) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(line.answer->contains(QLatin1String(c.saying))) << qPrintable(*line.answer);
    }
}

// Each of --stop, --toggle and --quit on its own gives its own command and no answer.
TEST(CommandLine, StopToggleAndQuitAreCommandsForTheRunningOne) {
    const std::pair<const char*, Command> cases[] = {
        {"--stop", Command::Stop}, {"--toggle", Command::Toggle}, {"--quit", Command::Quit}};
    for (const auto& [option, command] : cases) {
        const CommandLine line = parseCommandLine({option});
        EXPECT_FALSE(line.answer.has_value()) << option;
        EXPECT_EQ(line.command, command) << option;
    }
    // An ordinary start, with no command option, carries Command::Open.
    EXPECT_EQ(parseCommandLine({"--start"}).command, Command::Open);
}

} // namespace
