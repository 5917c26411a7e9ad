/*
 * Checks the state object that joins a card's saved record with its definition and answers for
 * level, requirement, maximum and tower statistics. A test first gives the world a record and
 * currency, then asks for the state and drives it with LevelUp. Levelling spends copies and
 * currency together or leaves both alone. The kinds differ in their limits, so towers, the stash,
 * the roulette and allies each have their own cases.
 */
#include "app/GameController.h"
#include "cards/CardWorld.h"
#include "game/CardLevelUpRequirement.h"
#include "platform/AppAnalytics.h"
#include "towers/CardState.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using vyr::CardID;
using vyr::CardLevelUpRequirement;
using vyr::CardType;

struct CardStateFixture : ::testing::Test {
    // The world has to stay the first member, because the two references below are initialized
    // from it.
    vyrtest::CardWorld world;
    vyr::CardController& cards = world.cards;
    vyr::TowerSetup& stc = world.AddTower(CardID::C_TowerSTC);

    // The definitions go in before Initialize. R_TowerSTC is left without one, and the tests use
    // it as the card that has a record only.
    CardStateFixture() {
        world.AddTower(CardID::L_TowerSplash_Mortar);
        world.AddCardSetup(CardID::C_Stash);
        world.AddCardSetup(CardID::C_Roulette);
        world.AddAlly(CardID::C_ALLY_1);
        world.Initialize();
    }
};

TEST_F(CardStateFixture, TheRequirementIsTheRowOfTheLevelReachedOrTheHighestBelowIt) {
    // Rows for levels 2, 3 and 5, with 4 left out to show the step down to a lower row.
    world.settings.cardsNeededCommon = {
        {2, 5, vyr::BigValue(10.0)}, {3, 6, vyr::BigValue(20.0)}, {5, 7, vyr::BigValue(30.0)}};
    struct Case {
        int savedLevel;
        int rowLevel; // 0: none
    };
    // Saved level n reaches shown level n + 2.
    for (const Case c : {Case{0, 2}, Case{1, 3}, Case{2, 3}, Case{3, 5}, Case{7, 5}}) {
        world.Own(CardID::C_TowerSTC, c.savedLevel, 0);
        const CardLevelUpRequirement* row = cards.GetCardState(CardID::C_TowerSTC)->GetLevelUpRequirement();
        ASSERT_NE(row, nullptr) << c.savedLevel;
        EXPECT_EQ(row->level, c.rowLevel) << c.savedLevel;
    }
    // With row 3 alone, saved level 0 reaches 2 and finds nothing at or below it. The 99 copies do
    // not help: without a row there is no level-up.
    world.settings.cardsNeededCommon = {{3, 6, vyr::BigValue(20.0)}};
    world.Own(CardID::C_TowerSTC, 0, 99);
    const auto state = cards.GetCardState(CardID::C_TowerSTC);
    EXPECT_EQ(state->GetLevelUpRequirement(), nullptr) << "every row lies above level 2";
    EXPECT_FALSE(state->GetHasEnoughDuplicates(0));
    EXPECT_FALSE(state->CanLevelUp(0));
    EXPECT_EQ(state->GetLockedCardLevelUpRequirement(), nullptr);
}

TEST_F(CardStateFixture, CardsWithoutARecordOrADefinitionNeverLevelUp) {
    const auto notOwned = cards.GetCardState(CardID::L_TowerSplash_Mortar);
    EXPECT_EQ(notOwned->data, nullptr);
    // ERROR is one shared object and is compared by address. It stands for a missing record or
    // definition, whereas null means that the table has no fitting row, so callers have to tell
    // the two apart.
    EXPECT_EQ(notOwned->GetLevelUpRequirement(), &CardLevelUpRequirement::ERROR);
    EXPECT_EQ(notOwned->GetLockedCardLevelUpRequirement()->level, 2)
        << "a locked card shows its first level-up";
    EXPECT_FALSE(notOwned->CanLevelUp(1000));
    EXPECT_EQ(notOwned->Level(), 0);

    world.Own(CardID::R_TowerSTC, 0, 50);
    const auto undefined = cards.GetCardState(CardID::R_TowerSTC);
    EXPECT_EQ(undefined->definition, nullptr);
    EXPECT_EQ(undefined->GetLevelUpRequirement(), &CardLevelUpRequirement::ERROR);
    // CardIDeither takes whichever half exists. The two strict forms throw when their own half is
    // missing: CardIDdefinition without a definition, CardIDdata without a record.
    EXPECT_EQ(undefined->CardIDeither(), CardID::R_TowerSTC) << "the record names it";
    EXPECT_EQ(undefined->GetRarity(), vyr::CardRarity::Common) << "without a definition";
    EXPECT_THROW(static_cast<void>(undefined->CardIDdefinition()), std::logic_error);
    EXPECT_EQ(notOwned->CardIDdefinition(), CardID::L_TowerSplash_Mortar);
    EXPECT_THROW(static_cast<void>(notOwned->CardIDdata()), std::logic_error);
}

TEST_F(CardStateFixture, MaximumLevelsAndKindsOfTheStates) {
    struct Case {
        CardID id;
        CardType kind;
        int maxLevel;
    };
    // The maximum depends on kind and rarity: a common tower goes to 10, a legendary one to 8. The
    // roulette's largest int works as no limit.
    for (const Case c :
         {Case{CardID::C_TowerSTC, CardType::TOWER, 10},
          Case{CardID::L_TowerSplash_Mortar, CardType::TOWER, 8}, Case{CardID::C_Stash, CardType::STASH, 5},
          Case{CardID::C_Roulette, CardType::ROULETTE, std::numeric_limits<int>::max()},
          Case{CardID::C_ALLY_1, CardType::ALLY, 10}, Case{CardID::L_Gems, CardType::ITEM, 8}}) {
        const auto state = cards.GetCardState(c.id);
        ASSERT_TRUE(state) << vyr::EnumNameOrNumber(c.id);
        EXPECT_EQ(state->Type(), c.kind) << vyr::EnumNameOrNumber(c.id);
        EXPECT_EQ(state->maxLevel, c.maxLevel) << vyr::EnumNameOrNumber(c.id);
    }
}

TEST_F(CardStateFixture, ATowerCardLevelsUpToItsMaximumAndNoFurther) {
    // Shown level 10 takes 10 copies; past it the highest row (10 again) is the one asked for.
    world.Own(CardID::C_TowerSTC, 8, 30);
    world.GiveMediumCurrency(5000.0);
    const auto state = cards.GetCardState(CardID::C_TowerSTC);
    // Cleared so that the check below proves that LevelUp itself marks the collection for saving.
    cards.save_dirtyCollection = false;

    state->LevelUp();
    EXPECT_EQ(state->Level(), 9);
    EXPECT_EQ(state->data->available, 20u);
    EXPECT_DOUBLE_EQ(world.currency.MediumCurrency().ToDouble(), 4000.0) << "the row of level 10 costs 1000";
    EXPECT_TRUE(cards.save_dirtyCollection);
    EXPECT_FALSE(state->IsMaxLevel());

    state->LevelUp();
    EXPECT_EQ(state->Level(), 10);
    EXPECT_TRUE(state->IsMaxLevel());
    EXPECT_FALSE(state->IsMaxedOut()) << "the highest row still asks 10 copies and 10 are spare";

    // Taken at the maximum, to show that a refused call leaves the currency as it was.
    const double before = world.currency.MediumCurrency().ToDouble();
    state->LevelUp();
    EXPECT_EQ(state->Level(), 10) << "the maximum holds";
    EXPECT_EQ(state->data->available, 10u) << "nothing spent";
    EXPECT_DOUBLE_EQ(world.currency.MediumCurrency().ToDouble(), before);
    // Maxed out means the highest level and too few copies for the highest row: 10 spare copies
    // are still enough for it, 9 are not.
    state->data->available = 9;
    EXPECT_TRUE(state->IsMaxedOut());
}

TEST_F(CardStateFixture, ARefusedLevelUpChangesNothing) {
    world.Own(CardID::C_TowerSTC, 0, 2);
    // The 2 copies suffice and the currency is 1 short, so the price alone causes the refusal.
    world.GiveMediumCurrency(199.0); // the row of level 2 costs 200
    const auto state = cards.GetCardState(CardID::C_TowerSTC);
    EXPECT_TRUE(state->GetHasEnoughDuplicates(0));
    EXPECT_FALSE(state->CanAffordLevelUp());
    state->LevelUp();
    EXPECT_EQ(state->Level(), 0);
    EXPECT_EQ(state->data->available, 2u);
    EXPECT_DOUBLE_EQ(world.currency.MediumCurrency().ToDouble(), 199.0);
    EXPECT_TRUE(state->GetHasEnoughDuplicates(0));
    EXPECT_FALSE(cards.GetCardState(CardID::C_TowerSTC)->GetHasEnoughDuplicates(0) == false);
    // The argument is added to the stock: 1 spare and 1 extra meet the 2 that are needed.
    state->data->available = 1;
    EXPECT_TRUE(state->GetHasEnoughDuplicates(1)) << "extra copies reckoned with";
}

TEST_F(CardStateFixture, TheRouletteHasNoMaximumAndAlliesNeverLevelUpThemselves) {
    world.Own(CardID::C_Roulette, 40, 3);
    world.GiveMediumCurrency(1000.0);
    const auto roulette = cards.GetCardState(CardID::C_Roulette);
    EXPECT_FALSE(roulette->IsMaxLevel());
    EXPECT_FALSE(roulette->IsMaxedOut());
    // Takes 2 of the 3 copies. Saved level 41 is reported as 42, since the shown level is one
    // above the saved one.
    roulette->LevelUp();
    EXPECT_EQ(roulette->Level(), 41) << "the last row holds beyond";
    EXPECT_EQ(roulette->data->available, 1u);
    // back() on an empty list is undefined, so the test stops here if nothing was reported.
    ASSERT_FALSE(platform::AppAnalytics::Events().empty());
    const auto& levelUp = platform::AppAnalytics::Events().back();
    EXPECT_EQ(levelUp.name, "Gacha_Card_Levelup");
    EXPECT_EQ(levelUp.parameters,
              (platform::AppAnalytics::Parameters{{"Card_Type", "Roulette"}, {"Level", "42"}}));

    world.Own(CardID::C_ALLY_1, 3, 50);
    const auto ally = cards.GetCardState(CardID::C_ALLY_1);
    // Allies count as being at the maximum whatever their level: this one is at 3, although its
    // maxLevel is 10.
    EXPECT_TRUE(ally->IsMaxLevel());
    EXPECT_TRUE(ally->IsMaxedOut());
    EXPECT_EQ(ally->GetLevelUpRequirement(), nullptr) << "allies have no table";
    ally->LevelUp();
    EXPECT_EQ(ally->Level(), 3);
}

TEST_F(CardStateFixture, TheStashStopsAtItsMaximum) {
    world.Own(CardID::C_Stash, 3, 10);
    world.GiveMediumCurrency(10000.0);
    const auto stash = cards.GetCardState(CardID::C_Stash);
    // From 3 to 4 costs 4 copies, 10 to 6. The second call reaches 5, the stash's maximum, and the
    // third changes nothing.
    stash->LevelUp();
    EXPECT_EQ(stash->Level(), 4);
    EXPECT_EQ(stash->data->available, 6u);
    stash->LevelUp();
    EXPECT_EQ(stash->Level(), 5);
    stash->LevelUp();
    EXPECT_EQ(stash->Level(), 5);
    EXPECT_TRUE(stash->IsMaxLevel());
}

TEST_F(CardStateFixture, TowerStatisticsAtTheCardLevel) {
    // A reference to the definition that the world holds, so the values set here are the ones the
    // state reads.
    vyr::TowerSetup& tower = stc;
    tower.attackType = vyr::AttackType::Lightning;
    tower.stats.damage.damageType = vyr::DamageStatistic::DamageCalculationType::Multiplied;
    tower.stats.damage.damageBase = 10.2f;
    tower.stats.speed = vyr::MinMaxFloat(1.0f, 0.0f);
    tower.stats.range = vyr::MinMaxFloat(2.0f, 4.0f);
    tower.stats.dotSteps = 3;
    tower.stats.bounce = 2;
    world.Own(CardID::C_TowerSTC, 5, 0);

    const auto state = cards.GetTowerCardSetup(CardID::C_TowerSTC);
    EXPECT_EQ(state->attackType, vyr::AttackType::Lightning);
    // The step is the level over the maximum, 5 / 10 = 0.5, and the ranges are read at that point:
    // speed halfway from 1 to 0 is 0.5, range halfway from 2 to 4 is 3.
    EXPECT_FLOAT_EQ(state->CurrentStep(), 0.5f);
    EXPECT_FLOAT_EQ(state->Speed(), 0.5f);
    EXPECT_FLOAT_EQ(state->Range(), 3.0f);
    EXPECT_FLOAT_EQ(state->Damage(), 10.2f * 0.0f) << "a multiplier of 0 at level 5";
    EXPECT_EQ(state->DotSteps(), 3);
    EXPECT_EQ(state->Bounce(), 2);

    // Set after the state was fetched and still seen by it, so the statistics are worked out at
    // each call and not stored.
    tower.stats.damage.damageMultiplier = 0.2f; // 10.2 x (0.2 x 5) = 10.2
    EXPECT_DOUBLE_EQ(state->DPS().ToDouble(), 22.0) << "ceil(10.2) = 11, 11 / 0.5";

    // The cohort is also read at the call: the same state switches formula without being fetched
    // again.
    world.game.gameState->cohort = vyr::CohortType::DamageV1;
    EXPECT_DOUBLE_EQ(state->Damage(), 0.0) << "the B formula (all zero) in the DamageV1 cohort";

    const auto undefined = cards.GetTowerCardSetup(CardID::R_TowerSTC);
    // The attack type has a default when there is no definition, but a statistic has nothing to be
    // computed from and throws.
    EXPECT_EQ(undefined->attackType, vyr::AttackType::Normal);
    EXPECT_THROW(static_cast<void>(undefined->Range()), std::logic_error);
}

} // namespace
