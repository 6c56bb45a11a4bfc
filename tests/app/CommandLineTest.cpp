// The game's command line: a value that is malformed or out of range is refused with one line
// and the usage before anything starts, and the game without a display says how to run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using testing_support::ProcessOptions;
using testing_support::RunProcess;

// One refused command line. The expected text is matched as the beginning of the output, so it may
// stop early, as the cases that leave out the quoted value do.
struct MalformedCase {
    std::vector<std::string> args;
    std::string said;
};

// Runs the built game as a child process, so exit codes and console text are checked as a player
// would meet them.
class CommandLine : public ::testing::Test {
protected:
    testing_support::ProcessResult Run(std::vector<std::string> args, const ProcessOptions& options = {}) {
        // The folder goes in front, not at the end: the case that ends in a bare "--frames" must
        // stay last on the line, or "--data-dir" would follow it and could be taken as its value.
        // A case with its own --data-dir therefore gives the option twice, its own value second.
        args.insert(args.begin(), {"--data-dir", data_.path().string()});
        return RunProcess(MATCH3_GAME_EXE, args, options);
    }
    // The test framework makes a new fixture for each test, so tests do not see each other's data,
    // but the several runs inside one test share this folder.
    testing_support::TempDir data_;
};

TEST_F(CommandLine, AMalformedValueIsRefusedWithTheUsage) {
    // Apart from the cases about --headless and --frames themselves, each line also carries a
    // valid "--frames 1", so the option under test is the only thing to refuse. Several values sit
    // right at the edge: level 61 is one above 60, seed 4294967296 one above 4294967295, and 0 one
    // below the smallest frame count and level.
    const std::vector<MalformedCase> cases{
        {{"--headless", "--frames", "abc"}, "--frames needs a whole number from 1 to 2147483647, not \"abc\""},
        {{"--headless", "--frames", "99999999999"}, "--frames needs a whole number from 1 to 2147483647"},
        {{"--headless", "--frames", "0"}, "--frames needs a whole number from 1"},
        {{"--headless", "--frames", "-5"}, "--frames needs a whole number from 1"},
        {{"--headless", "--frames", "5x"}, "--frames needs a whole number from 1"},
        {{"--headless", "--frames", "1", "--level", "0"}, "--level needs a whole number from 1 to 60, not \"0\""},
        {{"--headless", "--frames", "1", "--level", "abc"}, "--level needs a whole number from 1 to 60"},
        {{"--headless", "--frames", "1", "--level", "61"}, "--level needs a whole number from 1 to 60, not \"61\""},
        // The editor's level is known once its server answered: any level from 1 is taken.
        {{"--headless", "--frames", "1", "--scene", "MapTool", "--level", "0"},
         "--level needs a whole number from 1 to 2147483647, not \"0\""},
        {{"--headless", "--frames", "1", "--seed", "abc"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--headless", "--frames", "1", "--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--headless", "--frames", "1", "--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--headless", "--frames", "1", "--scene", "Nope"},
         "unknown scene \"Nope\"; the scenes are FirstLoad, Game, MapTool, LevelTestTool, Demo, SwitcherDemo"},
        {{"--headless", "--frames", "1", "--store", "real"},
         "unknown --store value \"real\"; the values are desktop, test"},
        {{"--headless", "--frames", "1", "--ads", ""}, "unknown --ads value \"\"; the values are none, test"},
        {{"--headless", "--frames", "1", "--social", "facebook"},
         "unknown --social value \"facebook\"; the values are desktop, test"},
        {{"--headless", "--frames", "1", "--promotion", "http://promo.example.org/"},
         "a server address must be https, or http to 127.0.0.1, ::1 or localhost"},
        {{"--headless"}, "--headless needs --frames N"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "1", "--fast"}, "unknown option --fast"},
        // An empty name would mean another place, silently; an address or name with a line
        // break in it is shown on its one line.
        {{"--headless", "--frames", "1", "--data-dir", ""}, "--data-dir needs a name, not an empty value"},
        {{"--headless", "--frames", "1", "--screenshot", ""}, "--screenshot needs a name, not an empty value"},
        {{"--headless", "--frames", "1", "--server", "https://games.example.org\r\nHost: elsewhere"},
         "a server address must be https, or http to 127.0.0.1, ::1 or localhost, with no blank or control "
         "character, not \"https://games.example.org\\r\\nHost: elsewhere\""},
        {{"--headless", "--frames", "1", "--geoip", "http://127.0.0.1/\x01"},
         "a server address must be https, or http to 127.0.0.1, ::1 or localhost, with no blank or control "
         "character, not \"http://127.0.0.1/\\x01\""},
        {{"--headless", "--frames", "1", "--scene", "Game\nerror: forged"},
         "unknown scene \"Game\\nerror: forged\"; the scenes are"},
        // Folders the run needs: checked before the first frame, not after it.
        {{"--headless", "--frames", "1", "--data-dir", "/proc/version/data"},
         "--data-dir cannot make the folder \"/proc/version/data\""},
        {{"--headless", "--frames", "1", "--screenshot", "/no/such/folder/shot.png"},
         "--screenshot needs a folder that exists, not \"/no/such/folder\""},
    };
    for (const auto& c : cases) {
        const auto run = Run(c.args);
        const std::string shown = testing::PrintToString(c.args);
        // Exit code 2 stands for a refused command line; a missing display ends with 1, as the
        // last test here checks.
        EXPECT_EQ(run.exitCode, 2) << shown << "\n" << run.output;
        // Position 0 means that nothing, not even a log line, comes before the message.
        EXPECT_EQ(run.output.find(c.said), 0u) << shown << "\n" << run.output;
        // The leading line break requires the usage to start a line of its own. With the message
        // on one line and the usage on the next, the output has exactly two line breaks; a raw
        // break from a value such as "Game\nerror: forged" would add a third, which is why those
        // cases expect it written out as \n.
        EXPECT_NE(run.output.find("\nusage: match3 "), std::string::npos) << shown;
        // Refused before starting: nothing else is said.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 2) << shown << "\n" << run.output;
    }
}

TEST_F(CommandLine, WellFormedValuesStartTheGameQuietly) {
    // Seed 0 is the lowest value allowed, so this run also shows that zero is accepted as a seed
    // and not refused as it is for frames and levels.
    const auto run = Run({"--headless", "--frames", "5", "--level", "20", "--seed", "0"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Only warnings and errors reach the console, and a normal start has none.
    EXPECT_EQ(run.output, "");
    // With --verbose the ordinary log lines do appear, which shows that the empty output above
    // comes from filtering and not from a game that never got going.
    const auto verbose = Run({"--headless", "--frames", "5", "--scene", "Game", "--verbose"});
    EXPECT_EQ(verbose.exitCode, 0);
    EXPECT_NE(verbose.output.find("StartSession"), std::string::npos) << verbose.output;
    EXPECT_EQ(verbose.output.find("error: "), std::string::npos) << verbose.output;
    // The level-test tool opens on its start panel.
    const auto tool = Run({"--headless", "--frames", "5", "--scene", "LevelTestTool"});
    EXPECT_EQ(tool.exitCode, 0) << tool.output;
    EXPECT_EQ(tool.output, "");
}

// Compares two runs that differ only in --store and --ads. Both get 400 frames and --verbose, so a
// line absent from the second run is not absent because that run was shorter or quieter.
TEST_F(CommandLine, TheTestStoreAndTheTestAdvertsAreUsedOnlyWhenAskedFor) {
    const auto test = Run({"--headless", "--frames", "400", "--store", "test", "--ads", "test", "--verbose"});
    EXPECT_EQ(test.exitCode, 0) << test.output;
    EXPECT_NE(test.output.find("Available items: 24"), std::string::npos) << test.output;
    EXPECT_NE(test.output.find("Rewarded ad loaded"), std::string::npos) << test.output;
    // This run uses the same data folder as the one before, so it also shows that asking for the
    // test store and adverts once does not carry over to the next start.
    const auto plain = Run({"--headless", "--frames", "400", "--verbose"});
    EXPECT_EQ(plain.exitCode, 0) << plain.output;
    EXPECT_EQ(plain.output.find("Available items"), std::string::npos) << plain.output;
    EXPECT_EQ(plain.output.find("Rewarded ad loaded"), std::string::npos) << plain.output;
}

TEST_F(CommandLine, WithoutADisplayTheGameSaysHowToRunAndStops) {
    ProcessOptions noDisplay;
    // All three are removed so that the result does not depend on the machine running the test:
    // the first two point to a running display, and SDL_VIDEODRIVER could select a driver that
    // needs none.
    noDisplay.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    const auto run = Run({}, noDisplay);
    EXPECT_EQ(run.exitCode, 1);
    // The whole output is compared, so this stop prints its one line and no usage, unlike a
    // refused option.
    EXPECT_EQ(run.output, "no display found: the game needs a window; --headless --frames N runs without one\n");
    // Every option is checked before the display is asked for.
    const auto level = Run({"--level", "99"}, noDisplay);
    // The code tells which check came first: had the display been looked for before the options,
    // this run would have ended with 1.
    EXPECT_EQ(level.exitCode, 2);
    EXPECT_EQ(level.output.find("--level needs a whole number from 1 to 60, not \"99\""), 0u) << level.output;
}

}  // namespace
