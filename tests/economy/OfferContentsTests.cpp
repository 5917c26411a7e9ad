/*
 * Follows an offer's contents from the rolled payload to the button that sells them. SetFrom rolls
 * a lootbox part in advance into one line of text per box and leaves other parts without data;
 * Process then hands both parts to a callback that adds up the amounts. On the shop side, the
 * button counts cards by rarity, mirrors the state of a purchase entry it shares with its section
 * and reports a purchase. The fixtures build on each other: OfferContents supplies a card world
 * with one known box, and OfferButton places a section and a button in it.
 */
#include "app/GameController.h"
#include "cards/LootboxWorld.h"
#include "economy/IAPOfferPack.h"
#include "economy/IAP_Payload.h"
#include "economy/IOfferPackSection.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/GameObject.h"
#include "game/GameSettings.h"
#include "game/RemoteLootbox.h"
#include "support/WarningCapture.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using vyr::CardRarity;
using vyr::IAPOfferPack;
using vyr::IAPOfferPackData;
using vyr::PackOfferAvailability;
using PackType = IAPOfferPackData::PackType;

// getline drops the line break and returns nothing after a final one, so three terminated lines
// give three strings, not four. Empty lines in between still count.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, '\n');) {
        lines.push_back(line);
    }
    return lines;
}

// Puts the box name on both parts whatever their kind, so a caller can place the lootbox on either
// side.
IAPOfferPackData Parts(PackType a, int amountA, PackType b, int amountB, const char* box = "Chest") {
    IAPOfferPackData data;
    data.valueTypeA = a;
    data.amountA = amountA;
    data.lootboxA.lootbox = box;
    data.valueTypeB = b;
    data.amountB = amountB;
    data.lootboxB.lootbox = box;
    return data;
}

// A card world whose catalogue holds one box, "Chest": 2 common slots, 1 epic and 2 rare.
struct OfferContents : ::testing::Test {
    OfferContents() : economy(world.AddPlayerAndGems()) {
        // 2 + 1 + 2 makes five slots in a box. The tests below rely on these numbers for drops,
        // card totals and rarity counts.
        vyr::LootboxDefinition chest = vyrtest::LootboxWorld::Box(
            {}, {{CardRarity::Common, 2}, {CardRarity::Epic, 1}, {CardRarity::Rare, 2}});
        chest.name = "Chest";
        world.settings.lootboxes.generic.push_back(chest);
        // Comes after the box is added, so that the updated list includes it.
        world.settings.lootboxes.UpdateList();
        world.game.gameState->isStarted = true;
    }

    // Declared before the economy, which the constructor makes from this world.
    vyrtest::LootboxWorld world;
    vyrtest::LootboxWorld::Economy economy;
};

TEST_F(OfferContents, ThreeRolledBoxesAreThreeLinesEachDecodingToItsOwnDropsUnderTheOfferName) {
    vyr::IAP_Payload payload;
    payload.SetFrom(world.game, "Starter_3", Parts(PackType::Lootbox, 3, PackType::Gems, 500));
    ASSERT_TRUE(payload.dataA);
    // The minimum size tells real contents from mere line breaks; rolled boxes have to lie above
    // it.
    EXPECT_GT(payload.dataA->size(), vyr::IAP_Payload::PayloadMinimumSize);
    EXPECT_EQ(payload.dataA->back(), '\n');
    const std::vector<std::string> lines = Lines(*payload.dataA);
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) {
        // Each line decodes on its own, without its neighbours, so boxes can be handled one at a
        // time. The decoded name is that of the offer and not "Chest".
        const auto box = vyr::RemoteLootbox::FromPayload(line);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->name, "Starter_3");
        EXPECT_EQ(box->drops.resultRegular.size(), 5u) << "every slot of the box was rolled";
    }
    // A gem part has nothing to roll, so it carries no data at all.
    EXPECT_FALSE(payload.dataB);

    std::vector<std::string> calls;
    vyr::CurrencyAmounts amounts;
    // Calls back for part A and then part B with kind, amount and data. The last digit recorded
    // shows whether the data is above the minimum size: 1 for the boxes, 0 for the gems. The
    // callback does the adding, so the 500 gems in amounts come from its own line.
    payload.Process(amounts,
                    [&](vyr::CurrencyAmounts& sum, PackType type, int amount, const std::string& data) {
                        calls.push_back(EnumNameOrNumber(type) + " " + std::to_string(amount) + " " +
                                        std::to_string(data.size() > vyr::IAP_Payload::PayloadMinimumSize));
                        sum.gems += type == PackType::Gems ? amount : 0;
                    });
    EXPECT_EQ(calls, (std::vector<std::string>{"Lootbox 3 1", "Gems 500 0"}));
    EXPECT_EQ(amounts.gems, 500);
}

TEST_F(OfferContents, AnUnknownBoxRollsOneLineBreakPerBox) {
    vyr::IAP_Payload payload;
    payload.SetFrom(world.game, "Starter_0", Parts(PackType::Gems, 10, PackType::Lootbox, 2, "Nowhere"));
    EXPECT_FALSE(payload.dataA);
    ASSERT_TRUE(payload.dataB);
    // An unknown box rolls to nothing, yet its line break is written, so an amount of 2 leaves two
    // breaks. The text is present but stays below the minimum size, which is how it can be told
    // from real contents.
    EXPECT_EQ(*payload.dataB, "\n\n");
    EXPECT_LT(payload.dataB->size(), vyr::IAP_Payload::PayloadMinimumSize);
}

TEST(OfferGemValue, CountsTheGemParts) {
    struct Case {
        IAPOfferPackData data;
        int gems;
    };
    // Both parts are added when both are gems, 500 + 200 = 700. Amounts of other kinds add
    // nothing, so two parts without gems give 0.
    for (const Case& c : {Case{Parts(PackType::Gems, 500, PackType::Gems, 200), 700},
                          Case{Parts(PackType::Gems, 500, PackType::MediumCurrency, 200), 500},
                          Case{Parts(PackType::Lootbox, 3, PackType::Gems, 200), 200},
                          Case{Parts(PackType::SpawnLevels, 3, PackType::MultiplySpawnSpeed, 2), 0}}) {
        SCOPED_TRACE(c.data.ShortDescription());
        EXPECT_EQ(c.data.GetGemValue(), c.gems);
    }
}

TEST(BoxMetaData, CountsEachRarityCodeOnItsCounterAndWarnsForOthers) {
    struct Case {
        CardRarity rarity;
        int c, r, e, l;
        bool warns;
    };
    // An amount of 2 is added each time. New and duplicate codes land on the counter of their base
    // rarity, and drop-table codes are ignored without a warning. Ally is counted as common, so it
    // gives 2 there and a warning besides.
    for (const Case& k :
         {Case{CardRarity::Common_Duplicate, 2, 0, 0, 0, false},
          Case{CardRarity::Rare_New, 0, 2, 0, 0, false}, Case{CardRarity::Epic, 0, 0, 2, 0, false},
          Case{CardRarity::Legendary_NewOrDuplicate, 0, 0, 0, 2, false},
          Case{CardRarity::DropTable, 0, 0, 0, 0, false},
          Case{CardRarity::DropTable_Tower_Duplicate, 0, 0, 0, 0, false},
          Case{CardRarity::Ally, 2, 0, 0, 0, true}}) {
        SCOPED_TRACE(EnumNameOrNumber(k.rarity));
        IAPOfferPack::BoxMetaData meta;
        // A new capture for each case, so that the warning of one cannot answer for another.
        vyrtest::WarningCapture warnings;
        meta.AddTo(k.rarity, 2);
        EXPECT_EQ(meta.countC, k.c);
        EXPECT_EQ(meta.countR, k.r);
        EXPECT_EQ(meta.countE, k.e);
        EXPECT_EQ(meta.countL, k.l);
        EXPECT_EQ(warnings.Contains(
                      "BoxMetaData AddTo called with invalid rarity 'Ally', returning common amount."),
                  k.warns);
    }
    // The counters are given in the order common, rare, epic, legendary. With {1, 2, 3, 0} the
    // highest is epic, because a rarity with a count of 0 is passed over.
    IAPOfferPack::BoxMetaData meta{1, 2, 3, 0};
    EXPECT_EQ(meta.CountOf(CardRarity::Rare_Duplicate), 2);
    EXPECT_EQ(meta.Highest(), CardRarity::Epic);
    vyrtest::WarningCapture warnings;
    // The 1 is the common count, returned with a warning; AddTo ignores this same code silently.
    EXPECT_EQ(meta.CountOf(CardRarity::DropTable), 1) << "CountOf knows no ignored codes";
    EXPECT_TRUE(warnings.Contains("BoxMetaData CountOf called with invalid rarity 'DropTable'"));
    // With all counters at zero the answer falls to common, so the caller gets a usable rarity
    // even for an empty box.
    EXPECT_EQ((IAPOfferPack::BoxMetaData{}.Highest()), CardRarity::Common);
    EXPECT_EQ((IAPOfferPack::BoxMetaData{0, 1, 0, 0}.Highest()), CardRarity::Rare);
    EXPECT_EQ((IAPOfferPack::BoxMetaData{0, 0, 0, 4}.Highest()), CardRarity::Legendary);
}

// The section a button is shown in: the offer it shows and its purchased mode.
struct Section : vyr::IOfferPackSection {
    explicit Section(vyr::GameBehaviour& behaviour) : owner(behaviour) {}
    vyr::GameBehaviour& SectionBehaviour() override { return owner; }
    // Hands out a shared pointer, so a change to the entry made by a test is seen by the button
    // without a new call to Initialize.
    vyr::PendingPurchasePtr SectionOffer() const override { return offer; }
    bool IsInPurchasedMode() const override { return purchasedMode; }

    vyr::GameBehaviour& owner;
    vyr::PendingPurchasePtr offer;
    bool purchasedMode = false;
};

struct OfferButton : OfferContents {
    OfferButton() : section(economy.premium) {
        section.offer = std::make_shared<vyr::PendingPurchase>();
        section.offer->storeID = "A_Offer_1";
        section.offer->offer = Parts(PackType::Lootbox, 3, PackType::Gems, 250);
        section.offer->offer.valueMultiplier = 4;
        button = &world.app.world.CreateGameObject("Offer").AddComponent<IAPOfferPack>();
        // The listeners are attached before Initialize, so the values raised during setup are
        // recorded as well.
        button->setIsAvailable.AddListener([this](bool value) { available = value; });
        button->setIsPurchased.AddListener([this](bool value) { purchased = value; });
        button->onSetCardsInChestAmount.AddListener([this](int value) { cards = value; });
        button->onSetGemValue.AddListener([this](int value) { gems = value; });
        button->onPurchase.AddListener([this] { ++purchaseEvents; });
    }

    Section section;
    IAPOfferPack* button = nullptr;
    bool available = false;
    bool purchased = false;
    // Starts at -1 because 0 could be a real amount; a leftover -1 shows that the event was not
    // raised.
    int cards = -1;
    int gems = -1;
    int purchaseEvents = 0;
};

TEST_F(OfferButton, SetUpShowsThePartsValues) {
    button->Initialize(section, nullptr, nullptr);
    EXPECT_EQ(button->availability, PackOfferAvailability::NotYet);
    EXPECT_EQ(button->valueMultiplier, 4);
    EXPECT_EQ(cards, 15) << "5 cards in each of 3 boxes";
    // The special cards are totalled over all three boxes, while the rarity counts below describe
    // a single box. The last generic box is the one the fixture added.
    EXPECT_EQ(button->specialCardAmount, 3 * world.settings.lootboxes.generic.back().CountFixedRarityCards());
    ASSERT_TRUE(button->boxMetaDataA);
    EXPECT_EQ(button->boxMetaDataA->countE, 1) << "counted for one box";
    EXPECT_EQ(button->boxMetaDataA->countR, 2);
    EXPECT_EQ(button->boxMetaDataA->Highest(), CardRarity::Epic);
    // Part B is gems, so there is no box to describe.
    EXPECT_FALSE(button->boxMetaDataB);
    EXPECT_EQ(gems, 250);
    EXPECT_EQ(button->GemValue(), 250);
    EXPECT_EQ(button->offer, "A_Offer_1");
}

TEST_F(OfferButton, EachStateSetsTheTwoFlags) {
    button->Initialize(section, nullptr, nullptr);
    struct Case {
        PackOfferAvailability state;
        bool availableIfPurchased;
        bool available;
        bool purchased;
    };
    // Waiting, timed-out and pending states clear both flags; Available and BonusTime set the
    // first. Purchased sets the second, and the first then follows availableIfPurchased, which is
    // why that state appears twice.
    for (const Case& c : {Case{PackOfferAvailability::NotYet, true, false, false},
                          Case{PackOfferAvailability::TimedOut, true, false, false},
                          Case{PackOfferAvailability::PendingPurchase, true, false, false},
                          Case{PackOfferAvailability::Available, true, true, false},
                          Case{PackOfferAvailability::BonusTime, true, true, false},
                          Case{PackOfferAvailability::Purchased, true, true, true},
                          Case{PackOfferAvailability::Purchased, false, false, true}}) {
        SCOPED_TRACE(EnumNameOrNumber(c.state) +
                     (c.availableIfPurchased ? "" : " (not available once bought)"));
        button->availableIfPurchased = c.availableIfPurchased;
        // The flags are sent even when the state stays the same: the last case follows Purchased
        // with Purchased, changes availableIfPurchased alone and still expects available to drop
        // to false. The returned value speaks of the state and not of the flags.
        button->SetState(c.state);
        EXPECT_EQ(available, c.available);
        EXPECT_EQ(purchased, c.purchased);
        EXPECT_FALSE(button->SetState(c.state)) << "the same state again is no change";
    }
}

TEST_F(OfferButton, AConfirmationWhileOnScreenReachesTheButtonThroughTheSharedEntry) {
    int callbacks = 0;
    button->Initialize(section, nullptr, [&](vyr::IAP_Pack&) {
        ++callbacks;
        // The section enters purchased mode inside the callback. That is what later updates look
        // at to avoid reporting the same purchase again.
        section.purchasedMode = true;
    });
    EXPECT_TRUE(button->UpdateState());
    EXPECT_EQ(button->availability, PackOfferAvailability::Available);
    // The button is not told of this. It finds the new status in the shared entry at its next
    // UpdateState, which then raises the callback and the purchase event once each.
    section.offer->status = PackOfferAvailability::Purchased;
    EXPECT_TRUE(button->UpdateState());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(purchaseEvents, 1);
    // The entry still says Purchased, so this update would report a second time if the section's
    // mode were not taken into account.
    button->UpdateState();
    EXPECT_EQ(callbacks, 1) << "the section shows it as bought now";
}

} // namespace
