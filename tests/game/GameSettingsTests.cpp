/*
 * Checks how the game settings answer for card upgrades, boss rewards, wave sizes, lootboxes,
 * bonus bags and resource conversion. Balance values can be read only after Init has put a balance
 * in force, while bonus bag values come through source functions whose current answer counts.
 * Table lookups give a pointer to an entry, null when nothing fits; some card types give a shared
 * error row instead.
 */
#include "game/GameSettings.h"
#include "services/CardSetup.h"
#include "support/LogCapture.h"
#include "support/WarningCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vyr::CardID;
using vyr::CardLevelUpRequirement;
using vyr::CohortType;
using vyr::GameSettings;

// The currency amount is a filler, as the tests tell rows apart by level and duplicates.
CardLevelUpRequirement Row(int level, std::uint32_t duplicates) {
    return CardLevelUpRequirement{level, duplicates, vyr::BigValue(100.0)};
}

vyr::CardSetup Card(CardID id) {
    vyr::CardSetup setup;
    setup.cardID = id;
    return setup;
}

// A remote settings stand-in: its blocks can be changed between calls.
class FakeRemoteSettings : public vyr::IRemoteSettings {
public:
    // The getters return the public blocks by reference, so an edit to a block shows on the next
    // call and addresses can be compared.
    const vyr::BonusPickupBalance& BonusPickupBalance() const override { return balance; }
    const vyr::BonusPickupSettings& BonusPickupSettings() const override { return settings; }
    const vyr::BossReward& PremiumBossReward() const override { return bossReward; }

    vyr::BonusPickupBalance balance;
    vyr::BonusPickupSettings settings;
    vyr::BossReward bossReward;
};

using vyrtest::WarningCapture;

// The row in force is the one with the highest level not above the level asked for. With rows 1, 5
// and 10, level 7 gets row 5 and level 12 gets row 10, while 0 and -3 lie below every row and get
// null.
TEST(GameSettingsTest, GetCLURTakesTheExactLevelElseTheHighestRowBelow) {
    const std::vector<CardLevelUpRequirement> table = {Row(1, 11), Row(5, 55), Row(10, 100)};
    struct Case {
        int level;
        int expectedLevel; // -1: none
    };
    for (const Case c : {Case{5, 5}, Case{7, 5}, Case{12, 10}, Case{1, 1}, Case{0, -1}, Case{-3, -1}}) {
        const CardLevelUpRequirement* found = GameSettings::GetCLUR(c.level, table);
        if (c.expectedLevel < 0) {
            EXPECT_EQ(found, nullptr) << "level " << c.level;
        } else {
            ASSERT_NE(found, nullptr) << "level " << c.level;
            EXPECT_EQ(found->level, c.expectedLevel) << "level " << c.level;
        }
    }
    EXPECT_EQ(GameSettings::GetCLUR(3, {}), nullptr);
}

TEST(GameSettingsTest, GetCLURNeedsNoOrderAndKeepsTheEarlierOfEqualLevels) {
    // For level 4 both rows at 3 qualify and the first wins, giving 31 and not 32. For level 8 the
    // row at 6 wins although it stands after the row at 10.
    const std::vector<CardLevelUpRequirement> table = {Row(10, 100), Row(3, 31), Row(3, 32), Row(6, 60),
                                                       Row(20, 1)};
    EXPECT_EQ(GameSettings::GetCLUR(4, table)->duplicatesNeeded, 31u);
    EXPECT_EQ(GameSettings::GetCLUR(8, table)->duplicatesNeeded, 60u);
    EXPECT_EQ(GameSettings::GetCLUR(3, table)->duplicatesNeeded, 31u);
}

TEST(GameSettingsTest, GetCardLevelUpRequirementChoosesTheTableByKindAndRarity) {
    GameSettings settings;
    // The six tables differ only in their duplicate count, 1 to 6, so the number found names the
    // table that was used. Their single row is at level 2 while level 3 is asked for, so the
    // fallback to a lower row is exercised as well.
    settings.cardsNeededCommon = {Row(2, 1)};
    settings.cardsNeededRare = {Row(2, 2)};
    settings.cardsNeededEpic = {Row(2, 3)};
    settings.cardsNeededLegendary = {Row(2, 4)};
    settings.cardsNeededStash = {Row(2, 5)};
    settings.cardsNeededRoulette = {Row(2, 6)};
    struct Case {
        CardID card;
        long expectedDuplicates; // -1: none, -2: the ERROR row
    };
    const Case cases[] = {
        {CardID::C_TowerSTC, 1},
        {CardID::R_TowerSTC_Cripple, 2},
        {CardID::E_TowerSplash, 3},
        {CardID::L_TowerAntiAir, 4},
        {CardID::C_Stash, 5},
        {CardID::C_Roulette, 6},
        {CardID::C_Money, -1},
        {CardID::R_Gems, -1},
        {CardID::C_ALLY_2, -1},
        {CardID::C_MediumCurrency, -1},
        {static_cast<CardID>(100500), -1}, // hundreds digit 5: NONE
        {static_cast<CardID>(511000), 1},  // its definition reports Common beyond the four rarity digits
    };
    for (const Case& c : cases) {
        const CardLevelUpRequirement* found = settings.GetCardLevelUpRequirement(Card(c.card), 3);
        const int id = static_cast<int>(c.card);
        if (c.expectedDuplicates == -1) {
            EXPECT_EQ(found, nullptr) << id;
        } else {
            ASSERT_NE(found, nullptr) << id;
            EXPECT_EQ(found->duplicatesNeeded, static_cast<std::uint32_t>(c.expectedDuplicates)) << id;
        }
    }
}

TEST(GameSettingsTest, StashCardsUseTheStashTableWhateverTheirRarityAndUnlockablesTheErrorRow) {
    GameSettings settings;
    settings.cardsNeededStash = {Row(1, 9)};
    settings.cardsNeededRare = {Row(1, 1)};
    // The rare table also has a row for level 1, so finding 9 rather than 1 shows that the stash
    // table was used.
    const auto* found = settings.GetCardLevelUpRequirement(Card(static_cast<CardID>(200200)), 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->duplicatesNeeded, 9u);

    using vyr::CardRarity;
    using vyr::CardType;
    // The error row is compared by address because callers get the one shared object. It answers
    // for a kind with no rule, such as UNLOCKABLE or the cast value 9. A tower with a rarity that
    // has no table gets null instead, so callers must handle both results.
    EXPECT_EQ(settings.GetCardLevelUpRequirement(CardType::UNLOCKABLE, CardRarity::Common, 1),
              &CardLevelUpRequirement::ERROR);
    EXPECT_EQ(settings.GetCardLevelUpRequirement(static_cast<CardType>(9), CardRarity::Common, 1),
              &CardLevelUpRequirement::ERROR);
    EXPECT_EQ(settings.GetCardLevelUpRequirement(CardType::TOWER, CardRarity::Ally, 1), nullptr);
    EXPECT_EQ(settings.GetCardLevelUpRequirement(CardType::TOWER, CardRarity::Rare, 1)->duplicatesNeeded, 1u);
    EXPECT_EQ(CardLevelUpRequirement::ERROR.level, 0);
    // This is the largest 32-bit unsigned value, so no count held in that type can exceed it.
    EXPECT_EQ(CardLevelUpRequirement::ERROR.duplicatesNeeded, 4294967295u);
    EXPECT_EQ(CardLevelUpRequirement::ERROR.mediumCurrencyNeeded.ToDouble(), 999999999999.0);
}

TEST(GameSettingsTest, PremiumBossRewardTable) {
    FakeRemoteSettings remote;
    struct Case {
        int base;
        float factor;
        int bossLevel;
        double gems;
    };
    // The reward is base x floor(1 + factor x level), with a base of 0 or less replaced by 10. For
    // base 1, factor 2 and level 10 that is 1 x floor(21) = 21. The fractional factors are powers
    // of two, so no rounding error can tip the floor.
    const Case cases[] = {
        {10, 0.5f, 3, 20.0},  // 10 x floor(2.5)
        {0, -1.0f, 1, 10.0},  // no base: 10; a negative factor counts as 0
        {0, -1.0f, 50, 10.0}, //
        {-5, 0.0f, 7, 10.0},  //
        {25, 1.0f, 0, 25.0},  //
        {25, 1.0f, 4, 125.0}, // 25 x 5
        {3, 0.25f, 3, 3.0},   // floor(1.75)
        {1, 2.0f, 10, 21.0},  // a base of 1 is kept
    };
    for (const Case& c : cases) {
        remote.bossReward.premiumBase = c.base;
        remote.bossReward.premiumFactor = c.factor;
        EXPECT_EQ(GameSettings::GetPremiumBossReward(remote, c.bossLevel).ToDouble(), c.gems)
            << c.base << " " << c.factor << " " << c.bossLevel;
    }
}

TEST(GameSettingsTest, InitPutsTheControlBalanceInForceWhateverTheCohort) {
    GameSettings settings;
    settings.gameBalanceControl.emplace();
    settings.gameBalanceControl->waveEnemyCount = 7;
    settings.adSettings.boostTimersA.lengthBonusMoney = {1, 2, 3, 4};
    for (CohortType cohort : {CohortType::None, CohortType::Control, CohortType::DamageV1,
                              CohortType::GemsHigh, CohortType::RouletteBag_2Levels}) {
        // Both results are cleared in each pass, so a value left over from the previous cohort
        // cannot make the checks succeed.
        settings.gameBalanceUsed = nullptr;
        settings.adSettings.boostTimersUsed = {};
        settings.Init(cohort);
        // The balance in use is a pointer into the optional, not a copy, so that optional must
        // stay filled while the pointer is in use.
        ASSERT_EQ(settings.gameBalanceUsed, &*settings.gameBalanceControl);
        EXPECT_EQ(settings.waveEnemyCount(), 7);
        EXPECT_EQ(settings.adSettings.boostTimersUsed.lengthBonusMoney, (std::vector<float>{1, 2, 3, 4}));
    }
}

TEST(GameSettingsTest, InitWithoutAControlBalanceWarnsAndAnswersNoBalanceValue) {
    GameSettings settings;
    WarningCapture warnings;
    // Init does not fail without a control balance: it logs one warning that names the cohort and
    // leaves the pointer null. The failure comes later, as a logic_error from the reads below.
    settings.Init(CohortType::GemsLow);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(
        warnings.lines[0],
        "[VYR]: [VYR][Balance] Cohort GemsLow is using a balance that is null, using control as fallback");
    EXPECT_EQ(settings.gameBalanceUsed, nullptr);
    EXPECT_THROW(settings.waveEnemyCount(), std::logic_error);
    EXPECT_THROW(settings.GetEnemyWaveCount(1), std::logic_error);
}

TEST(GameSettingsTest, BalanceValuesBeforeInitAreRefused) {
    GameSettings settings;
    settings.gameBalanceControl.emplace();
    // Having a control balance is not enough; until Init has chosen it, reading a value throws.
    EXPECT_THROW(settings.speedTowerAttack(), std::logic_error);
}

TEST(GameSettingsTest, GetEnemyWaveCountGrowsPerInvasionAndIsCapped) {
    GameSettings settings;
    settings.gameBalanceControl.emplace();
    settings.Init(CohortType::None);
    struct Case {
        int invasion;
        int enemies;
    };
    // With the default balance the count is 10 plus one for each full ten invasions, up to 30: 55
    // gives 10 + 5 = 15, and 250 would give 35 but is held at 30.
    for (const Case c : {Case{0, 10}, Case{9, 10}, Case{10, 11}, Case{55, 15}, Case{199, 29}, Case{200, 30},
                         Case{250, 30}, Case{100000, 30}}) {
        EXPECT_EQ(settings.GetEnemyWaveCount(c.invasion), c.enemies) << c.invasion;
    }
    // The cap is changed after Init and still takes effect, as Init keeps a pointer to this
    // balance. Invasion 40 would give 14 and is cut to 12.
    settings.gameBalanceControl->maximumWaveEnemyCount = 12;
    EXPECT_EQ(settings.GetEnemyWaveCount(40), 12);
}

TEST(GameSettingsTest, GetInvasionWaveCountExceedsTheMaximumOnlyWithoutClamp) {
    GameSettings settings;
    settings.gameBalanceControl.emplace();
    settings.Init(CohortType::None);
    struct Case {
        int count;
        bool clamp;
        int waves;
    };
    // The result is 3 plus one wave for every full 4 in the count, limited to 10 when clamping: 27
    // gives 3 + 6 = 9, and 40 gives 13, which the clamp cuts to 10.
    for (const Case c : {Case{0, true, 3}, Case{3, true, 3}, Case{4, true, 4}, Case{27, true, 9},
                         Case{28, true, 10}, Case{40, true, 10}, Case{40, false, 13}}) {
        EXPECT_EQ(settings.GetInvasionWaveCount(c.count, c.clamp), c.waves) << c.count << " " << c.clamp;
    }
}

TEST(GameSettingsTest, GetLootboxCostAndGenericLootboxTakeTheFirstOfTheirType) {
    GameSettings settings;
    // Master is listed twice, so 400 and not 999 shows that the first entry wins.
    settings.lootboxCost = {{vyr::LootBoxType::Master, vyr::BigValue(400.0)},
                            {vyr::LootBoxType::Beginner, vyr::BigValue(50.0)},
                            {vyr::LootBoxType::Master, vyr::BigValue(999.0)}};
    ASSERT_NE(settings.GetLootboxCost(vyr::LootBoxType::Master), nullptr);
    EXPECT_EQ(settings.GetLootboxCost(vyr::LootBoxType::Master)->cost.ToDouble(), 400.0);
    EXPECT_EQ(settings.GetLootboxCost(vyr::LootBoxType::Beginner)->cost.ToDouble(), 50.0);
    EXPECT_EQ(settings.GetLootboxCost(vyr::LootBoxType::Intermediate), nullptr);

    vyr::LootboxDefinition first;
    first.boxType = vyr::LootBoxType::Intermediate;
    first.name = "first";
    vyr::LootboxDefinition second = first;
    second.name = "second";
    settings.lootboxes.generic = {first, second};
    ASSERT_NE(settings.GetGenericLootbox(vyr::LootBoxType::Intermediate), nullptr);
    EXPECT_EQ(settings.GetGenericLootbox(vyr::LootBoxType::Intermediate)->name, "first");
    EXPECT_EQ(settings.GetGenericLootbox(vyr::LootBoxType::Master), nullptr);
}

TEST(GameSettingsTest, BonusBagValuesFollowTheLiveRemoteSettingsAndTheCohort) {
    GameSettings settings;
    FakeRemoteSettings remote;
    const FakeRemoteSettings* current = nullptr;
    CohortType cohort = CohortType::Control;
    // The lambdas capture by reference, so assigning current or cohort later in the test changes
    // what the next read sees, without setting a source again.
    settings.SetRemoteSettingsSource([&current] { return current; });
    settings.SetCohortSource([&cohort] { return cohort; });

    EXPECT_EQ(settings.MoneyBagReward(), 10); // no remote settings yet: a new block's values
    EXPECT_EQ(settings.BonusPickup().rouletteLimit, 5);

    current = &remote;
    remote.balance.moneyBagReward = 33;
    remote.balance.mediumCurrencyBagCooldownTime = 90.0f;
    remote.balance.towerBagDropChance.chance = 0.25f;
    remote.balance.rouletteBagReward = 6;
    remote.balance.rouletteBagRewardB = 1;
    remote.settings.rouletteLimit = 9;
    EXPECT_EQ(settings.MoneyBagReward(), 33);
    EXPECT_EQ(settings.MediumCurencyCooldownTime(), 90.0f);
    EXPECT_EQ(settings.TowerBagDropChance().Percent(), 25);
    EXPECT_EQ(settings.BonusPickup().rouletteLimit, 9);
    EXPECT_EQ(&settings.Balance(), &remote.balance);

    EXPECT_EQ(settings.RouletteBagReward(), 6);
    // For this cohort the second reward field counts: the answer moves from 6 to 1, then to 3 when
    // that field is edited.
    cohort = CohortType::RouletteBag_2Levels;
    EXPECT_EQ(settings.RouletteBagReward(), 1);
    remote.balance.rouletteBagRewardB = 3;
    EXPECT_EQ(settings.RouletteBagReward(), 3);
}

TEST(GameSettingsTest, MediumCurrencyPacksAndTheirLookup) {
    GameSettings settings;
    const auto* large = settings.MediumCurrency().TryGetPackData(vyr::MediumCurrencyPackType::Large);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->hardCurrencyPrice.ToDouble(), 500.0);
    EXPECT_EQ(large->mediumCurrencyGain.ToDouble(), 5000.0);
    EXPECT_EQ(large->purchaseParticleSpawnCount, 10);
    // The capture starts after the successful lookup, so the single error it must hold comes from
    // the failed one.
    vyrtest::LogCapture log;
    EXPECT_EQ(settings.MediumCurrency().TryGetPackData(vyr::MediumCurrencyPackType::INVALID), nullptr);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              (std::vector<std::string>{"[VYR]: [Medium Currency] No pack data defined for 'INVALID'"}));
}

TEST(GameSettingsTest, ConversionCostPricesCardsByRarityAndRefusesOtherRarities) {
    vyr::GameSettings::ResourceConversionSettings costs;
    costs.costCardCommon = 2;
    costs.costCardRare = 5;
    costs.costCardEpic = 11;
    costs.costCardLegendary = 40;
    costs.costMediumCurrency = 3;
    // The cost is cards x the price of their rarity plus medium currency x its price: 4 x 2 + 10 x
    // 3 = 38, and for two Epic cards 2 x 11 + 1 x 3 = 25.
    EXPECT_EQ(costs.GetConversionCost(4, vyr::CardRarity::Common, 10), 38);
    EXPECT_EQ(costs.GetConversionCost(1, vyr::CardRarity::Rare, 0), 5);
    EXPECT_EQ(costs.GetConversionCost(2, vyr::CardRarity::Epic, 1), 25);
    EXPECT_EQ(costs.GetConversionCost(3, vyr::CardRarity::Legendary, 0), 120);
    try {
        costs.GetConversionCost(1, vyr::CardRarity::Legendary_New, 0);
        // Reached only if the call returns; a rarity without a price has to throw rather than
        // count as free.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid CardRarity value provided: Legendary_New");
    }
}

} // namespace
