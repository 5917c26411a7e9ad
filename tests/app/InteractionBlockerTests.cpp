/*
 * Checks the blocker that holds off player input for a limited time, first alone on a clock moved
 * by hand, then through the input module. Its two answers can disagree for a moment: Blocked()
 * turns false as soon as the clock reaches the end, while BlockReason() and the time-out event
 * wait for HandleUpdate(). The fixture's listeners write blocks, unblocks and time-outs into one
 * list, so a test can compare their order as well as their reasons.
 */
#include "app/AppTestSupport.h"
#include "app/GameController.h"
#include "game/InteractionBlocker.h"
#include "services/TarnputModule.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Reason = vyr::InteractionBlockReason;

struct BlockerFixture : ::testing::Test {
    // Declared before the blocker, which is given its address, so the clock is destroyed after it.
    vyrtest::SteppedClock clock;
    vyr::InteractionBlocker blocker;
    std::vector<std::string> events;

    BlockerFixture() {
        blocker.onBlock.AddListener([this](Reason r) { events.push_back("block " + Name(r)); });
        blocker.onUnblock.AddListener([this](Reason r) { events.push_back("unblock " + Name(r)); });
        blocker.onTimeOut.AddListener([this](Reason r) { events.push_back("timeout " + Name(r)); });
    }

    // Needs a reason that has a name, as the lookup's result is dereferenced.
    static std::string Name(Reason r) { return std::string(*vyr::EnumToName(r)); }

    // One frame of the game clock, with the per-frame check.
    void Frame(double seconds) {
        // Time moves first; the other way round a time-out would be reported one frame late.
        clock.Advance(seconds);
        blocker.HandleUpdate();
    }
};

TEST_F(BlockerFixture, NeverBlocksBeforeItHasAClock) {
    // The reason is recorded even though, without a clock, nothing is blocked.
    blocker.Block(Reason::MilestoneUnlockSequence, 10.0f);
    EXPECT_FALSE(blocker.Blocked());
    EXPECT_EQ(blocker.BlockReason(), Reason::MilestoneUnlockSequence);
}

TEST_F(BlockerFixture, ABlockEndsWhenItsTimeOutPassesOnTheGameClock) {
    blocker.Initialize(&clock);
    blocker.Block(Reason::FieldTowerUpgradeSequence, 2.0f);
    Frame(1.0);
    EXPECT_TRUE(blocker.Blocked());
    // Moves the clock without HandleUpdate(): 1.0 + 1.0 reaches the 2.0 s limit exactly, which
    // already counts as passed.
    clock.Advance(1.0);
    EXPECT_FALSE(blocker.Blocked()) << "the time-out has passed";
    EXPECT_EQ(blocker.BlockReason(), Reason::FieldTowerUpgradeSequence)
        << "the reason lags until the next frame";
    blocker.HandleUpdate();
    EXPECT_EQ(blocker.BlockReason(), Reason::NotBlocked);
    // A further update adds no second time-out to the list.
    blocker.HandleUpdate();
    EXPECT_EQ(events, (std::vector<std::string>{"block FieldTowerUpgradeSequence",
                                                "timeout FieldTowerUpgradeSequence"}));
}

TEST_F(BlockerFixture, ANewBlockReplacesTheCurrentOneEvenWhenShorter) {
    blocker.Initialize(&clock);
    blocker.Block(Reason::MilestoneUnlockSequence, 10.0f);
    Frame(1.0);
    // Ends at 1.0 + 0.5 = 1.5 s instead of 10 s, which the two quarter-second frames reach
    // exactly.
    blocker.Block(Reason::GenericButtonPress, 0.5f);
    Frame(0.25);
    EXPECT_TRUE(blocker.Blocked());
    Frame(0.25);
    EXPECT_FALSE(blocker.Blocked()) << "the button's half second ended the milestone block too";
    EXPECT_EQ(blocker.BlockReason(), Reason::NotBlocked);
    // The event is raised even with nothing blocked and carries the reason of that moment, hence
    // "unblock NotBlocked".
    blocker.Unblock(); // the milestone sequence ends later
    EXPECT_EQ(events, (std::vector<std::string>{"block MilestoneUnlockSequence", "block GenericButtonPress",
                                                "timeout GenericButtonPress", "unblock NotBlocked"}));
}

TEST_F(BlockerFixture, UnblockEndsTheBlockAtOnceAndReportsItsReason) {
    blocker.Initialize(&clock);
    blocker.Block(Reason::MilestoneUnlockSequence, 10.0f);
    blocker.Unblock();
    EXPECT_FALSE(blocker.Blocked());
    EXPECT_EQ(blocker.BlockReason(), Reason::NotBlocked);
    Frame(20.0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"block MilestoneUnlockSequence", "unblock MilestoneUnlockSequence"}))
        << "a lifted block does not time out again";
}

TEST_F(BlockerFixture, AZeroOrNegativeDurationDoesNotBlockButStillTimesOut) {
    blocker.Initialize(&clock);
    // The end lies at or before the present, so the block is over at once, yet both events still
    // come.
    for (const float duration : {0.0f, -3.0f}) {
        events.clear();
        blocker.Block(Reason::GenericButtonPress, duration);
        EXPECT_FALSE(blocker.Blocked()) << duration;
        blocker.HandleUpdate();
        EXPECT_EQ(events,
                  (std::vector<std::string>{"block GenericButtonPress", "timeout GenericButtonPress"}));
        EXPECT_EQ(blocker.BlockReason(), Reason::NotBlocked);
    }
}

TEST_F(BlockerFixture, BlockingWithNotBlockedIsRefusedWithAnError) {
    blocker.Initialize(&clock);
    blocker.Block(Reason::GenericButtonPress, 5.0f);
    vyrtest::LogCapture log;
    blocker.Block(Reason::NotBlocked, 5.0f);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "InteractionBlocker.Block should not be called with reason "
                             "InteractionBlockReason.NotBlocked"));
    EXPECT_EQ(blocker.BlockReason(), Reason::GenericButtonPress);
    EXPECT_TRUE(blocker.Blocked());
    // The one event is the first block; the refused call raised none.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(BlockerFixture, AListenerThatBlocksAgainKeepsItsBlock) {
    blocker.Initialize(&clock);
    // The blocker has to clear the old block before it raises the event, or it would wipe the one
    // set here.
    blocker.onTimeOut.AddListener([this](Reason) { blocker.Block(Reason::MilestoneUnlockSequence, 10.0f); });
    blocker.Block(Reason::GenericButtonPress, 0.5f);
    Frame(1.0);
    EXPECT_TRUE(blocker.Blocked());
    EXPECT_EQ(blocker.BlockReason(), Reason::MilestoneUnlockSequence);
}

} // namespace

namespace {

TEST(InteractionBlocker, TheInputModulePassesNoPointerEventWhileBlocked) {
    vyrtest::AppWorld app;
    vyr::GameController& game = app.MakeGameController();
    auto& input = app.world.CreateGameObject("Input").AddComponent<vyr::TarnputModule>();
    EXPECT_TRUE(input.PassesPointerEvents()) << "no game controller yet";
    vyrtest::SteppedClock clock;
    input.Initialize(game);
    game.interactionBlocker.Initialize(&clock);
    game.interactionBlocker.Block(vyr::InteractionBlockReason::FieldTowerUpgradeSequence, 3.0f);
    EXPECT_FALSE(input.PassesPointerEvents());
    // No HandleUpdate() follows, so pointer events return by the clock alone.
    clock.Advance(3.0);
    EXPECT_TRUE(input.PassesPointerEvents());
}

} // namespace
