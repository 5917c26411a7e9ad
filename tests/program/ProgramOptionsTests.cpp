/*
 * Checks how argument lists become program options by calling the parser directly, without
 * starting the program. A parse gives back two things to look at: the options themselves and an
 * error text saying what was wrong. Three of the tests walk a table that pairs argument lists with
 * the expected outcome; the other two look for single facts in the version and usage texts. The
 * tests share no state, so they can run alone or in any order.
 */
#include "ProgramOptions.h"

#include <gtest/gtest.h>

namespace {

using vyr::ProgramOptions;
using Args = std::vector<std::string>;

TEST(ProgramOptions, GoodArguments) {
    struct Case {
        Args args;
        std::string dataDir;
        // Absent and zero are different answers: without --seconds this is nullopt, while
        // --seconds=0 gives 0.0. The seed keeps the same distinction, so seed 0 is a real seed.
        std::optional<double> seconds;
        float frameTime;
        std::optional<std::uint32_t> seed;
        bool help;
    };
    // A value may follow its option as the next argument or after an equals sign. Rows that do not
    // set a frame time expect the default of 1/60 s. The last row makes 1e14 / 1 = 1e14 frames,
    // well under the limit of about 4.61e18 named in the error cases further down.
    const Case cases[] = {
        {{}, "", std::nullopt, 1.0f / 60.0f, std::nullopt, false},
        {{"--help"}, "", std::nullopt, 1.0f / 60.0f, std::nullopt, true},
        {{"-h"}, "", std::nullopt, 1.0f / 60.0f, std::nullopt, true},
        {{"--data-dir", "/tmp/v"}, "/tmp/v", std::nullopt, 1.0f / 60.0f, std::nullopt, false},
        {{"--data-dir=/tmp/a b"}, "/tmp/a b", std::nullopt, 1.0f / 60.0f, std::nullopt, false},
        {{"--seconds", "5"}, "", 5.0, 1.0f / 60.0f, std::nullopt, false},
        {{"--seconds=0"}, "", 0.0, 1.0f / 60.0f, std::nullopt, false},
        {{"--seconds", "2.5", "--frame-time", "0.02"}, "", 2.5, 0.02f, std::nullopt, false},
        {{"--frame-time=1"}, "", std::nullopt, 1.0f, std::nullopt, false},
        {{"--seed", "0"}, "", std::nullopt, 1.0f / 60.0f, 0u, false},
        {{"--seed", "4294967295"}, "", std::nullopt, 1.0f / 60.0f, 4294967295u, false},
        {{"--seed=42", "--seconds=1", "--data-dir=d"}, "d", 1.0, 1.0f / 60.0f, 42u, false},
        {{"--seconds=1e14", "--frame-time=1"}, "", 1e14, 1.0f, std::nullopt, false}, // long, but countable
    };
    for (const Case& c : cases) {
        const auto parsed = ProgramOptions::Parse(c.args);
        const std::string line = ::testing::PrintToString(c.args);
        // A list that does not parse ends the test here, as its options would say nothing useful;
        // the comparisons below only record a failure and let the other rows run.
        ASSERT_TRUE(parsed.ok()) << line << ": " << parsed.error;
        EXPECT_EQ(parsed.options.dataDir, c.dataDir) << line;
        EXPECT_EQ(parsed.options.seconds, c.seconds) << line;
        EXPECT_FLOAT_EQ(parsed.options.frameTime, c.frameTime) << line;
        EXPECT_EQ(parsed.options.seed, c.seed) << line;
        EXPECT_EQ(parsed.options.help, c.help) << line;
    }
}

TEST(ProgramOptions, ThePlayerAndItsOfferPolicy) {
    struct Case {
        Args args;
        bool autoPlayer;
        bool acceptOffers;
    };
    // With no arguments the automatic player is on and offers are declined. Turning the player off
    // leaves the offer policy at its default.
    const Case cases[] = {
        {{}, true, false},
        {{"--player", "none"}, false, false},
        {{"--player=auto", "--offers=accept"}, true, true},
        {{"--offers", "decline"}, true, false},
    };
    for (const Case& c : cases) {
        const auto parsed = ProgramOptions::Parse(c.args);
        const std::string line = ::testing::PrintToString(c.args);
        ASSERT_TRUE(parsed.ok()) << line << ": " << parsed.error;
        EXPECT_EQ(parsed.options.autoPlayer, c.autoPlayer) << line;
        EXPECT_EQ(parsed.options.acceptOffers, c.acceptOffers) << line;
    }
}

TEST(ProgramOptions, BadArgumentsGiveAClearMessage) {
    struct Case {
        Args args;
        std::string error;
    };
    // In "--seconds -1" the -1 is taken as the option's value and refused for its range, not
    // reported as an unknown option. Inf and nan are refused although the standard number parsers
    // read both. 4294967296 is one more than the largest 32-bit seed.
    const Case cases[] = {
        {{"--verbose"}, "unknown option '--verbose'"},
        {{"stage1"}, "unexpected argument 'stage1'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "five"}, "--seconds expects a number of seconds of 0 or more, got 'five'"},
        {{"--seconds", "-1"}, "--seconds expects a number of seconds of 0 or more, got '-1'"},
        {{"--seconds", "5s"}, "--seconds expects a number of seconds of 0 or more, got '5s'"},
        {{"--seconds", "inf"}, "--seconds expects a number of seconds of 0 or more, got 'inf'"},
        {{"--seconds=nan"}, "--seconds expects a number of seconds of 0 or more, got 'nan'"},
        {{"--frame-time", "0"}, "--frame-time expects seconds from 0.0001 to 1, got '0'"},
        {{"--frame-time", "2"}, "--frame-time expects seconds from 0.0001 to 1, got '2'"},
        {{"--seed", "-3"}, "--seed expects a whole number from 0 to 4294967295, got '-3'"},
        {{"--seed", "4294967296"}, "--seed expects a whole number from 0 to 4294967295, got '4294967296'"},
        {{"--seed", "1.5"}, "--seed expects a whole number from 0 to 4294967295, got '1.5'"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--player", "human"}, "--player expects auto or none, got 'human'"},
        {{"--offers="}, "--offers expects accept or decline, got ''"},
        {{"--player", "none", "--player", "auto"}, "--player is given more than once"},
        {{"--seconds", "1", "--seconds", "2"}, "--seconds is given more than once"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--seconds", "1e300"},
         "--seconds 1e+300 is too long: at 0.0166667 s per frame it is more than "
         "4.61169e+18 frames"},
        // The frame time given after the seconds still counts.
        {{"--seconds", "1e15", "--frame-time", "0.0001"},
         "--seconds 1e+15 is too long: at 0.0001 s per frame it is more than 4.61169e+18 frames"},
        {{"--pause-after=1e20"},
         "--pause-after 1e+20 is too long: at 0.0166667 s per frame it is more than "
         "4.61169e+18 frames"},
    };
    // The length check has to wait until all arguments are read: 1e15 s at the default 1/60 s
    // would be 6e16 frames, which fits, but at the 0.0001 s given after it they are 1e19, which
    // does not.
    for (const Case& c : cases) {
        const auto parsed = ProgramOptions::Parse(c.args);
        // The whole message is compared, so a reworded text or another number format fails here
        // too.
        EXPECT_EQ(parsed.error, c.error) << ::testing::PrintToString(c.args);
    }
}

TEST(ProgramOptions, VersionAsksForTheVersionAndTakesNoValue) {
    EXPECT_TRUE(ProgramOptions::Parse({"--version"}).options.version);
    EXPECT_FALSE(ProgramOptions::Parse({"--seconds", "1"}).options.version);
    EXPECT_EQ(ProgramOptions::Parse({"--version=2"}).error, "--version takes no value");
    // The expected text is joined from adjacent literals at compile time, so VYR_VERSION must be
    // defined as a quoted string.
    EXPECT_EQ(ProgramOptions::VersionText(), "vyr " VYR_VERSION "\n");
}

TEST(ProgramOptions, UsageNamesEveryOption) {
    const std::string usage = ProgramOptions::Usage();
    EXPECT_NE(usage.find("else ./vyr-data when neither XDG_DATA_HOME nor HOME is set"), std::string::npos)
        << usage;
    for (const char* option : {"--data-dir", "--seconds", "--frame-time", "--seed", "--player", "--offers",
                               "--version", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    // A frame time between this maximum and 1 s is accepted by the parser, yet moves the game by
    // less than was asked, so the usage text has to say so.
    EXPECT_NE(usage.find("maximum frame time (0.333333 s) advances the game by that maximum only"),
              std::string::npos)
        << usage;
    EXPECT_NE(usage.find("SIGHUP"), std::string::npos);
    EXPECT_NE(usage.find("Exit status"), std::string::npos);
}

} // namespace
