/*
 * Tests a game timer against a clock moved by hand, and a scope timer against real time. Each game
 * timer test starts it, advances the static clock and reads its state, progress or remaining time.
 * The real-time test checks only the shape of the report and that the count stands still after
 * disposal.
 */
#include "engine/Time.h"
#include "lib/ApiTimer.h"
#include "lib/Timer.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

using vyr::Timer;

// A clock stepped by hand: frames of any length.
class SteppedClock : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // Raised so that the jumps of up to 20 seconds below are not shortened.
        engine::Time::SetMaximumDeltaTime(1000.0f);
    }
    void TearDown() override { engine::Time::Reset(); }
    static void Advance(float seconds) { engine::Time::BeginFrame(seconds); }
};

TEST_F(SteppedClock, DueTimeMustBePassedNotReached) {
    Timer timer(2.0f);
    Advance(10.0f);
    timer.Start();
    struct Step {
        float advance;
        bool running;
        bool done;
    };
    // The timer starts at 10 and is due at 12. The steps are sums of powers of two, so 1.875 +
    // 0.125 lands on exactly 12 with no rounding, where the timer must not be done yet.
    const Step steps[] = {
        {1.875f, true, false},    // 11.875
        {0.125f, true, false},    // exactly 12
        {0.0078125f, true, true}, // just after
        {5.0f, true, true},       // stays done
    };
    for (const Step& step : steps) {
        Advance(step.advance);
        EXPECT_EQ(timer.IsRunning(), step.running) << engine::Time::time();
        EXPECT_EQ(timer.IsDone(), step.done) << engine::Time::time();
    }
    timer.Stop();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(timer.IsDone());
    timer.Start();
    EXPECT_FALSE(static_cast<bool>(timer));
}

TEST_F(SteppedClock, LatchedDoneHoldsUntilRestarted) {
    Timer timer(1.0f);
    timer.Start();
    Advance(2.0f);
    EXPECT_TRUE(timer.IsDone());
    // Started at time 2 for 3 seconds, so it ends at 5, while the stored duration stays 1 for
    // later starts.
    timer.StartOnce(3.0f);
    EXPECT_FALSE(timer.IsDone());
    EXPECT_EQ(timer.duration, 1.0f);
    EXPECT_EQ(timer.end, 5.0f);
}

TEST_F(SteppedClock, AutoStartTimerIsDoneWhileStopped) {
    Timer timer(4.0f, true);
    EXPECT_TRUE(timer.IsDone());
    timer.Start();
    EXPECT_FALSE(timer.IsDone());
    timer.Stop();
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FALSE(Timer(4.0f).IsDone());
}

TEST_F(SteppedClock, LerpValueAndRemainingText) {
    Timer timer(10.0f);
    EXPECT_EQ(timer.LerpValue(), 0.0f);
    timer.Start();
    Advance(5.0f);
    // The conversion to float gives the progress, here 5 of 10 seconds.
    EXPECT_FLOAT_EQ(static_cast<float>(timer), 0.5f);
    EXPECT_EQ(timer.ToString(1, "s"), "5.0s");
    Timer precise(10.5f);
    precise.Start();
    EXPECT_EQ(precise.ToString(1, "s"), "10.5s");
    Advance(5.0f);
    EXPECT_EQ(precise.ToString(1, "s"), "5.5s");
    EXPECT_EQ(precise.ToString(0, ""), "6");
    Advance(20.0f);
    EXPECT_EQ(timer.LerpValue(), 1.0f);
    // The remaining time runs on below zero, 10.5 - 25, whereas the progress above stops at 1.
    EXPECT_EQ(precise.ToString(2, " left"), "-14.50 left");
    Timer instant(0.0f);
    instant.Start();
    // A zero duration must give 0 and not the result of 0 / 0.
    EXPECT_EQ(instant.LerpValue(), 0.0f);
}

TEST(ApiTimer, ReportsTicksOrMilliseconds) {
    vyr::ApiTimer timer("scope");
    timer.addMessage = "extra";
    const std::string report = timer.Report();
    // The unit depends on how long the scope took, so both forms are allowed.
    EXPECT_TRUE(std::regex_match(report, std::regex(R"(Profiled scope: (\d+ ticks|\d+\.00ms) extra)")))
        << report;
    timer.Dispose();
    const auto ticks = timer.ElapsedTicks();
    EXPECT_EQ(timer.ElapsedTicks(), ticks); // stopped
    EXPECT_GE(ticks, 0);
}

} // namespace
