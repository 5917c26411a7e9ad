/*
 * Compares card views with expected states after Setup or Initialize has bound them to a card. The
 * fixture registers tower, stash, roulette and money definitions before starting the card
 * controller. A test then writes a collection record, makes a view and binds it to the state the
 * controller returns. A binding from the collection goes through Setup, one from a drop through
 * Initialize with a DropResult. Whole-view checks compare a text snapshot of the object tree,
 * while the others read single parts, the tap action and the button.
 */
#include "app/GameController.h"
#include "cards/CardViewFixture.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/HierarchySnapshot.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/CardData.h"
#include "game/DropResult.h"
#include "services/ItemCardSetup.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

using vyr::CardID;
using vyr::CardUIScript;
using Action = CardUIScript::ClickEventAction;

struct CardUIScriptFixture : ::testing::Test {
    vyrtest::CardViewWorld world;

    CardUIScriptFixture() {
        // The first four towers are one per rarity, matching the four visuals in the art settings.
        world.AddTower(CardID::C_TowerSTC);
        world.AddTower(CardID::R_TowerSTC_Cripple);
        world.AddTower(CardID::E_TowerSTC_Ricochet);
        world.AddTower(CardID::L_TowerSTC_Multishot);
        world.AddTower(CardID::C_TowerPoison, 3);
        world.AddCardSetup(CardID::C_Stash);
        world.AddCardSetup(CardID::C_Roulette);
        // Money needs a setup type with an item type, so it is pushed by hand; AddCardSetup would
        // create a plain CardSetup. It joins the list before Initialize, as the other definitions
        // do.
        auto money = std::make_shared<vyr::ItemCardSetup>();
        money->cardID = CardID::C_Money;
        money->itemType = vyr::ItemType::Money;
        world.cards.availableCards.push_back(money);
        world.Initialize();
    }

    // The picture without the layout rects (the legibility tests look after where the parts sit).
    static std::string Picture(const engine::GameObject& root) {
        // Each bracketed group ends at its first closing bracket, so a text like rect=(0,0)-(1,1)
        // is cut out whole while the rest of the line, such as an rgba colour, stays.
        return std::regex_replace(engine::HierarchySnapshot::Of(root),
                                  std::regex(R"( rect=\([^)]*\)-\([^)]*\))"), "");
    }
    // activeSelf reads the part's own flag and ignores its parents, so a part under a hidden
    // parent can still count as shown.
    static bool Shown(const engine::Component* part) { return part->gameObject().activeSelf(); }
    static bool Shown(const engine::GameObject* part) { return part->activeSelf(); }
};

// One golden picture per rarity: frame sprites, colour, level, copies and the upgrade arrow.
TEST_F(CardUIScriptFixture, EachRarityShowsItsFrameLevelAndCopies) {
    // Levels are saved from zero and shown from one, and the copies wanted are those for the level
    // after the shown one. Saved level 2 reads Level 3 and takes the table's row for level 4,
    // which is 4 copies; saved level 5 reads Level 6 and takes 7. One of 2 copies gives a fill of
    // 0.50; below the top, the complete fill and the arrow appear once the count is reached.
    const struct {
        CardID id;
        // The saved level. The legendary case sits at 8, equal to maxLevelLegendaryCards, so the
        // badge and the max fill show although the count still reads 0/10 from the table's row for
        // level 10.
        int level;
        std::uint32_t available;
        // Inactive parts are listed too, so a part shown or hidden by mistake fails the
        // comparison. An inactive part takes a single line without its sprite, text or children.
        const char* golden;
    } cases[] = {
        {CardID::C_TowerSTC, 0, 1,
         "Card button interactable\n"
         "  Base image sprite=bg/rarityCommon\n"
         "  BannerOutline image sprite=outline/rarityCommon\n"
         "  Banner image sprite=banner/rarityCommon\n"
         "  Art image\n"
         "  Title text=\"C_TowerSTCName\"\n"
         "  Rarity text=\"rarityCommon\" color=rgba(0.25, 0.50, 0.75, 1.00)\n"
         "  LevelBanner image sprite=level/rarityCommon\n"
         "    Level text=\"Level 1\"\n"
         "  Progress\n"
         "    Fill image sprite=fill/rarityCommon fill=0.50 color=rgba(0.10, 0.42, 0.20, 1.00)\n"
         "    FillNew image sprite=fill/rarityCommon fill=0.00 color=rgba(0.10, 0.32, 0.50, 1.00)\n"
         "    FillAnimated image fill=0.00 color=rgba(0.10, 0.42, 0.20, 1.00)\n"
         "    FillComplete (inactive)\n"
         "    FillMaxLevel (inactive)\n"
         "    Count text=\"1/2 cards\"\n"
         "    Full (inactive)\n"
         "  Locked (inactive)\n"
         "  Upgrade (inactive)\n"
         "  MaxedMask (inactive)\n"
         "  NewMarker (inactive)\n"
         "  NewSticker\n"
         "  SoldSticker (inactive)\n"
         "  Multiplier (inactive)\n"
         "  Selection (inactive)\n"
         "  Money (inactive)\n"
         "  Gems (inactive)\n"
         "  MediumCurrency (inactive)\n"},
        {CardID::R_TowerSTC_Cripple, 2, 4,
         "Card button interactable\n"
         "  Base image sprite=bg/rarityRare\n"
         "  BannerOutline image sprite=outline/rarityRare\n"
         "  Banner image sprite=banner/rarityRare\n"
         "  Art image\n"
         "  Title text=\"R_TowerSTC_CrippleName\"\n"
         "  Rarity text=\"rarityRare\" color=rgba(0.50, 0.50, 0.50, 1.00)\n"
         "  LevelBanner image sprite=level/rarityRare\n"
         "    Level text=\"Level 3\"\n"
         "  Progress\n"
         "    Fill image sprite=fill/rarityRare fill=1.00 color=rgba(0.10, 0.42, 0.20, 1.00)\n"
         "    FillNew image sprite=fill/rarityRare fill=0.00 color=rgba(0.10, 0.32, 0.50, 1.00)\n"
         "    FillAnimated image fill=0.00 color=rgba(0.10, 0.42, 0.20, 1.00)\n"
         "    FillComplete image sprite=fillComplete color=rgba(0.10, 0.42, 0.20, 1.00)\n"
         "    FillMaxLevel (inactive)\n"
         "    Count text=\"4/4 cards\"\n"
         "    Full (inactive)\n"
         "  Locked (inactive)\n"
         "  Upgrade image sprite=upgradeArrow color=rgba(0.10, 0.60, 0.20, 1.00)\n"
         "    Label text=\"\u25B2\"\n"
         "  MaxedMask (inactive)\n"
         "  NewMarker (inactive)\n"
         "  NewSticker (inactive)\n"
         "  SoldSticker (inactive)\n"
         "  Multiplier (inactive)\n"
         "  Selection (inactive)\n"
         "  Money (inactive)\n"
         "  Gems (inactive)\n"
         "  MediumCurrency (inactive)\n"},
        {CardID::E_TowerSTC_Ricochet, 5, 7,
         "Card button interactable\n"
         "  Base image sprite=bg/rarityEpic\n"
         "  BannerOutline image sprite=outline/rarityEpic\n"
         "  Banner image sprite=banner/rarityEpic\n"
         "  Art image\n"
         "  Title text=\"E_TowerSTC_RicochetName\"\n"
         "  Rarity text=\"rarityEpic\" color=rgba(0.75, 0.50, 0.25, 1.00)\n"
         "  LevelBanner image sprite=level/rarityEpic\n"
         "    Level text=\"Level 6\"\n"
         "  Progress\n"
         "    Fill image sprite=fill/rarityEpic fill=1.00 color=rgba(0.10, 0.42, 0.20, 1.00)\n"
         "    FillNew image sprite=fill/rarityEpic fill=0.00 color=rgba(0.10, 0.32, 0.50, 1.00)\n"
         "    FillAnimated image fill=0.00 color=rgba(0.10, 0.42, 0.20, 1.00)\n"
         "    FillComplete image sprite=fillComplete color=rgba(0.10, 0.42, 0.20, 1.00)\n"
         "    FillMaxLevel (inactive)\n"
         "    Count text=\"7/7 cards\"\n"
         "    Full (inactive)\n"
         "  Locked (inactive)\n"
         "  Upgrade image sprite=upgradeArrow color=rgba(0.10, 0.60, 0.20, 1.00)\n"
         "    Label text=\"\u25B2\"\n"
         "  MaxedMask (inactive)\n"
         "  NewMarker (inactive)\n"
         "  NewSticker (inactive)\n"
         "  SoldSticker (inactive)\n"
         "  Multiplier (inactive)\n"
         "  Selection (inactive)\n"
         "  Money (inactive)\n"
         "  Gems (inactive)\n"
         "  MediumCurrency (inactive)\n"},
        {CardID::L_TowerSTC_Multishot, 8, 0,
         "Card button interactable\n"
         "  Base image sprite=bg/rarityLegendary\n"
         "  BannerOutline image sprite=outline/rarityLegendary\n"
         "  Banner image sprite=banner/rarityLegendary\n"
         "  Art image\n"
         "  Title text=\"L_TowerSTC_MultishotName\"\n"
         "  Rarity text=\"rarityLegendary\" color=rgba(1.00, 0.50, 0.00, 1.00)\n"
         "  LevelBanner image sprite=level/rarityLegendary\n"
         "    Level text=\"Level 9\"\n"
         "  Progress\n"
         "    Fill image sprite=fill/rarityLegendary fill=0.00 color=rgba(0.10, 0.42, 0.20, 1.00)\n"
         "    FillNew image sprite=fill/rarityLegendary fill=0.00 color=rgba(0.10, 0.32, 0.50, 1.00)\n"
         "    FillAnimated image fill=0.00 color=rgba(0.10, 0.42, 0.20, 1.00)\n"
         "    FillComplete (inactive)\n"
         "    FillMaxLevel image sprite=fillMax color=rgba(0.45, 0.33, 0.05, 1.00)\n"
         "    Count text=\"0/10 cards\"\n"
         "    Full (inactive)\n"
         "  Locked (inactive)\n"
         "  Upgrade (inactive)\n"
         "  MaxedMask image sprite=mask/rarityLegendary color=rgba(0.10, 0.10, 0.12, 1.00)\n"
         "    MaxedFlair image color=rgba(1.00, 0.50, 0.00, 0.50)\n"
         "    Label text=\"Max\"\n"
         "  NewMarker (inactive)\n"
         "  NewSticker (inactive)\n"
         "  SoldSticker (inactive)\n"
         "  Multiplier (inactive)\n"
         "  Selection (inactive)\n"
         "  Money (inactive)\n"
         "  Gems (inactive)\n"
         "  MediumCurrency (inactive)\n"},
    };
    // Each case gets a view of its own, so no sprite or active flag can carry over from the rarity
    // before it.
    for (const auto& c : cases) {
        world.Own(c.id, c.level, c.available);
        CardUIScript& view = world.MakeView();
        // The copies are already in the record written by Own, so the last argument, the copies
        // still arriving, is 0.
        view.Setup(world.cards.GetCardState(c.id), true, 0);
        EXPECT_EQ(Picture(view.gameObject()), c.golden) << static_cast<int>(c.id);
    }
}

// The badge of the top level shows only there, and only on a card that levels up, saying "Max" on a
// flair in its rarity's colour.
TEST_F(CardUIScriptFixture, OnlyTheTopLevelShowsTheMaxBadgeInItsRaritysColour) {
    // Red, green and blue are the rarity's colour from the art settings, and the alpha of 0.5 is
    // the flairIntensity given to each visual there.
    const struct {
        CardID id;
        engine::Color flair;
    } cases[] = {
        {CardID::C_TowerSTC, {0.25f, 0.5f, 0.75f, 0.5f}},
        {CardID::R_TowerSTC_Cripple, {0.5f, 0.5f, 0.5f, 0.5f}},
        {CardID::E_TowerSTC_Ricochet, {0.75f, 0.5f, 0.25f, 0.5f}},
        {CardID::L_TowerSTC_Multishot, {1.0f, 0.5f, 0.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        int top = 0;
        // The top is searched for instead of written down, so the test follows the limits in the
        // settings. The loop's first part owns the card at level 0 and each pass raises it by one
        // until the state reports its maximum. The bound of 50 ends the loop if that does not
        // happen, and the assertion after it then fails.
        for (world.Own(c.id, top, 0); !world.cards.GetCardState(c.id)->IsMaxLevel() && top < 50;) {
            world.Own(c.id, ++top, 0);
        }
        ASSERT_TRUE(world.cards.GetCardState(c.id)->IsMaxLevel());
        // The level just under the top catches a badge that appears one level early; level 0
        // covers a fresh card.
        for (const int level : {0, top - 1, top}) {
            SCOPED_TRACE(level);
            world.Own(c.id, level, 0);
            CardUIScript& view = world.MakeView();
            view.Setup(world.cards.GetCardState(c.id), true, 0);
            EXPECT_EQ(Shown(view.maxedMask.get()), level == top);
            // Asserted rather than expected, since the lines below read through it and a missing
            // flair would crash the run instead of failing the test.
            ASSERT_TRUE(view.maxedFlair);
            EXPECT_EQ(&view.maxedFlair->transform().parent()->gameObject(), &view.maxedMask->gameObject())
                << "the flair shows with the badge";
            // The colour is checked at all three levels, so it has to be set even while the badge
            // around it is hidden.
            const engine::Color colour = view.maxedFlair->color();
            EXPECT_NEAR(colour.r, c.flair.r, 1e-4f);
            EXPECT_NEAR(colour.g, c.flair.g, 1e-4f);
            EXPECT_NEAR(colour.b, c.flair.b, 1e-4f);
            EXPECT_NEAR(colour.a, c.flair.a, 1e-4f);
            // The true lets the search enter inactive objects. The badge is inactive below the top
            // level, and without the flag its label would not be found there.
            const engine::Text* label = view.maxedMask->GetComponentInChildren<engine::Text>(true);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), "Max");
        }
    }
    // A money card has no levels, though it counts as at its top: no badge.
    CardUIScript& money = world.MakeView("Money");
    money.Initialize(world.cards, vyr::DropResult(CardID::C_Money, vyr::BigValue(1500.0)), 1);
    EXPECT_FALSE(Shown(money.maxedMask.get()));
}

} // namespace

namespace {

TEST_F(CardUIScriptFixture, ACardNeverOwnedIsLockedAndUntappable) {
    // Own would record a total of at least 1, so this record is written by hand: a default
    // CardData with nothing but its id filled in.
    world.cards.collection[CardID::R_TowerSTC_Cripple] = vyr::CardData{};
    world.cards.collection[CardID::R_TowerSTC_Cripple].cardID = CardID::R_TowerSTC_Cripple;
    CardUIScript& view = world.MakeView();
    // Set beforehand, so that the check after Setup has a former action to compare with.
    view.action = Action::OpenInspection;
    view.Setup(world.cards.GetCardState(CardID::R_TowerSTC_Cripple), true, 0);
    EXPECT_TRUE(Shown(view.lockedOverlay.get()));
    EXPECT_FALSE(view.button->interactable());
    EXPECT_EQ(view.action, Action::OpenInspection) << "a locked view keeps its former action";

    // One copy arriving unlocks it for the comparison.
    view.Setup(world.cards.GetCardState(CardID::R_TowerSTC_Cripple), true, 1);
    // The collection record is the same as before; the arriving copy alone lifts the cover,
    // enables the button and turns the action into a comparison.
    EXPECT_FALSE(Shown(view.lockedOverlay.get()));
    EXPECT_TRUE(view.button->interactable());
    EXPECT_EQ(view.action, Action::OpenComparison);
}

TEST_F(CardUIScriptFixture, UtilityCardsOpenTheirOverviewAndFramesFollowTheRarity) {
    world.Own(CardID::C_Stash, 0, 0);
    // One view is bound twice here, first to the stash and then to a tower, so the second Setup
    // also has to replace what the first one left.
    CardUIScript& view = world.MakeView();
    view.Setup(world.cards.GetCardState(CardID::C_Stash), true, 0);
    EXPECT_EQ(view.action, Action::OpenStashOverview);

    world.Own(CardID::E_TowerSTC_Ricochet, 0, 0);
    view.Setup(world.cards.GetCardState(CardID::E_TowerSTC_Ricochet), true, 0);
    // Selection uses two separate flags. SetSelected switches selectionActive on and off, while
    // the frame of the bound rarity stays on, so code that reads the frames has to look at both.
    view.SetSelected(true);
    EXPECT_TRUE(Shown(view.selectionActive.get()));
    EXPECT_TRUE(Shown(view.selectionEpic.get()));
    EXPECT_FALSE(Shown(view.selectionCommon.get()));
    view.SetSelected(false);
    EXPECT_FALSE(Shown(view.selectionActive.get()));
    EXPECT_TRUE(Shown(view.selectionEpic.get())) << "the hidden frame keeps its state";
}

TEST_F(CardUIScriptFixture, AMoneyCardInALootboxShowsItsValueAndCannotBeTapped) {
    CardUIScript& view = world.MakeView();
    std::string shownValue;
    // The value is reported through the event during Initialize, so the listener has to be added
    // first; added afterwards, it would leave shownValue empty.
    view.onChangeMoneyValue.AddListener([&shownValue](std::string v) { shownValue = v; });
    view.Initialize(world.cards, vyr::DropResult(CardID::C_Money, vyr::BigValue(1500.0)), 1);
    EXPECT_EQ(view.action, Action::None);
    EXPECT_FALSE(view.button->interactable());
    EXPECT_TRUE(Shown(view.cardMoneyValue.get()));
    // 1500 is shortened to thousands with two decimals.
    EXPECT_EQ(shownValue, "1.50K");
    EXPECT_FALSE(Shown(view.towerProgressBar.get()));
    EXPECT_FALSE(Shown(view.cardLevelIndicator.get()));

    // A tower in the same grid can be inspected.
    CardUIScript& tower = world.MakeView("Tower");
    // No Own call precedes this. A tower bound from a drop can be tapped all the same, unlike the
    // never-owned card that Setup locks.
    tower.Initialize(world.cards, vyr::DropResult(CardID::L_TowerSTC_Multishot, vyr::BigValue()), 3);
    EXPECT_EQ(tower.action, Action::OpenInspection);
    EXPECT_TRUE(tower.button->interactable());
}

TEST_F(CardUIScriptFixture, TurningInvisibleFadesTheViewOut) {
    CardUIScript& view = world.MakeView();
    view.SetInvisible(true);
    // No time passes between the call and the check, so the alpha has to jump to its end value at
    // once, and an exact comparison is enough.
    EXPECT_EQ(view.group->alpha, 0.0f);
    EXPECT_TRUE(view.isHidden);
    view.SetInvisible(false);
    EXPECT_EQ(view.group->alpha, 1.0f);
}

} // namespace
