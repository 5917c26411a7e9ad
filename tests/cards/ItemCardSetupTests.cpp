/*
 * Checks which amount an item card pays: a price multiple, a random number from a range, or a
 * fixed value. The fixture links a remote controller to the app controller, so a test can first
 * read a card's own amount, then push remote values and read the same card again. Remote lists are
 * matched by position to the common, rare and epic card, and a card without an entry falls back to
 * its own setting.
 */
#include "app/GameController.h"
#include "battle/StageBalance.h"
#include "battle/StageScript.h"
#include "cards/CardWorld.h"
#include "engine/GameObject.h"
#include "services/ItemMultiplierCardSetup.h"
#include "services/ItemRandomMinMaxCardSetup.h"
#include "services/ItemValueCardSetup.h"
#include "services/RandomItemValue.h"
#include "services/RemoteController.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace {

using vyr::BigValue;
using vyr::CardID;

// Only the id is set; the tests fill in the amounts they need, and the other fields keep their
// defaults.
template <class T>
T Card(CardID id) {
    T card;
    card.cardID = id;
    return card;
}

struct ItemFixture : ::testing::Test {
    // Must stay declared before the remote reference, whose initialiser already creates an object
    // in this world.
    vyrtest::CardWorld world;
    vyr::RemoteController& remote =
        world.app.world.CreateGameObject("Remote").AddComponent<vyr::RemoteController>();

    ItemFixture() { world.appController.remoteSettings = remote; }

    // Builds a fresh data set on each call, so values from an earlier call do not linger; passing
    // {} takes all remote entries away.
    void SetRemote(vyr::CardValues values) {
        vyr::RemoteController::RemoteData data;
        data.cardValues = std::move(values);
        remote.SetData(data);
    }
    // Collects the distinct amounts of many draws. Comparing the set with the full expected one
    // proves both that nothing outside the range comes up and that each possible amount does; with
    // nine even outcomes, 200 draws practically never miss one.
    std::set<double> Values(const vyr::ItemCardSetup& card, int draws = 200) const {
        std::set<double> seen;
        for (int i = 0; i < draws; ++i) {
            seen.insert(card.GetCardValue(world.game).ToDouble());
        }
        return seen;
    }
};

TEST_F(ItemFixture, KindsAndActionsOfTheItemDefinitions) {
    auto money = Card<vyr::ItemMultiplierCardSetup>(CardID::C_Money);
    money.itemType = vyr::ItemType::Money;
    EXPECT_EQ(money.GetItemType(), vyr::ItemType::Money);
    EXPECT_EQ(money.action(), vyr::ItemAction::Multiplier);
    EXPECT_EQ(Card<vyr::ItemValueCardSetup>(CardID::C_Gems).action(), vyr::ItemAction::Value);
    EXPECT_EQ(Card<vyr::ItemRandomMinMaxCardSetup>(CardID::C_MediumCurrency).action(),
              vyr::ItemAction::RandomMinMax);
    EXPECT_EQ(Card<vyr::CardSetup>(CardID::C_Money).GetItemType(), vyr::ItemType::None)
        << "not an item definition";
    // The plain item card has no amount of its own and pays 0.
    EXPECT_DOUBLE_EQ(Card<vyr::ItemCardSetup>(CardID::C_Gems).GetCardValue(world.game).ToDouble(), 0.0);
}

TEST_F(ItemFixture, MoneyCardsPayTheNextTowerPriceTimesTheirMultiplier) {
    auto& stage = world.app.world.CreateGameObject("Stage_1").AddComponent<vyr::StageScript>();
    stage.currentBalance.emplace();
    stage.currentBalance->costRouletteBase = 10;
    stage.currentBalance->exponentCostRoulette = 2.0f; // price 20 at invasion 0
    world.game.stageActive = stage;
    auto common = Card<vyr::ItemMultiplierCardSetup>(CardID::C_Money);
    common.multiplier = 3.0f;
    auto rare = Card<vyr::ItemMultiplierCardSetup>(CardID::R_Money);
    rare.multiplier = 5.0f;
    // The price of 20 times the card's multiplier of 3.
    EXPECT_DOUBLE_EQ(common.GetCardValue(world.game).ToDouble(), 60.0);

    vyr::CardValues values;
    values.MoneyMultiplier = 0.0f;
    SetRemote(values);
    EXPECT_DOUBLE_EQ(common.GetCardValue(world.game).ToDouble(), 60.0) << "0 or below keeps the card's own";
    values.MoneyMultiplier = 7.0f;
    SetRemote(values);
    // 7 times 20; the remote multiplier takes the place of the card's 3 and is not applied on top
    // of it.
    EXPECT_DOUBLE_EQ(common.GetCardValue(world.game).ToDouble(), 140.0);
    EXPECT_DOUBLE_EQ(rare.GetCardValue(world.game).ToDouble(), 100.0) << "only C_Money takes the remote one";
}

TEST_F(ItemFixture, MediumCurrencyRangesAndTheirRemoteEntries) {
    auto common = Card<vyr::ItemRandomMinMaxCardSetup>(CardID::C_MediumCurrency);
    common.min = 10;
    common.max = 50;
    common.stepped = true;
    common.stepSize = 5;
    // Both ends can be drawn, and the steps count from the minimum: 10, 15 and so on up to 50.
    EXPECT_EQ(Values(common), (std::set<double>{10, 15, 20, 25, 30, 35, 40, 45, 50}));
    common.stepped = false;
    common.min = 3;
    common.max = 5;
    EXPECT_EQ(Values(common), (std::set<double>{3, 4, 5}));

    auto rare = Card<vyr::ItemRandomMinMaxCardSetup>(CardID::R_MediumCurrency);
    // Equal ends leave a single possible amount, so one look at the drawn set tells which range
    // was used.
    rare.min = rare.max = 7;
    auto epic = Card<vyr::ItemRandomMinMaxCardSetup>(CardID::E_MediumCurrency);
    epic.min = epic.max = 9;
    vyr::CardValues values;
    // The first entry goes to the common card and the second to the rare one. A step of 100 from
    // 100 to 200 leaves two amounts, while a step of 0 means an unstepped range here, hence 1 and
    // 2.
    values.Paintbrushes = {vyr::RandomItemValue(100, 200, 100), vyr::RandomItemValue(1, 2, 0)};
    SetRemote(values);
    EXPECT_EQ(Values(common), (std::set<double>{100, 200}));
    EXPECT_EQ(Values(rare), (std::set<double>{1, 2}));
    EXPECT_EQ(Values(epic), (std::set<double>{9})) << "two entries do not reach the epic card";

    // The card still holds a step size of 5 from above, but its stepped flag is off, so the copy
    // gets 0.
    EXPECT_EQ(vyr::RandomItemValue(common).stepSize, 0) << "an unstepped card copies no step";
    common.stepped = true;
    common.stepSize = 0;
    // The remote range has to go first, or it would be drawn from instead of the card's own zero
    // step, which throws.
    SetRemote({});
    EXPECT_THROW(static_cast<void>(common.GetCardValue(world.game)), std::domain_error);
}

TEST_F(ItemFixture, GemCardsAndTheirRemoteAmounts) {
    auto common = Card<vyr::ItemValueCardSetup>(CardID::C_Gems);
    common.value = BigValue(4.0);
    auto epic = Card<vyr::ItemValueCardSetup>(CardID::E_Gems);
    epic.value = BigValue(40.0);
    auto boss = Card<vyr::ItemValueCardSetup>(CardID::C_BossGems50);
    boss.value = BigValue(50.0);
    EXPECT_DOUBLE_EQ(common.GetCardValue(world.game).ToDouble(), 4.0);
    vyr::CardValues values;
    // By position: common 6, rare 16, epic 66.
    values.Gems = {6, 16, 66};
    SetRemote(values);
    EXPECT_DOUBLE_EQ(common.GetCardValue(world.game).ToDouble(), 6.0);
    EXPECT_DOUBLE_EQ(epic.GetCardValue(world.game).ToDouble(), 66.0);
    EXPECT_DOUBLE_EQ(boss.GetCardValue(world.game).ToDouble(), 50.0) << "boss gems keep their own";
    // With one entry left the epic card has no third value and returns to its own 40; the last
    // entry is not stretched to cover it.
    values.Gems = {6};
    SetRemote(values);
    EXPECT_DOUBLE_EQ(epic.GetCardValue(world.game).ToDouble(), 40.0);
}

} // namespace
