/*
 * Pins the values that a freshly built settings object holds. Numbers, flags, enums and sizes are
 * turned into double and listed in one table, so a single loop can compare them and name the field
 * that differs; texts are checked one by one after it. A changed default in the settings classes
 * has to be matched here. Some types, such as the bonus pickup settings, are built on the spot
 * instead of read from the main object.
 */
#include "game/GameSettings.h"
#include "game/UserInteractionsData.h"

#include <gtest/gtest.h>

namespace {

using vyr::HapticFeedback;

// One field: its value in a new object and the documented default, both as numbers.
struct Row {
    // Actual and expected have separate type parameters so that a bool can be set against 1, or an
    // enum against its number, without casts in the table. The explicit conversion is what lets a
    // scoped enum in. Whole numbers of int size survive it exactly, but a float widened to double
    // keeps its rounding: 0.1f would not equal 0.1. The one fraction expected in the table, 1.75,
    // is exact in both types.
    template <class A, class E>
    Row(const char* name, A a, E e)
        : field(name), actual(static_cast<double>(a)), expected(static_cast<double>(e)) {}
    // Points at a string literal, which lives as long as the program, so the row need not own the
    // text.
    const char* field;
    double actual;
    double expected;
};

// A newly created settings object carries these values (the designers' values come from content).
TEST(GameSettingsDefaultsTest, NewSettingsHoldTheDocumentedDefaults) {
    // The object is const, so the accessors used below must be callable on a const object.
    const vyr::GameSettings s;
    const auto& mediumPacks = s.MediumCurrency().packs;
    // The rows below index packs 0 to 2, so a wrong size must stop the test here rather than let
    // them read past the end.
    ASSERT_EQ(mediumPacks.size(), 3u);
    // Flags are listed as 0 or 1, so useLoadingScreen is expected true and canRefuse false. Empty
    // texts are checked by a size of 0, and a missing balance by has_value being 0. Amounts and
    // durations are turned into numbers first; the reset duration of 86400 seconds is 24 x 60 x
    // 60, one day. Enum rows with a bare number also pin the enumerator's value, so the three pack
    // types must stay 1, 2 and 3.
    const Row rows[] = {
        {"useLoadingScreen", s.useLoadingScreen, 1},
        {"resetDelay", s.resetDelay, 3},
        {"saveInterval", s.saveInterval, 10},
        {"retrievedPurchasesDelay", s.retrievedPurchasesDelay, 10},
        {"timerMergeInfo", s.timerMergeInfo, 5},
        {"waveUnlockShop", s.waveUnlockShop, 13},
        {"rewardUnlockShop", s.rewardUnlockShop, 100},
        {"roundCountMoneyBonus", s.roundCountMoneyBonus, 8},
        {"roundCountTowerPickupInfo", s.roundCountTowerPickupInfo, 8},
        {"multiplierOfflineEarnings", s.multiplierOfflineEarnings, 2},
        {"premiumCurrencyDailyReward", s.premiumCurrencyDailyReward, 3},
        {"distanceTouchSnap", s.distanceTouchSnap, 1.75},
        {"offsetDragging.x", s.offsetDragging.x, 0},
        {"offsetDragging.y", s.offsetDragging.y, 0},
        {"offsetDragging.z", s.offsetDragging.z, 0},
        {"levelUpStashTitle empty", s.levelUpStashTitle.size(), 0},
        {"levelUpStashInfo empty", s.levelUpStashInfo.size(), 0},
        {"gameBalanceControl set", s.gameBalanceControl.has_value(), 0},
        {"BonusPickupSettings.mediumCurrencyBagUnlockWave",
         vyr::BonusPickupSettings{}.mediumCurrencyBagUnlockWave, 9},
        {"BonusPickupSettings.rouletteLimitEnabled", vyr::BonusPickupSettings{}.rouletteLimitEnabled, 0},
        {"BonusPickupSettings.rouletteLimit", vyr::BonusPickupSettings{}.rouletteLimit, 5},
        {"BonusPickupSettings.rouletteLimitResetDuration (s)",
         vyr::BonusPickupSettings{}.rouletteLimitResetDuration.Seconds(), 86400},
        {"BonusPickupSettings.minSpawnDistance", vyr::BonusPickupSettings{}.minSpawnDistance, 2},
        {"BonusPickupSettings.mediumCurrencyBagShowDuration",
         vyr::BonusPickupSettings{}.mediumCurrencyBagShowDuration, 10},
        {"BonusPickupSettings.rouletteBagShowDuration", vyr::BonusPickupSettings{}.rouletteBagShowDuration,
         10},
        {"BonusPickupSettings.towerBagShowDuration", vyr::BonusPickupSettings{}.towerBagShowDuration, 10},
        {"packs[0].type Small", mediumPacks[0].type, 1},
        {"packs[0].hardCurrencyPrice", mediumPacks[0].hardCurrencyPrice.ToDouble(), 100},
        {"packs[0].mediumCurrencyGain", mediumPacks[0].mediumCurrencyGain.ToDouble(), 1000},
        {"packs[0].purchaseParticleSpawnCount", mediumPacks[0].purchaseParticleSpawnCount, 10},
        {"packs[1].type Medium", mediumPacks[1].type, 2},
        {"packs[1].hardCurrencyPrice", mediumPacks[1].hardCurrencyPrice.ToDouble(), 200},
        {"packs[1].mediumCurrencyGain", mediumPacks[1].mediumCurrencyGain.ToDouble(), 2000},
        {"packs[1].purchaseParticleSpawnCount", mediumPacks[1].purchaseParticleSpawnCount, 10},
        {"packs[2].type Large", mediumPacks[2].type, 3},
        {"packs[2].hardCurrencyPrice", mediumPacks[2].hardCurrencyPrice.ToDouble(), 500},
        {"packs[2].mediumCurrencyGain", mediumPacks[2].mediumCurrencyGain.ToDouble(), 5000},
        {"packs[2].purchaseParticleSpawnCount", mediumPacks[2].purchaseParticleSpawnCount, 10},
        {"reimbursement.towerReimbursementCount", s.reimbursement.towerReimbursementCount, 250},
        {"FTUE.waveBoosterIndicatorShow", s.FTUE().waveBoosterIndicatorShow, 8},
        {"ResourceConversion.costCardCommon", s.ResourceConversion().costCardCommon, 1},
        {"ResourceConversion.costCardRare", s.ResourceConversion().costCardRare, 1},
        {"ResourceConversion.costCardEpic", s.ResourceConversion().costCardEpic, 1},
        {"ResourceConversion.costCardLegendary", s.ResourceConversion().costCardLegendary, 1},
        {"ResourceConversion.costMediumCurrency", s.ResourceConversion().costMediumCurrency, 1},
        {"tutorials.bossRetryRemindInterval", s.tutorials.bossRetryRemindInterval, 2},
        {"tutorials.bossRetryRemindCount", s.tutorials.bossRetryRemindCount, 2},
        {"topUI.HitsHard", s.topUI.HitsHard, 1},
        {"topUI.HitsImpossible", s.topUI.HitsImpossible, 1},
        {"uiSettings.leaderboard.contestantPaddingBottom", s.uiSettings.leaderboard.contestantPaddingBottom,
         2},
        {"uiSettings.leaderboard.generalAnimation OpenMenu", s.uiSettings.leaderboard.generalAnimation, 2},
        {"hapticSettings.towerDraggingShot", s.hapticSettings.towerDraggingShot, HapticFeedback::Medium},
        {"hapticSettings.roulettePressed", s.hapticSettings.roulettePressed, HapticFeedback::Light},
        {"hapticSettings.towerMerge", s.hapticSettings.towerMerge, HapticFeedback::Light},
        {"hapticSettings.failedWave", s.hapticSettings.failedWave, HapticFeedback::Medium},
        {"hapticSettings.lootboxBeginner", s.hapticSettings.lootboxBeginner, HapticFeedback::Light},
        {"hapticSettings.lootboxIntermediate", s.hapticSettings.lootboxIntermediate, HapticFeedback::Medium},
        {"hapticSettings.lootboxMaster", s.hapticSettings.lootboxMaster, HapticFeedback::Heavy},
        {"hapticSettings.cardRevealCommon", s.hapticSettings.cardRevealCommon, HapticFeedback::Light},
        {"hapticSettings.cardRevealRare", s.hapticSettings.cardRevealRare, HapticFeedback::Medium},
        {"hapticSettings.cardRevealEpic", s.hapticSettings.cardRevealEpic, HapticFeedback::Medium},
        {"hapticSettings.cardRevealLegendary", s.hapticSettings.cardRevealLegendary, HapticFeedback::Heavy},
        {"hapticSettings.buttonPress", s.hapticSettings.buttonPress, HapticFeedback::Light},
        {"userInteractions.userNameMinimumLength", s.userInteractions.userNameMinimumLength, 10},
        {"userInteractions.userNameMaximumLength", s.userInteractions.userNameMaximumLength, 50},
        {"userInteractions.playerNameGenerator DefaultPlayer", s.userInteractions.playerNameGenerator, 1},
        {"AskAgainQuestionData.askAgainAfterXDays", vyr::AskAgainQuestionData{}.askAgainAfterXDays, 7},
        {"UserInteractionsData.canRefuse", vyr::UserInteractionsData{}.canRefuse, 0},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong default, each
    // with its field name.
    for (const Row& row : rows) {
        EXPECT_EQ(row.actual, row.expected) << row.field;
    }
    // Texts do not fit the numeric table, so they are compared directly; letter case and the full
    // stops count.
    EXPECT_EQ(s.tutorials.textBossRetry, "ftueBossRetry");
    EXPECT_EQ(s.userInteractions.txtTooShort, "username is too short.");
    EXPECT_EQ(s.userInteractions.txtTooLong, "username is too long.");
    EXPECT_EQ(s.userInteractions.txtNotAllowed, "username is not allowed.");
    EXPECT_EQ(vyr::UserInteractionsData{}.wordingYes, "Claim");
    EXPECT_EQ(vyr::BonusPickupSettings{}.FieldName(), "BonusPickupSettings");
    // A new block passes its own check even when the argument is null.
    EXPECT_TRUE(vyr::BonusPickupSettings{}.SanityCheck(nullptr));
}

} // namespace
