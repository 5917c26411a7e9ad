/*
 * Checks the card collection from start-up to save. A test prepares definitions and perhaps a
 * stored save, calls world.Initialize, changes the collection through AddCard, AddCards or the
 * direct shortcut Own, and then reads records, slots, drawn cards or the written save. Slots point
 * at records in the collection and the save is only written when something is marked as changed,
 * so many checks are about keeping slots, records and dirty flags in step. The random draws are
 * made predictable by leaving few cards that can be drawn.
 */
#include "app/GameController.h"
#include "battle/StageScript.h"
#include "cards/CardController.h"
#include "cards/CardWorld.h"
#include "engine/GameObject.h"
#include "game/DropResult.h"
#include "game/LootDropTable.h"
#include "lib/XmlUtility.h"
#include "platform/AppAnalytics.h"
#include "services/ItemMultiplierCardSetup.h"
#include "services/ItemRandomMinMaxCardSetup.h"
#include "services/ItemValueCardSetup.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using vyr::CardController;
using vyr::CardID;
using vyr::CardRarity;
using vyr::TowerType;

// cards and saveGame refer into world, which must therefore stay the first member. The constructor
// only adds definitions and leaves Initialize to the tests, because some have to store a save or
// add more definitions before start-up.
struct CollectionFixture : ::testing::Test {
    vyrtest::CardWorld world;
    CardController& cards = world.cards;
    vyrtest::MemoryStore& saveGame = *world.app.saveGame;

    CollectionFixture() {
        // The order matters: tests pick availableTowerCards[0] as C_TowerSTC and [1] as
        // C_TowerSplash. Cards left out on purpose, such as E_TowerFreeze, serve as cards without
        // a definition.
        for (const CardID id :
             {CardID::C_TowerSTC, CardID::C_TowerSplash, CardID::C_TowerPoison, CardID::C_TowerFreeze,
              CardID::C_TowerArmorBreaking, CardID::C_TowerAntiAir, CardID::R_TowerSplash, CardID::R_TowerSTC,
              CardID::E_TowerSTC, CardID::E_TowerPoison, CardID::L_TowerSplash_Mortar}) {
            world.AddTower(id);
        }
        world.AddCardSetup(CardID::C_Stash);
        world.AddCardSetup(CardID::C_Roulette);
    }

    // Leaves out empty slots, so a position in the result equals the slot number only while the
    // slots are filled without gaps.
    std::vector<CardID> Slots() const {
        std::vector<CardID> ids;
        for (const auto& slot : cards.filledSlots()) {
            ids.push_back(slot->CardIDeither());
        }
        return ids;
    }
    // Owned before start-up, as a save would hold it.
    void Store(std::initializer_list<CardID> owned, const std::string& slots) {
        CardController::Collection stored;
        for (const CardID id : owned) {
            vyr::CardData& card = stored[id];
            card.cardID = id;
            card.available = 1;
            card.total = 1;
        }
        // Uses the controller's own keys and collection type, so the stored text has the form that
        // loading expects. The slot list is a string of card numbers separated by semicolons.
        saveGame.SetObject(CardController::SAVE_Collection, stored);
        saveGame.SetString(CardController::SAVE_ActiveSlots, slots);
    }
};

TEST_F(CollectionFixture, ANewGameOwnsTheThreeStartCardsWithTheSTCTowerInSlotZero) {
    world.Initialize();
    for (const CardID id : {CardID::C_TowerSTC, CardID::C_Stash, CardID::C_Roulette}) {
        const vyr::CardData* card = cards.GetCard(id);
        ASSERT_NE(card, nullptr) << vyr::EnumNameOrNumber(id);
        EXPECT_EQ(card->available, 1u);
        EXPECT_EQ(card->total, 1u);
        EXPECT_EQ(card->level, 0);
        EXPECT_TRUE(card->newToDeck);
    }
    EXPECT_EQ(cards.collection.size(), 3u);
    EXPECT_EQ(Slots(), std::vector<CardID>{CardID::C_TowerSTC});
    EXPECT_FALSE(cards.activeSlots[1]);
    // The roulette level is the record's level plus one, while the stash level is the record's
    // level as it stands; both records are at 0 here.
    EXPECT_EQ(cards.GetRouletteLevel(), 1);
    EXPECT_EQ(cards.GetStashLevel(), 0);

    cards.Save();
    EXPECT_EQ(saveGame.GetString(CardController::SAVE_ActiveSlots, "?"), "111000");
    // The collection is stored as XML in Base64. It is decoded here to pin the element names and
    // their order, because existing saves depend on them.
    const auto xml = vyr::XmlUtility::XMLFromBase64(saveGame.GetString(CardController::SAVE_Collection, ""),
                                                    false, nullptr);
    ASSERT_TRUE(xml);
    const pugi::xml_node stc =
        xml->select_node("/dictionary/item[key/CardID='C_TowerSTC']/value/CardData").node();
    ASSERT_TRUE(stc);
    std::vector<std::string> fields;
    for (const pugi::xml_node field : stc.children()) {
        fields.emplace_back(field.name());
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"type", "cardID", "level", "available", "total",
                                                "unlockedOnLevel", "newToDeck"}));
    // The type is saved as NONE even for a tower card, so the card's kind cannot be read from this
    // field.
    EXPECT_STREQ(stc.child_value("type"), "NONE");
    EXPECT_STREQ(stc.child_value("newToDeck"), "true");

    // Save may be called often; without a change since the last call it must not touch the store.
    const int writes = saveGame.TotalWrites();
    cards.Save();
    EXPECT_EQ(saveGame.TotalWrites(), writes) << "nothing changed, nothing written";
}

TEST_F(CollectionFixture, ASavedCollectionAndSlotListLoadBack) {
    // The list puts the splash card first, so the slot order must come from the list and not from
    // the order of the collection. C_Roulette is missing on purpose: were the start cards granted
    // again, the collection would grow to four.
    Store({CardID::C_TowerSTC, CardID::C_TowerSplash, CardID::C_Stash}, "113000;111000");
    world.Initialize();
    EXPECT_EQ(Slots(), (std::vector<CardID>{CardID::C_TowerSplash, CardID::C_TowerSTC}));
    EXPECT_EQ(cards.collection.size(), 3u) << "no start cards over a saved game";
    EXPECT_FALSE(cards.save_dirtyActive);

    // Loading again replaces the collection, so the slots have to be rebuilt as well; a slot kept
    // from the first load would point at a record that no longer exists.
    world.Initialize(); // a restart loads again
    EXPECT_EQ(Slots(), (std::vector<CardID>{CardID::C_TowerSplash, CardID::C_TowerSTC}));
    EXPECT_EQ(cards.activeSlots[0]->data, cards.GetCard(CardID::C_TowerSplash))
        << "the new collection's record";
}

TEST_F(CollectionFixture, ACorruptedSlotListLoadsWhatFitsAndDropsTheRest) {
    // Read from left to right: 111000 takes slot 0, then 113000, 112000 and 114000 take slots 1 to
    // 3. 211000 is owned but shares the STC family with 111000, and 115000 is owned and of a new
    // family but comes fifth. Each refused entry is skipped without using up a slot.
    Store({CardID::C_TowerSTC, CardID::C_TowerSplash, CardID::C_TowerPoison, CardID::C_TowerArmorBreaking,
           CardID::C_TowerAntiAir, CardID::R_TowerSTC, CardID::C_Stash},
          "111000;abc;;999999;110000;100200;211000;113000;112000;114000;115000;-5");
    vyrtest::LogCapture log;
    world.Initialize();
    EXPECT_EQ(Slots(), (std::vector<CardID>{CardID::C_TowerSTC, CardID::C_TowerSplash, CardID::C_TowerPoison,
                                            CardID::C_TowerArmorBreaking}));
    for (const char* dropped :
         {"'abc' dropped: not a tower card", "'' dropped: not a tower card",
          "'999999' dropped: not a tower card", "'110000' dropped: the card is not owned",
          "'100200' dropped: not a tower card", "'211000' dropped: its family is already in a slot",
          "'115000' dropped: there are only four slots", "'-5' dropped"}) {
        EXPECT_TRUE(log.Contains(engine::LogType::Error, dropped)) << dropped;
    }
    // Dropping entries must mark the slot list as changed, or this save would write nothing and
    // the same errors would return at every start.
    cards.Save();
    EXPECT_EQ(saveGame.GetString(CardController::SAVE_ActiveSlots, ""), "111000;113000;112000;114000")
        << "the cleaned list replaces the broken one";
}

TEST_F(CollectionFixture, ASlotListNamingNoOwnedCardLeavesTheSlotsEmptyButLosesNoCards) {
    // No entry names a card, so no slot can be filled and start-up grants the start cards on top
    // of the saved ones. C_TowerSTC goes from 1 copy to 2, and C_Stash, which was not stored,
    // appears.
    Store({CardID::C_TowerSTC}, "123;456");
    world.Initialize();
    EXPECT_EQ(cards.GetCard(CardID::C_TowerSTC)->available, 2u) << "the start card is an extra copy";
    ASSERT_TRUE(cards.GetCard(CardID::C_Stash));
}

TEST_F(CollectionFixture, NewTowerCardsFillTheNextSlotOfANewFamilyOnly) {
    world.Initialize();
    // The first card of a family takes the next free slot by itself. R_TowerSplash belongs to the
    // family already in slot 1, so it only joins the collection, and the player's choice stays
    // equipped.
    cards.AddCard(CardID::C_TowerSplash);
    cards.AddCard(CardID::R_TowerSplash);
    EXPECT_EQ(Slots(), (std::vector<CardID>{CardID::C_TowerSTC, CardID::C_TowerSplash}))
        << "a second splash card does not replace the equipped one";
    cards.AddCard(CardID::C_TowerPoison);
    cards.AddCard(CardID::C_TowerFreeze);
    cards.AddCard(CardID::C_TowerAntiAir);
    EXPECT_EQ(Slots(), (std::vector<CardID>{CardID::C_TowerSTC, CardID::C_TowerSplash, CardID::C_TowerPoison,
                                            CardID::C_TowerFreeze}))
        << "with four filled slots a new family waits in the collection";
    EXPECT_TRUE(cards.HasCard(CardID::C_TowerAntiAir));
    EXPECT_EQ(cards.GetCard(CardID::C_TowerAntiAir)->unlockedOnLevel, 0);

    // unlockedOnLevel takes the level from the roulette record, 4, and not the result of
    // GetRouletteLevel, which would be 5.
    cards.GetCard(CardID::C_Roulette)->level = 4;
    cards.AddCard(CardID::E_TowerSTC);
    EXPECT_EQ(cards.GetCard(CardID::E_TowerSTC)->unlockedOnLevel, 4)
        << "the roulette level when first gained";
}

TEST_F(CollectionFixture, SwitchingAnEquippedCardReplacesItInPlace) {
    world.Initialize();
    cards.AddCard(CardID::C_TowerSplash);
    cards.AddCard(CardID::C_TowerPoison);
    cards.AddCard(CardID::R_TowerSplash);
    // Clears the dirty flags, so that the flag checked after the switch can only come from the
    // switch.
    cards.Save();

    // Holds the shared pointer through the call: the slot lets go of this state when it is
    // replaced, and the argument is passed as a raw pointer.
    const auto equipped = cards.GetActiveSlot(TowerType::SPLASH);
    cards.SwitchActiveTypes(equipped.get(), cards.GetCardState(CardID::R_TowerSplash));
    EXPECT_EQ(Slots(),
              (std::vector<CardID>{CardID::C_TowerSTC, CardID::R_TowerSplash, CardID::C_TowerPoison}));
    EXPECT_TRUE(cards.save_dirtyActive);
    cards.Save();
    EXPECT_EQ(saveGame.GetString(CardController::SAVE_ActiveSlots, ""), "111000;213000;112000");

    // Two refusals: first the card to be replaced is in no slot, then the card to be equipped is a
    // stash and not a tower. The Save above has cleared the flag, so it must still be false
    // afterwards.
    const auto stranger = cards.GetCardState(CardID::E_TowerSTC);
    cards.SwitchActiveTypes(stranger.get(), cards.GetCardState(CardID::C_TowerFreeze));
    cards.SwitchActiveTypes(cards.activeSlots[0].get(), cards.GetCardState(CardID::C_Stash));
    EXPECT_EQ(Slots(),
              (std::vector<CardID>{CardID::C_TowerSTC, CardID::R_TowerSplash, CardID::C_TowerPoison}));
    EXPECT_FALSE(cards.save_dirtyActive) << "a card that is not equipped, or no tower card, changes nothing";

    // SetActiveCard needs no slot from the caller. It finds the one its family holds, here slot 1,
    // and puts the common splash card back in place of the rare one.
    cards.SetActiveCard(cards.GetTowerCardSetup(CardID::C_TowerSplash));
    EXPECT_EQ(cards.activeSlots[1]->CardIDeither(), CardID::C_TowerSplash) << "its family's slot";
    cards.SetActiveCard(cards.GetTowerCardSetup(CardID::E_TowerPoison));
    EXPECT_EQ(cards.activeSlots[2]->CardIDeither(), CardID::C_TowerPoison) << "a card not owned is refused";
}

TEST_F(CollectionFixture, APlacedTowerFindsItsSlot) {
    world.Initialize();
    cards.AddCard(CardID::C_TowerSplash);
    cards.AddCard(CardID::C_TowerPoison);
    // A valid index decides alone, and the family is ignored. With -1 the family is looked up
    // instead, and a family in no slot falls back to slot 0. An index of an empty slot gives null
    // and does not fall back, so callers have to check the result.
    EXPECT_EQ(cards.GetActiveSlot(2, TowerType::NONE)->towerType, TowerType::DOT);
    EXPECT_EQ(cards.GetActiveSlot(-1, TowerType::SPLASH)->towerType, TowerType::SPLASH)
        << "the legacy family";
    EXPECT_EQ(cards.GetActiveSlot(-1, TowerType::AIR)->towerType, TowerType::STC) << "slot 0 without it";
    EXPECT_FALSE(cards.GetActiveSlot(3, TowerType::NONE)) << "an empty slot";
    EXPECT_EQ(cards.GetActiveIndexFor(TowerType::DOT), 2);
    EXPECT_EQ(cards.GetActiveIndexFor(TowerType::AB), -1);
}

TEST_F(CollectionFixture, CopiesOfOwnedCardsAndAllies) {
    world.AddAlly(CardID::C_ALLY_2);
    world.Initialize();
    world.Own(CardID::C_ALLY_2, 3, 2);
    // A copy of an owned ally raises its level at once, from 3 to 4, and still counts as a copy:
    // available goes from 2 to 3. Tower cards, tested below, only gain the copy.
    cards.AddCard(CardID::C_ALLY_2);
    const vyr::CardData& ally = *cards.GetCard(CardID::C_ALLY_2);
    EXPECT_EQ(ally.level, 4);
    EXPECT_EQ(ally.available, 3u);
    EXPECT_EQ(ally.total, 4u);

    cards.AddCard(CardID::C_ALLY_1);
    EXPECT_EQ(cards.GetCard(CardID::C_ALLY_1)->level, 1) << "a new ally starts at level 1";
    EXPECT_EQ(cards.GetCard(CardID::C_ALLY_1)->type, vyr::CardType::ALLY);

    cards.AddCard(CardID::C_TowerSTC);
    EXPECT_EQ(cards.GetCard(CardID::C_TowerSTC)->available, 2u);
    EXPECT_EQ(cards.GetCard(CardID::C_TowerSTC)->level, 0) << "towers level up by the player only";
    // Only tower cards are counted: C_Stash and C_Roulette are owned too but do not raise the
    // common count, and the two owned allies leave the ally count at 0. The rarity count is of
    // different cards, the total count of copies, here two of C_TowerSTC.
    EXPECT_EQ(cards.CalculateRarityCount(CardRarity::Common), 1);
    EXPECT_EQ(cards.CalculateTotalCount(CardRarity::Common), 2);
    EXPECT_EQ(cards.CalculateRarityCount(CardRarity::Ally), 0);
}

TEST_F(CollectionFixture, ADropListGrantsMoneyAtOnceAndReturnsTheOtherCurrencies) {
    auto money = std::make_shared<vyr::ItemMultiplierCardSetup>();
    money->cardID = CardID::C_Money;
    money->itemType = vyr::ItemType::Money;
    auto gems = std::make_shared<vyr::ItemValueCardSetup>();
    gems->cardID = CardID::C_Gems;
    gems->itemType = vyr::ItemType::Gems;
    auto brushes = std::make_shared<vyr::ItemRandomMinMaxCardSetup>();
    brushes->cardID = CardID::C_MediumCurrency;
    brushes->itemType = vyr::ItemType::MediumCurrency;
    cards.availableCards.insert(cards.availableCards.end(), {money, gems, brushes});
    // Money is paid to the active stage during AddCards, so one has to be set before the drops are
    // added.
    auto& stage = world.app.world.CreateGameObject("Stage_1").AddComponent<vyr::StageScript>();
    world.game.stageActive = stage;
    world.Initialize();

    // The two brush entries must add up, 10 + 20 = 30. R_Gems stands in the middle to show that an
    // entry without a definition is logged and skipped, while those after it are still granted.
    const vyr::DropResult drops[] = {{CardID::C_Money, vyr::BigValue(70.0)},
                                     {CardID::C_Gems, vyr::BigValue(5.0)},
                                     {CardID::C_MediumCurrency, vyr::BigValue(10.0)},
                                     {CardID::R_Gems, vyr::BigValue(99.0)}, // no definition
                                     {CardID::C_MediumCurrency, vyr::BigValue(20.0)},
                                     {CardID::C_TowerSplash, vyr::BigValue()}};
    vyrtest::LogCapture log;
    const vyr::AddCardCurrencyResult result = cards.AddCards(drops);
    EXPECT_DOUBLE_EQ(stage.Money().ToDouble(), 70.0);
    EXPECT_DOUBLE_EQ(result.premiumCurrency.ToDouble(), 5.0);
    EXPECT_DOUBLE_EQ(result.mediumCurrency.ToDouble(), 30.0);
    EXPECT_TRUE(cards.HasCard(CardID::C_TowerSplash));
    EXPECT_FALSE(cards.HasCard(CardID::C_Gems)) << "item cards never enter the collection";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Card with ID R_Gems is missing a definition."));
    EXPECT_EQ(saveGame.GetString(CardController::SAVE_ActiveSlots, ""), "111000;113000") << "saved at once";

    // Gems and brushes are only returned by AddCards, so the caller has to apply the result or the
    // player never gets them.
    result.ApplyFromLootbox(world.game, "Beginner");
    EXPECT_DOUBLE_EQ(world.currency.MediumCurrency().ToDouble(), 30.0);
}

TEST_F(CollectionFixture, NewTowerCardsFallToLowerRaritiesThenToTheFallback) {
    world.Initialize();
    // The three fallbacks serve different cases, as the tests below show: the first replaces a
    // card that is of no more use, the second stands in when no new tower is left, the third when
    // there is no duplicate to draw.
    cards.SetFallbackCards(CardID::C_Money, CardID::C_Gems, CardID::C_Stash);
    // With both epic cards owned, a draw for a new epic goes down to the rare ones. The unowned
    // legendary card must not turn up: the search goes down and never up.
    world.Own(CardID::E_TowerSTC, 0, 1);
    world.Own(CardID::E_TowerPoison, 0, 1);
    std::set<CardID> drawn;
    // Repeated so that both rare cards turn up; one draw could not show that the choice is among
    // all of them.
    for (int i = 0; i < 40; ++i) {
        drawn.insert(cards.GetRandomCard(CardRarity::Epic_New, nullptr, {}));
    }
    EXPECT_EQ(drawn, (std::set<CardID>{CardID::R_TowerSplash, CardID::R_TowerSTC}));

    world.Own(CardID::R_TowerSplash, 0, 1);
    world.Own(CardID::R_TowerSTC, 0, 1);
    // C_TowerSTC is missing from this list because it is owned as a start card, which leaves
    // C_TowerAntiAir as the only new common tower.
    for (const CardID id : {CardID::C_TowerSplash, CardID::C_TowerPoison, CardID::C_TowerFreeze,
                            CardID::C_TowerArmorBreaking}) {
        world.Own(id, 0, 1);
    }
    EXPECT_EQ(cards.GetRandomCard(CardRarity::Epic_New, nullptr, {}), CardID::C_TowerAntiAir);
    world.Own(CardID::C_TowerAntiAir, 0, 1);
    EXPECT_EQ(cards.GetRandomCard(CardRarity::Epic_New, nullptr, {}), CardID::C_Gems);

    // The fixture defines a single legendary card, so the result is certain both times: first as a
    // new card, then as a duplicate, without going down to a lower rarity or to a fallback.
    EXPECT_EQ(cards.GetRandomCard(CardRarity::Legendary_NewOrDuplicate, nullptr, {}),
              CardID::L_TowerSplash_Mortar);
    world.Own(CardID::L_TowerSplash_Mortar, 0, 1);
    EXPECT_EQ(cards.GetRandomCard(CardRarity::Legendary_NewOrDuplicate, nullptr, {}),
              CardID::L_TowerSplash_Mortar)
        << "owned now: drawn as a duplicate";
}

TEST_F(CollectionFixture, DuplicatesSkipNewAndMaxedOutCards) {
    world.Initialize();
    cards.SetFallbackCards(CardID::C_Money, CardID::C_Gems, CardID::C_Stash);
    // Both epic records are in the collection and neither may be drawn: one can gain nothing from
    // another copy, the other has a total of 0 and so counts as never gained. No rare card is
    // owned, so the search goes on down to the common ones.
    world.Own(CardID::E_TowerSTC, 10, 0); // at the top with no copy for the next row: maxed out
    world.Own(CardID::E_TowerPoison, 0, 0);
    cards.GetCard(CardID::E_TowerPoison)->total = 0; // a record that counts as new
    EXPECT_EQ(cards.GetRandomCard(CardRarity::Epic_Duplicate, nullptr, {}), CardID::C_TowerSTC)
        << "the only duplicate left is the start card";
    // Takes away the last duplicate, which leaves the third fallback card.
    cards.collection.erase(CardID::C_TowerSTC);
    EXPECT_EQ(cards.GetRandomCard(CardRarity::Epic_Duplicate, nullptr, {}), CardID::C_Stash);
}

TEST_F(CollectionFixture, UselessCardsAreReplacedAtMostFourTimes) {
    // With a single card in the set every new draw gives the same card, so the tries are sure to
    // run out and the replacement must end at the money fallback instead of looping.
    cards.commonCards = CardController::CardSet({cards.availableTowerCards[0].get()}); // C_TowerSTC only
    world.Initialize();
    cards.SetFallbackCards(CardID::C_Money, CardID::C_Gems, CardID::C_Stash);
    EXPECT_EQ(cards.ReplaceIfMaxLevel(CardID::C_TowerPoison, nullptr, {}, 3), CardID::C_TowerPoison)
        << "a card not owned is kept";
    world.Own(CardID::C_TowerSTC, 8, 0);
    EXPECT_EQ(cards.ReplaceIfMaxLevel(CardID::C_TowerSTC, nullptr, {}, 3), CardID::C_TowerSTC)
        << "two below the maximum";
    world.Own(CardID::C_TowerSTC, 9, 0);
    EXPECT_EQ(cards.ReplaceIfMaxLevel(CardID::C_TowerSTC, nullptr, {}, 3), CardID::C_TowerSTC)
        << "one below without the copies for it";
    // A card is useless once the copies in hand already pay for its last level, even before the
    // player takes that step. The two cases above, level 8 and level 9 without copies, can still
    // use another one.
    world.Own(CardID::C_TowerSTC, 9, 10);
    EXPECT_EQ(cards.ReplaceIfMaxLevel(CardID::C_TowerSTC, nullptr, {}, 3), CardID::C_Money)
        << "one below with enough copies, and every re-draw the same";
    // The same replacement also runs inside GetRandomCard, so a plain draw of a common card gives
    // money here.
    world.Own(CardID::C_TowerSTC, 10, 0);
    EXPECT_EQ(cards.GetRandomCard(CardRarity::Common, nullptr, {}), CardID::C_Money);
}

TEST_F(CollectionFixture, PlainRandomCardsComeFromTheUnlockedPartOfTheirSet) {
    world.Initialize();
    // The pointers lead to definitions owned by availableTowerCards, which has to keep them for as
    // long as the set is built.
    std::vector<const vyr::CardSetup*> rare;
    for (const auto& setup : cards.availableTowerCards) {
        if (setup->Rarity() == CardRarity::Rare) {
            rare.push_back(setup.get());
        }
    }
    cards.rareCards = CardController::CardSet(rare);
    // With 0, 100 and 0 percent the roll can only give Rare. The fixture has two rare towers, so
    // ignoring one leaves a single possible card.
    vyr::LootDropTable allRare;
    allRare.common = vyr::Percentage(0);
    allRare.rare = vyr::Percentage(100);
    allRare.epic = vyr::Percentage(0);
    for (int i = 0; i < 20; ++i) {
        const CardID drawn =
            cards.GetRandomCard(CardRarity::DropTable, &allRare, std::vector{CardID::R_TowerSTC});
        EXPECT_EQ(drawn, CardID::R_TowerSplash) << "the table rolls Rare, and R_TowerSTC is ignored";
    }
    vyrtest::LogCapture log;
    cards.commonCards = CardController::CardSet({cards.availableTowerCards[1].get()});
    // No table is passed, and the card comes from the common set, cut down to one card above. That
    // card is not owned, so this kind of draw does not insist on a duplicate as Epic_Duplicate
    // does.
    EXPECT_EQ(cards.GetRandomCard(CardRarity::DropTable_Tower_Duplicate, nullptr, {}), CardID::C_TowerSplash);
}

TEST(CardSetTest, StageUnlocksOrderTheCardsAndBuildTheTable) {
    struct Def {
        CardID id;
        int unlock;
    };
    std::vector<vyr::CardSetup> setups;
    for (const Def d :
         {Def{CardID::C_TowerSplash, 3}, Def{CardID::C_TowerSTC, 0}, Def{CardID::C_TowerFreeze, 999},
          Def{CardID::C_TowerPoison, 1}, Def{CardID::C_TowerAntiAir, 0}}) {
        vyr::CardSetup setup;
        setup.cardID = d.id;
        setup.stageUnlock = d.unlock;
        setups.push_back(setup);
    }
    // The pointers are taken in a second loop, after setups has stopped growing: a push_back could
    // move the elements and leave earlier pointers dangling.
    std::vector<const vyr::CardSetup*> group;
    for (const vyr::CardSetup& setup : setups) {
        group.push_back(&setup);
    }
    const CardController::CardSet set(group);
    EXPECT_EQ(set.cards,
              (std::vector<CardID>{CardID::C_TowerSTC, CardID::C_TowerAntiAir, CardID::C_TowerPoison,
                                   CardID::C_TowerSplash, CardID::C_TowerFreeze}));
    // The index is the number of stages done, the value how many cards of the sorted list are
    // unlocked: two at 0, three at 1 and 2, four at 3. The card with unlock 999 gets no entries of
    // its own; past the end of the table the whole list counts, so 4 stages already give all five
    // cards.
    EXPECT_EQ(set.unlockedByStageCount, (std::vector<int>{2, 3, 3, 4}));
    for (const auto& [stages, count] : {std::pair{0, 2}, std::pair{1, 3}, std::pair{2, 3}, std::pair{3, 4},
                                        std::pair{4, 5}, std::pair{50, 5}}) {
        EXPECT_EQ(set.GetUnlocked(stages).size(), static_cast<std::size_t>(count)) << stages;
    }
    // An empty group must give a limit of 0 and not read from an empty table.
    EXPECT_TRUE(CardController::CardSet(std::vector<const vyr::CardSetup*>{}).cards.empty());
    EXPECT_EQ(CardController::CardSet(std::vector<const vyr::CardSetup*>{}).GetStageCountLimit(0), 0);
}

TEST_F(CollectionFixture, StatesOfCardsNotOwnedAndPlaceholders) {
    world.AddAlly(CardID::C_ALLY_3);
    world.Initialize();
    cards.collection.erase(CardID::C_Stash);
    const auto stash = cards.GetCardState(CardID::C_Stash);
    ASSERT_TRUE(stash) << "a card not owned still has a state";
    EXPECT_EQ(stash->data, nullptr);
    EXPECT_EQ(stash->definition->cardID, CardID::C_Stash);
    // GetTowerCardSetup also answers for towers that are not owned, while
    // GetAvailableTowerCardSetup needs a record in the collection. Both give null where there is
    // nothing to return.
    EXPECT_FALSE(cards.GetTowerCardSetup(static_cast<CardID>(117000))) << "no such family";
    EXPECT_FALSE(cards.GetAvailableTowerCardSetup(CardID::C_TowerPoison));
    EXPECT_TRUE(cards.GetAvailableTowerCardSetup(CardID::C_TowerSTC));
    // The by-value state answers the same, field for field.
    for (const CardID id : {CardID::C_TowerPoison, CardID::C_TowerSTC, static_cast<CardID>(117000)}) {
        vyr::TowerCardState byValue;
        const auto shared = cards.GetAvailableTowerCardSetup(id);
        // The by-value form reports through its return value what the shared form reports with
        // null. Of the three identities only C_TowerSTC is owned; the others check that both forms
        // refuse alike.
        ASSERT_EQ(cards.GetAvailableTowerCardState(id, byValue), shared != nullptr) << static_cast<int>(id);
        if (shared) {
            EXPECT_EQ(byValue.towerType, shared->towerType);
            EXPECT_EQ(byValue.data, shared->data);
            EXPECT_EQ(byValue.towerSetup, shared->towerSetup);
            EXPECT_EQ(byValue.maxLevel, shared->maxLevel);
            EXPECT_EQ(byValue.collection, shared->collection);
            EXPECT_EQ(byValue.Damage(), shared->Damage());
            EXPECT_EQ(byValue.Speed(), shared->Speed());
        }
    }

    // Given the record in the collection, its family and its rarity, an owned card's state is the same as
    // by identity: a legendary card takes its own highest level, a card without a definition has none, and
    // a record filed under another identity is taken as the one it is filed under.
    world.settings.maxLevelCards = 9;
    // The two limits differ from each other, so a state that took the wrong one would show in
    // maxLevel.
    world.settings.maxLevelLegendaryCards = 14;
    world.Own(CardID::L_TowerSplash_Mortar, 2, 0);
    world.Own(CardID::E_TowerSTC, 1, 0);
    // Owned but without a definition in this fixture, so both forms have to return false for it.
    world.Own(CardID::E_TowerFreeze, 0, 0);
    // Creates the record under R_TowerSTC but writes another identity into it. The loop below
    // passes the key, so the state must be that of R_TowerSTC.
    cards.collection[CardID::R_TowerSTC].cardID = CardID::R_TowerSplash;
    for (auto& [id, record] : cards.collection) {
        vyr::TowerCardState byId;
        vyr::TowerCardState byRecord;
        const bool available = cards.GetAvailableTowerCardState(id, byId);
        // This form spares the lookups, as the caller already has the record, family and rarity.
        // They must belong to the identity that is passed; here they are derived from the map key.
        ASSERT_EQ(cards.GetAvailableTowerCardState(id, record, CardController::GetTowerType(id),
                                                   CardController::GetCardRarity(id), byRecord),
                  available)
            << static_cast<int>(id);
        if (available) {
            EXPECT_EQ(byRecord.towerType, byId.towerType);
            EXPECT_EQ(byRecord.data, byId.data);
            EXPECT_EQ(byRecord.towerSetup, byId.towerSetup);
            EXPECT_EQ(byRecord.maxLevel, byId.maxLevel) << static_cast<int>(id);
            EXPECT_EQ(byRecord.collection, byId.collection);
            EXPECT_EQ(byRecord.Damage(), byId.Damage());
        }
    }
    vyr::TowerCardState legendary;
    ASSERT_TRUE(cards.GetAvailableTowerCardState(CardID::L_TowerSplash_Mortar, legendary));
    EXPECT_EQ(legendary.maxLevel, 14);

    // A placeholder shows a tower as if owned, with one copy at level 0. Its record belongs to the
    // state alone, so it can be shown without giving the player the card.
    const auto placeholder = cards.GetPlaceholderTowerCardSetup(CardID::E_TowerPoison);
    ASSERT_TRUE(placeholder && placeholder->data);
    EXPECT_EQ(placeholder->Level(), 0);
    EXPECT_EQ(placeholder->data->available, 1u);
    EXPECT_FALSE(cards.HasCard(CardID::E_TowerPoison)) << "the placeholder's record stays out";

    world.Own(CardID::C_Roulette, 2, 0);
    EXPECT_EQ(cards.GetRouletteLevel(), 3);
    EXPECT_EQ(CardController::GetCardsNeeded(*cards.GetCardState(CardID::C_Roulette)), 1);
    world.Own(CardID::C_ALLY_3, 1, 0);
    // Both results are numbers out of reach and not errors, so a comparison with the copies in
    // hand simply says that no level-up is possible. They differ by case: an owned ally here, a
    // card without a record below.
    EXPECT_EQ(CardController::GetCardsNeeded(*cards.GetCardState(CardID::C_ALLY_3)), 9999999999LL)
        << "an ally has no level-up table";
    EXPECT_EQ(CardController::GetCardsNeeded(*cards.GetCardState(CardID::C_ALLY_4)), 4294967295LL)
        << "a card not owned has the never-reached row";
}

TEST_F(CollectionFixture, TheLevelUpFlagIsCheckedTheFrameAfterTheCollectionIsWritten) {
    world.Initialize();
    world.GiveMediumCurrency(1000.0);
    cards.Save();
    // Own writes the record directly and marks nothing as changed, so the flag still holds its old
    // answer. The test has to set the collection dirty itself, as a normal change would.
    world.Own(CardID::C_TowerSTC, 0, 2);
    EXPECT_FALSE(cards.HasLevelUpAvailable());
    cards.SetCollectionDirty();
    cards.SaveCollection();
    EXPECT_FALSE(cards.HasLevelUpAvailable()) << "not before the next frame";
    // HasLevelUpAvailable returns a stored flag. Writing the collection only asks for a new check,
    // which runs in the next frame; code that reads the flag right after a save gets the old
    // value.
    world.app.world.Step(0.02f);
    EXPECT_TRUE(cards.HasLevelUpAvailable());
}

} // namespace

namespace {

TEST_F(CollectionFixture, TheCardCountsAreReportedOnceTheGameRuns) {
    // The request is a static member and outlives a single controller, so it is set here and not
    // left to what an earlier test did.
    CardController::analyticsRecountRequested = true;
    world.Initialize();
    EXPECT_TRUE(CardController::analyticsRecountRequested) << "not running yet: retried later";
    EXPECT_FALSE(platform::AppAnalytics::UserProperty("Card_Count_Rare"));
    // The recount waits for a started game. The ten steps of 0.05 seconds then give it half a
    // second to come round again and clear the request.
    world.game.gameState->isStarted = true;
    for (int i = 0; i < 10; ++i) {
        world.app.world.Step(0.05f);
    }
    EXPECT_FALSE(CardController::analyticsRecountRequested);
    // The counts are kept as properties that are never sent.
    EXPECT_FALSE(platform::AppAnalytics::UserProperty("Card_Count_Common"));
    EXPECT_FALSE(platform::AppAnalytics::UserProperty("Card_Total_Common"));
}

} // namespace
