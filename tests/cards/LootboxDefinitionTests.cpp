/*
 * Rolls loot boxes in a small test world and checks which cards come out, in which order and how
 * many. A box gives its fixed cards first, then its rarity slots, either card by card or as stacks
 * that fill a set card amount. Further tests cover the swaps made on the rolled cards, the reroll
 * price and the counts a box reports without being rolled. Most tables here hold a single rarity,
 * so a result can be compared exactly although cards are drawn at random.
 */
#include "app/GameController.h"
#include "cards/LootboxWorld.h"
#include "engine/Random.h"
#include "services/RemoteController.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;
using vyr::CardRarity;
using vyr::CohortType;
using vyr::LootboxDefinition;
using DropCard = vyr::CoreLootboxFunctions::DropCard;
using DropRarity = vyr::CoreLootboxFunctions::DropRarity;
using vyrtest::LootboxWorld;

// A table with one certain rarity. Using a rarity that no other slot of the box asks for shows
// which cards came from the table.
vyr::LootDropTable Only(CardRarity rarity) {
    vyr::LootDropTable table;
    table.common = vyr::Percentage(rarity == CardRarity::Common ? 100 : 0);
    table.rare = vyr::Percentage(rarity == CardRarity::Rare ? 100 : 0);
    table.epic = vyr::Percentage(rarity == CardRarity::Epic ? 100 : 0);
    table.legendary = vyr::Percentage(rarity == CardRarity::Legendary ? 100 : 0);
    return table;
}

// Spells out runs, so {Common, 2}, {Rare, 1} becomes Common, Common, Rare. The order matters,
// since the tests compare whole sequences.
std::vector<CardRarity> Repeat(std::initializer_list<std::pair<CardRarity, int>> runs) {
    std::vector<CardRarity> list;
    for (const auto& [rarity, count] : runs) {
        list.insert(list.end(), static_cast<std::size_t>(count), rarity);
    }
    return list;
}

TEST(LootboxDefinitionTest, FixedCardsThenOneCardPerSlotAmountWithTheirValues) {
    LootboxWorld world;
    world.table = Only(CardRarity::Legendary);
    const LootboxDefinition box =
        LootboxWorld::Box({DropCard{CardID::C_Gems, 2}}, {DropRarity{CardRarity::Rare, 2}, DropRarity{}});
    const vyr::LootBoxResult result = world.Roll(box);
    EXPECT_EQ(LootboxWorld::Rarities(result.resultRegular),
              Repeat({{CardRarity::Common, 2}, {CardRarity::Rare, 2}, {CardRarity::Legendary, 2}}))
        << "the DropTable slot rolls on the table handed in";
    EXPECT_EQ(result.resultRegular[0], vyr::DropResult(CardID::C_Gems, vyr::BigValue(7.0)));
    EXPECT_EQ(result.resultRegular[2].value, vyr::BigValue()) << "tower cards carry no value";
    EXPECT_TRUE(result.CheckSizes(box));
    EXPECT_FALSE(result.resultPremiumSpecified());

    LootboxDefinition own = box;
    // Without this switch the box's own table would be ignored in favour of the one passed in.
    own.useDefaultDropTable = false;
    own.dropTable = Only(CardRarity::Epic);
    // The table slot is the last one, so its card is at the back.
    EXPECT_EQ(LootboxWorld::Rarities(world.Roll(own).resultRegular).back(), CardRarity::Epic)
        << "a box with its own table ignores the caller's";
}

// With useCardDropAmount on, the slots act as guarantees instead of exact amounts. Stacks of one
// rarity are added until its guarantee is met, epic before rare, and the table fills what is left
// of the card amount.
TEST(LootboxDefinitionTest, SetsFillExactlyTheCardAmountEpicGuaranteeFirstThenRare) {
    struct Case {
        const char* name;
        int cardAmount;
        vyr::MinMaxInt range;
        std::vector<DropCard> fixed;
        std::vector<CardRarity> expected;
    };
    // Traced for the second case: 11 cards in stacks of 2 give epic 2 + 2, as one stack is short
    // of 3, then rare 2, then common 2 + 2 and a last stack cut to 1.
    const std::vector<Case> cases = {
        {"one stack of 4 meets the epic guarantee of 3, the rare stack is cut",
         10,
         {4, 5},
         {DropCard{CardID::C_Gems, 2}},
         Repeat({{CardRarity::Common, 2}, {CardRarity::Epic, 4}, {CardRarity::Rare, 4}})},
        {"stacks of 2: epic until 3 copies, rare until 2, the last stack cut",
         11,
         {2, 3},
         {},
         Repeat({{CardRarity::Epic, 4}, {CardRarity::Rare, 2}, {CardRarity::Common, 5}})},
        {"a range that draws no card still ends",
         5,
         {0, 0},
         {},
         Repeat({{CardRarity::Epic, 3}, {CardRarity::Rare, 2}})},
        {"an amount not above the fixed drops rolls no set",
         1,
         {2, 5},
         {DropCard{CardID::C_Gems, 2}},
         Repeat({{CardRarity::Common, 2}})},
    };
    for (const Case& c : cases) {
        LootboxWorld world;
        world.table = Only(CardRarity::Common);
        // Rare is listed before epic, yet epic is served first. Of the two epic slots the first
        // sets the guarantee, 3 and not 7 or 10, and the common slot's 9 does not show up at all.
        LootboxDefinition box =
            LootboxWorld::Box(c.fixed, {DropRarity{CardRarity::Common, 9}, DropRarity{CardRarity::Rare, 2},
                                        DropRarity{CardRarity::Epic, 3}, DropRarity{CardRarity::Epic, 7}});
        box.useCardDropAmount = true;
        box.cardAmount = c.cardAmount;
        box.dropRange = c.range;
        const vyr::LootBoxResult result = world.Roll(box);
        EXPECT_EQ(LootboxWorld::Rarities(result.resultRegular), c.expected) << c.name;
        // CheckSizes must hold only if the amount was hit exactly. The last case ends with its 2
        // fixed cards against an amount of 1 and fails the check.
        EXPECT_EQ(result.CheckSizes(box), std::ssize(c.expected) == c.cardAmount) << c.name;
    }
}

TEST(LootboxDefinitionTest, ExtraAndRewardedPartsRollOneByOneAndOnlyRegularFixedCardsAreSwapped) {
    LootboxWorld world;
    world.table = Only(CardRarity::Common);
    world.Own(CardID::C_TowerSTC, 10, 0); // at its maximum level
    LootboxDefinition box = LootboxWorld::Box({DropCard{CardID::C_TowerSTC, 1}}, {});
    // The same maxed card in the extra part, to set the two treatments side by side.
    box.addCardsPremium = {DropCard{CardID::C_TowerSTC, 1}};
    box.addRaritiesPremium = {DropRarity{CardRarity::Epic, 1}};
    box.addRaritiesRV = {DropRarity{CardRarity::Rare, 2}};
    box.useCardDropAmount = true; // never for the extra and rewarded slots
    // Equal to the single fixed regular card, so no set is rolled. Were the amount applied to the
    // other parts, their sizes of 2 would not come out.
    box.cardAmount = 1;
    const vyr::LootBoxResult result = world.Roll(box);
    ASSERT_EQ(result.resultRegular.size(), 1u);
    EXPECT_NE(result.resultRegular[0].id, CardID::C_TowerSTC) << "the maxed card gives way";
    ASSERT_EQ(result.resultPremium.size(), 2u);
    EXPECT_EQ(result.resultPremium[0].id, CardID::C_TowerSTC) << "no table, no swap";
    EXPECT_EQ(result.resultPremium[1].id, CardID::E_TowerSTC);
    EXPECT_EQ(LootboxWorld::Rarities(result.resultRV), Repeat({{CardRarity::Rare, 2}}));
    EXPECT_TRUE(result.CheckSizes(box));
    // One regular, two extra and two rewarded cards.
    EXPECT_EQ(result.AllResults().size(), 5u);
    EXPECT_EQ(world.cards.fallbackCardRandom, CardID::C_Gems);
}

// In both gem cohorts a gem drop turns into exactly 100 medium currency, whatever its own amount
// of 7. The control cohort keeps the gems, which shows that the swap depends on the cohort.
TEST(LootboxDefinitionTest, CohortsWithoutGemsTurnEveryGemDropIntoMediumCurrency) {
    for (const CohortType cohort : {CohortType::GemsLow, CohortType::GemsHigh, CohortType::Control}) {
        LootboxWorld world;
        world.game.gameState->cohort = cohort;
        LootboxDefinition box = LootboxWorld::Box({DropCard{CardID::C_Gems, 1}}, {});
        // The same gem card goes into all three parts, so the loop over all results covers each of
        // them.
        box.addCardsPremium = box.addCards;
        box.addCardsRV = box.addCards;
        const vyr::LootBoxResult result = world.Roll(box);
        const vyr::DropResult expected =
            cohort == CohortType::Control ? vyr::DropResult(CardID::C_Gems, vyr::BigValue(7.0))
                                          : vyr::DropResult(CardID::C_MediumCurrency, vyr::BigValue(100.0));
        for (const vyr::DropResult& drop : result.AllResults()) {
            EXPECT_EQ(drop, expected) << vyr::EnumNameOrNumber(cohort);
        }
    }
}

// The box holds 2 fixed cards, 2 from the default slot and 1 extra, 5 in all. At the fallback
// price of 5 a card that makes 25, at the remote price of 3 it makes 15, and 12 without the extra
// card. A remote price below zero counts as not set.
TEST(LootboxDefinitionTest, RerollPriceIsThePerCardPriceTimesTheCardsAndNeverNegative) {
    LootboxWorld world;
    auto& remote = world.app.world.CreateGameObject("Remote").AddComponent<vyr::RemoteController>();
    LootboxDefinition box = LootboxWorld::Box({DropCard{CardID::C_Gems, 2}}, {DropRarity{}});
    box.addRaritiesPremium = {DropRarity{CardRarity::Rare, 1}};
    struct Case {
        const char* name;
        const vyr::RemoteController* remote;
        int rerollCost;
        bool includePremium;
        double price;
    };
    for (const Case& c : {Case{"no remote settings", nullptr, 0, true, 25.0},
                          Case{"remote data without a price", &remote, -1, true, 25.0},
                          Case{"a negative remote price", &remote, -40, true, 25.0},
                          Case{"the remote price", &remote, 3, true, 15.0},
                          Case{"regular cards only", &remote, 3, false, 12.0}}) {
        vyr::RemoteController::RemoteData data;
        data.rerollCost = c.rerollCost;
        remote.SetData(data);
        EXPECT_EQ(box.CalculateRerollPrice(c.remote, c.includePremium), vyr::BigValue(c.price)) << c.name;
    }
    const vyr::BaseLootboxDefinition& plain = box;
    // The qualified name calls the base version even though the object is a LootboxDefinition.
    // That version ignores the cards and returns one fixed, very high price.
    EXPECT_EQ(plain.vyr::BaseLootboxDefinition::CalculateRerollPrice(&remote, true),
              vyr::BigValue(88888888.0));
}

TEST(LootboxDefinitionTest, CountsFixedRaritiesAndThePotentialMediumCurrency) {
    LootboxWorld world;
    LootboxDefinition box = LootboxWorld::Box(
        {DropCard{CardID::C_MediumCurrency, 3}, DropCard{CardID::C_Gems, 1},
         DropCard{CardID::C_MediumCurrency, 1}},
        {DropRarity{CardRarity::Common, 4}, DropRarity{CardRarity::Rare, 2},
         DropRarity{CardRarity::DropTable, 5}, DropRarity{CardRarity::Legendary_NewOrDuplicate, 1},
         DropRarity{CardRarity::Ally, 1}});
    EXPECT_EQ(box.CountFixedRarityCards(), 4);
    // Fixed cards 3 + 1 + 1 = 5 and slots 4 + 2 + 5 + 1 + 1 = 13.
    EXPECT_EQ(box.Count(), 18);
    const vyr::MinMaxInt range = box.GetPotentialMediumCurrencyDrop(world.game);
    // Two entries at 10 to 20 each. Counting the amounts, 3 + 1 = 4 cards, would give 40 to 80.
    EXPECT_EQ(range.min, 20) << "both entries count once, whatever their amount";
    EXPECT_EQ(range.max, 40);
    const vyr::MinMaxInt none =
        LootboxWorld::Box({DropCard{CardID::C_Gems, 1}}, {}).GetPotentialMediumCurrencyDrop(world.game);
    // Without a medium currency card the range is 0 to 0.
    EXPECT_EQ(none.min, 0);
    EXPECT_EQ(none.max, 0);
}

TEST(LootboxDefinitionTest, TheSameSeedRollsTheSameBox) {
    LootboxWorld world;
    LootboxDefinition box = LootboxWorld::Box({}, {DropRarity{CardRarity::DropTable, 12}});
    engine::Random::InitState(99);
    const std::vector<vyr::DropResult> first = world.Roll(box).resultRegular;
    // The first roll has used up random numbers, so the generator must be set back before the
    // second. All 12 cards come from the table, which leaves rarity and card both to chance.
    engine::Random::InitState(99);
    EXPECT_EQ(world.Roll(box).resultRegular, first);
}

} // namespace
