/*
 * Checks how each half of a pack offer becomes something to look at, at two levels: the art
 * settings asked directly for a part's content, and a whole offer button that initialises both of
 * its parts. The fixture builds the world both tests read, so the expected pictures and rarities
 * follow from the thresholds and the box set up there. Offers come from one helper that fills both
 * halves, and a test then changes the field it is about. Prefab registrations outlive a fixture,
 * so its destructor clears them.
 */
#include "app/GameController.h"
#include "cards/LootboxWorld.h"
#include "economy/IOfferPackSection.h"
#include "economy/PackOffer.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/TimelineIAPState.h"
#include "economy/UI_OfferPart.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/LootboxPartPrefab.h"
#include "game/OfferArtSettingsObject.h"
#include "lib/SetTextUI.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using vyr::CardRarity;
using vyr::IAPOfferPackData;
using vyr::OfferPartID;
using PackType = IAPOfferPackData::PackType;

// Both the picture name in the art settings and the key of the registered prefab. The two must
// stay equal for a box drawing to be made, and the button test expects this name at the start of
// the clone's name.
constexpr const char* BoxPicture = "test/offer/box";

// A card world with one box, "Chest" (a master box adding 2 rare and 1 legendary card), offer art with
// gem pictures from 0, 100 and 500, a box icon and a registered box picture, and an offer button with its
// two parts, initialised by the game through its section.
struct OfferPart : ::testing::Test {
    OfferPart() : economy(world.AddPlayerAndGems()) {
        vyr::LootboxDefinition chest =
            vyrtest::LootboxWorld::Box({}, {{CardRarity::Rare, 2}, {CardRarity::Legendary, 1}});
        chest.name = "Chest";
        chest.boxType = vyr::LootBoxType::Master;
        world.settings.lootboxes.generic.push_back(chest);
        // Called after the chest is in place, so that the list it brings up to date includes it.
        world.settings.lootboxes.UpdateList();
        world.game.gameState->isStarted = true;
        art = &world.app.world.CreateGameObject("Art").AddComponent<vyr::ArtSettings>();
        vyr::OfferArtSettingsObject& offers = art->offers;
        // Each entry pairs a lowest amount with a picture, and an amount takes the highest
        // threshold it reaches: 250 lies between 100 and 500 and gives gems100, while 600 gives
        // gems500.
        offers.currencyPremium = {
            {0, "pictures/gems0"}, {100, "pictures/gems100"}, {500, "pictures/gems500"}};
        // There is no entry at 0 here, so 250 coins stay below the first threshold and find no
        // picture, while exactly 300 does.
        offers.currencyMedium = {{300, "pictures/coins300"}};
        offers.prefabMultiplySpawnSpeed = "pictures/speed";
        offers.lootboxes = {{vyr::LootBoxType::Master, "sprites/master"}};
        offers.boxPrefabs.boxWithCount = BoxPicture;
        world.game.artSettings = *art;
        engine::Prefab picture{BoxPicture,
                               [](engine::GameObject& root) { root.AddComponent<vyr::LootboxPartPrefab>(); }};
        // The picture is placed under a part's content parent, which has a RectTransform, so its
        // root is given the same kind of transform.
        picture.makeTransform = [] { return std::make_unique<engine::RectTransform>(); };
        engine::Resources::RegisterPrefab(BoxPicture, std::move(picture));
    }
    ~OfferPart() override { engine::Resources::Clear(); }

    // The setter and the Text it writes to sit on the same new object. Text() below depends on
    // this when it reads a label back with GetComponent.
    vyr::SetTextUI& Label(engine::Transform& parent, const char* name) {
        engine::GameObject& object = engine::RectTransform::Create(name, &parent);
        auto& setter = object.AddComponent<vyr::SetTextUI>();
        setter.textUI = object.AddComponent<engine::Text>();
        setter.showOnSet = false;
        return setter;
    }
    // Wires by hand the references a part works with. The count label lies one level below the
    // sticker object, so whether the sticker shows is read from the label's parent, not from the
    // label.
    vyr::UI_OfferPart& Part(engine::Transform& parent, const char* name) {
        engine::GameObject& object = engine::RectTransform::Create(name, &parent);
        auto& part = object.AddComponent<vyr::UI_OfferPart>();
        part.contentParent =
            engine::RectTransform::Of(engine::RectTransform::Create("Content", &object.transform()));
        part.setGemAmount = Label(object.transform(), "Gems");
        part.setMediumAmount = Label(object.transform(), "Coins");
        engine::GameObject& banner = engine::RectTransform::Create("Banner", &object.transform());
        part.rectRarityBanner = engine::RectTransform::Of(banner);
        engine::GameObject& sticker = engine::RectTransform::Create("Sticker", &object.transform());
        part.setSticker = Label(sticker.transform(), "Count");
        return part;
    }
    static std::string Text(const engine::Ref<vyr::SetTextCore>& label) {
        return label->gameObject().GetComponent<engine::Text>()->text();
    }
    // Looks at the object's own active flag, so a label under a hidden parent would still count as
    // shown.
    static bool Shown(const engine::Ref<vyr::SetTextCore>& label) { return label->gameObject().activeSelf(); }

    // Must stay above economy: members are constructed in declaration order, and the constructor
    // builds economy from this world.
    vyrtest::LootboxWorld world;
    vyrtest::LootboxWorld::Economy economy;
    vyr::ArtSettings* art = nullptr;
};

// Both halves get the chest and the style with a count whatever their type, so a test turns a half
// into a box by its type alone.
IAPOfferPackData Offer(PackType a, int amountA, PackType b, int amountB) {
    IAPOfferPackData data;
    data.valueTypeA = a;
    data.amountA = amountA;
    data.lootboxA.lootbox = "Chest";
    data.styleA = vyr::LootboxPrefabSelection::Style::BoxWithCount;
    data.valueTypeB = b;
    data.amountB = amountB;
    data.lootboxB.lootbox = "Chest";
    data.styleB = vyr::LootboxPrefabSelection::Style::BoxWithCount;
    return data;
}

// The content of each kind of part: pictures by amount, the boost picture, and for a box found by name a
// hidden drawing with the box type's icon and its highest extra rarity; nothing for an unknown box.
TEST_F(OfferPart, EachKindOfPartFindsItsContent) {
    const vyr::OfferArtSettingsObject& offers = art->offers;
    // Matches the fixture's chest with its 2 rare and 1 legendary extra cards. The last entry
    // above zero is the legendary one, which is why the drawing below is expected to show that
    // rarity.
    const vyr::OfferBoxMetaData chest{0, 2, 0, 1};
    struct Case {
        IAPOfferPackData data;
        OfferPartID part;
        const char* asset;
    };
    const Case cases[] = {
        {Offer(PackType::Gems, 250, PackType::Gems, 10), OfferPartID::A, "pictures/gems100"},
        {Offer(PackType::Gems, 250, PackType::Gems, 600), OfferPartID::B, "pictures/gems500"},
        {Offer(PackType::MediumCurrency, 250, PackType::Gems, 0), OfferPartID::A, ""},
        {Offer(PackType::MediumCurrency, 300, PackType::Gems, 0), OfferPartID::A, "pictures/coins300"},
        {Offer(PackType::MultiplySpawnSpeed, 1, PackType::Gems, 0), OfferPartID::A, "pictures/speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        const vyr::OfferPartContent content = offers.GetOfferPart(world.game, c.data, chest, c.part);
        EXPECT_EQ(content.asset, c.asset);
        EXPECT_FALSE(content.made);
        // The second look-up knows only a type and an amount, so the half under test has to be
        // picked here. It answers null when there is no picture.
        const PackType type = c.part == OfferPartID::A ? c.data.valueTypeA : c.data.valueTypeB;
        const int amount = c.part == OfferPartID::A ? c.data.amountA : c.data.amountB;
        const std::string* byKind = offers.GetOfferPart(type, amount);
        EXPECT_EQ(byKind != nullptr ? *byKind : std::string(), c.asset) << "the two look-ups agree";
    }

    IAPOfferPackData boxes = Offer(PackType::Gems, 10, PackType::Lootbox, 3);
    const vyr::OfferPartContent box = offers.GetOfferPart(world.game, boxes, chest, OfferPartID::B);
    // An assertion that stops the test, because the lines after it dereference the drawing.
    ASSERT_TRUE(box.made) << "a drawing of the known box";
    EXPECT_FALSE(box.made->activeSelf()) << "hidden until a part takes it";
    const auto* drawing = box.made->GetComponent<vyr::LootboxPartPrefab>();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->setOnAwake, "sprites/master");
    EXPECT_EQ(drawing->cardRarity, CardRarity::Legendary);
    EXPECT_EQ(drawing->count, 1);
    // No part has taken this drawing, so the test has to destroy it itself.
    engine::Object::DestroyImmediate(box.made.get());

    boxes.lootboxB.lootbox = "Unknown";
    EXPECT_TRUE(offers.GetOfferPart(world.game, boxes, chest, OfferPartID::B).Empty()) << "unknown box";
    // The known name is put back before the style changes, so the second empty result comes from
    // the style alone: the fixture gave a picture only to the style with a count.
    boxes.lootboxB.lootbox = "Chest";
    boxes.styleB = vyr::LootboxPrefabSelection::Style::OneCard;
    EXPECT_TRUE(offers.GetOfferPart(world.game, boxes, chest, OfferPartID::B).Empty()) << "no picture";
}

// The offer button initialises its parts: each shows its content and amount (a box count as a sticker
// from 2 boxes on, the gems in their format), and the rarity banner only where the offer asks for it.
TEST_F(OfferPart, TheButtonsPartsShowAmountsStickersAndBanners) {
    struct Case {
        int boxes;
        bool showBanner;
        bool sticker;
        bool banner;
    };
    // The last two cases differ only in the banner flag, which shows that the flag decides and not
    // the legendary card in the chest.
    for (const Case& c :
         {Case{1, true, false, true}, Case{3, true, true, true}, Case{3, false, true, false}}) {
        SCOPED_TRACE(std::to_string(c.boxes) + (c.showBanner ? " with banner" : " without banner"));
        vyrtest::LogCapture log;
        engine::GameObject& root = engine::RectTransform::Create("Offer");
        auto& pack = root.AddComponent<vyr::PackOffer>();
        pack.partA = Part(root.transform(), "PartA");
        pack.partB = Part(root.transform(), "PartB");
        // The amount takes the place of {0}, so 250 reads "250 gems".
        pack.partB->formatGems = "{0} gems";
        // The least a button needs from its section: an offer, and a behaviour that belongs to the
        // game. The gem controller is lent as that behaviour, and the offer is filled in before
        // Initialize reads it.
        struct Section : vyr::IOfferPackSection {
            explicit Section(vyr::GameBehaviour& behaviour) : owner(behaviour) {}
            vyr::GameBehaviour& SectionBehaviour() override { return owner; }
            vyr::PendingPurchasePtr SectionOffer() const override { return offer; }
            bool IsInPurchasedMode() const override { return false; }
            vyr::GameBehaviour& owner;
            vyr::PendingPurchasePtr offer;
        } section(economy.premium);
        section.offer = std::make_shared<vyr::PendingPurchase>();
        section.offer->storeID = "A_Offer_1";
        section.offer->offer = Offer(PackType::Lootbox, c.boxes, PackType::Gems, 250);
        section.offer->offer.showBannerA = c.showBanner;
        pack.Initialize(section, nullptr, nullptr);
        EXPECT_TRUE(log.Texts(engine::LogType::Error).empty()) << "the parts read the art through the game";

        const vyr::UI_OfferPart& box = *pack.partA;
        // For a made drawing the content is the clone's object name; for a picture it is the asset
        // path, as with the gems below.
        EXPECT_EQ(box.Content(), std::string(BoxPicture) + "(Clone)");
        ASSERT_EQ(box.contentParent->childCount(), 1);
        // The art settings hand the drawing over hidden, so the part has to activate it when
        // taking it.
        EXPECT_TRUE(box.contentParent->GetChild(0)->gameObject().activeSelf()) << "the drawing shows";
        EXPECT_EQ(box.setSticker->transform().parent()->gameObject().activeSelf(), c.sticker);
        if (c.sticker) {
            EXPECT_EQ(Text(box.setSticker), std::to_string(c.boxes));
        }
        EXPECT_EQ(box.rectRarityBanner->gameObject().activeSelf(), c.banner) << "even for a legendary box";
        EXPECT_FALSE(Shown(box.setGemAmount));

        const vyr::UI_OfferPart& gems = *pack.partB;
        EXPECT_EQ(gems.Content(), "pictures/gems100");
        EXPECT_TRUE(Shown(gems.setGemAmount));
        EXPECT_EQ(Text(gems.setGemAmount), "250 gems");
        EXPECT_FALSE(Shown(gems.setMediumAmount));
        EXPECT_FALSE(gems.rectRarityBanner->gameObject().activeSelf());
        // Removes the button with both parts at once, before the next case builds its own.
        engine::Object::DestroyImmediate(&root);
    }
}

} // namespace
