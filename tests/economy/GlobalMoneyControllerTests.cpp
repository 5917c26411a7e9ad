/*
 * Checks how money spread over several islands is summed, cached and spent as one amount. The
 * active stage holds its money in memory and the other islands hold theirs as records in the save
 * game, so the tests read them through Active and Stored. The sum is cached: it is taken afresh
 * when asked for with true or after SetDirty, while gains and spends made through the game adjust
 * it. Reset restores the same amounts before each test and each spending case.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "battle/StageScript.h"
#include "economy/GlobalMoneyController.h"
#include "support/WarningCapture.h"

#include <gtest/gtest.h>

namespace {

using vyr::BigValue;
using vyr::StageScript;

// The islands of the shipped table: the active first stage S with 40, then P (goal reached, 50),
// Q (goal open, 100) and R (goal reached, 30) stored in the save game; the last island has no record.
struct GlobalMoney : vyrtest::GameFixture {
    void SetUp() override {
        Start();
        game->PauseGame(); // no creep pays while a test counts
        // The active island, three with records and at least one without.
        ASSERT_GE(game->worldSetup->islands.size(), 5u);
        ASSERT_EQ(game->stageActive->StageName(), Island(0));
        global = game->globalMoneyController.get();
        Reset();
    }
    void Reset() {
        // Together with the records below this makes 220, the total the tests start from: 40 + 50
        // + 100 + 30.
        game->stageActive->state.money = BigValue(40.0);
        Store(1, 50.0, true);
        Store(2, 100.0, false);
        Store(3, 30.0, true);
        // The records were written past the controller, so it has to be told that its cached sum
        // is out of date.
        global->SetDirty();
    }
    const std::string& Island(std::size_t i) const { return game->worldSetup->islands[i].stageID; }
    void Store(std::size_t island, double money, bool reachedGoal) {
        StageScript::StageState state;
        state.money = BigValue(money);
        state.reachedGoal = reachedGoal;
        app.saveGame->SetObject(Island(island), state);
    }
    double Stored(std::size_t island) const {
        // Dereferenced unchecked, so the island must have a record, as 1 to 3 have after Reset.
        return app.saveGame->GetObject<StageScript::StageState>(Island(island))->money.ToDouble();
    }
    double Active() const { return game->stageActive->Money().ToDouble(); }
    // The raw record texts, so that a comparison shows any change and not just one in the money.
    std::vector<std::string> Texts() const {
        return {app.saveGame->GetString(Island(1), ""), app.saveGame->GetString(Island(2), ""),
                app.saveGame->GetString(Island(3), "")};
    }

    vyr::GlobalMoneyController* global = nullptr;
};

TEST_F(GlobalMoney, TheIslandsAreSummedWithTheActiveStageLiveAndInPriorityOrder) {
    EXPECT_EQ(vyr::GlobalMoneyController::globalMoney.get(), global);
    EXPECT_DOUBLE_EQ(global->GetGlobalMoney(false).ToDouble(), 220.0);
    EXPECT_FALSE(global->needsRecalculation);
    // Set on the state directly and not through GainMoney, so the cache does not learn of it.
    game->stageActive->state.money = BigValue(45.0);
    EXPECT_DOUBLE_EQ(global->GetGlobalMoney(false).ToDouble(), 220.0) << "the cache until asked again";
    EXPECT_DOUBLE_EQ(global->GetGlobalMoney(true).ToDouble(), 225.0);

    const std::vector<vyr::WorldMapSetup::IslandSetup> order = global->CreatePriorityList();
    ASSERT_EQ(order.size(), 3u) << "the active stage and the island without a record are left out";
    EXPECT_EQ(order[0].stageID, Island(1));
    // R comes before Q because its goal is reached, although Q holds more and stands earlier in
    // the table.
    EXPECT_EQ(order[1].stageID, Island(3));
    EXPECT_EQ(order[2].stageID, Island(2));

    EXPECT_TRUE(global->CanAffordWithGlobalMoney(BigValue(225.0)));
    EXPECT_FALSE(global->CanAffordWithGlobalMoney(BigValue(226.0)));
    // A negative amount counts as not affordable, whereas SpendGlobalMoney accepts one and takes
    // nothing.
    EXPECT_FALSE(global->CanAffordWithGlobalMoney(BigValue(-1.0)));
}

TEST_F(GlobalMoney, ASpendTakesFromReachedGoalsFirstThenTheOpenOnesAndTheActiveStageLast) {
    // 100 takes P's 50, R's 30 and 20 of Q. 210 empties all three for 180 and takes 30 from the
    // active stage. 20 is covered by P alone.
    const struct {
        double amount;
        double p, q, r, s;
    } cases[] = {
        {100.0, 0.0, 80.0, 0.0, 40.0}, {210.0, 0.0, 0.0, 0.0, 10.0}, {20.0, 30.0, 100.0, 30.0, 40.0}};
    for (const auto& c : cases) {
        Reset();
        const int saves = app.saveGame->saveCalls;
        ASSERT_TRUE(global->SpendGlobalMoney(BigValue(c.amount))) << c.amount;
        EXPECT_DOUBLE_EQ(Stored(1), c.p) << c.amount;
        EXPECT_DOUBLE_EQ(Stored(2), c.q) << c.amount;
        EXPECT_DOUBLE_EQ(Stored(3), c.r) << c.amount;
        EXPECT_DOUBLE_EQ(Active(), c.s) << c.amount;
        EXPECT_DOUBLE_EQ(global->GetGlobalMoney(false).ToDouble(), 220.0 - c.amount);
        EXPECT_DOUBLE_EQ(global->GetGlobalMoney(true).ToDouble(), 220.0 - c.amount)
            << "cache and stages agree";
        // A single save covers the whole spend, however many records it changed.
        EXPECT_EQ(app.saveGame->saveCalls, saves + 1) << "written at once";
    }
}

TEST_F(GlobalMoney, NothingOrTooMuchLeavesEveryStageAlone) {
    const std::vector<std::string> before = Texts();
    EXPECT_TRUE(global->SpendGlobalMoney(BigValue(0.0)));
    EXPECT_TRUE(global->SpendGlobalMoney(BigValue(-5.0)));
    // One more than the 220 there is.
    EXPECT_FALSE(global->SpendGlobalMoney(BigValue(221.0)));
    EXPECT_EQ(Texts(), before);
    EXPECT_DOUBLE_EQ(Active(), 40.0);
}

// The cache believes in more than the stages hold (a record changed behind its back): the active stage
// cannot pay the rest, and the records already drawn on are not written.
TEST_F(GlobalMoney, ARemainderTheActiveStageCannotPayLeavesEveryRecordAlone) {
    // Fills the cache with 220 before Q's record shrinks, which is why a spend of 200 still looks
    // affordable.
    global->GetGlobalMoney(false);
    Store(2, 10.0, false);
    const std::vector<std::string> before = Texts();
    vyrtest::WarningCapture warnings;
    EXPECT_FALSE(global->SpendGlobalMoney(BigValue(200.0)));
    EXPECT_EQ(Texts(), before);
    EXPECT_DOUBLE_EQ(Active(), 40.0);
    // The records give 50 + 30 + 10, which leaves 110 of the 200, more than the active stage's 40.
    EXPECT_EQ(warnings.Count("a left over amount could not be paid, even though we thought it could be: 110"),
              1);
    // 40 + 50 + 10 + 30, with Q at its new amount.
    EXPECT_DOUBLE_EQ(global->globalMoneyCache.ToDouble(), 130.0) << "summed again";
}

TEST_F(GlobalMoney, StageGainsAndSpendsFollowTheCache) {
    global->GetGlobalMoney(false);
    game->GainMoney(BigValue(15.0));
    EXPECT_DOUBLE_EQ(global->GetGlobalMoney(false).ToDouble(), 235.0);
    ASSERT_TRUE(game->SpendMoney(BigValue(5.0)));
    EXPECT_DOUBLE_EQ(global->GetGlobalMoney(false).ToDouble(), 230.0);
    // The full sum agrees with the adjusted cache: 220 + 15 - 5.
    EXPECT_DOUBLE_EQ(global->GetGlobalMoney(true).ToDouble(), 230.0);
}

} // namespace
