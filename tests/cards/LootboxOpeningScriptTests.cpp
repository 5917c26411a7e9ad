/*
 * Drives the opening screen through the life of a queued box: roll, reveal, overview, then claim
 * or reroll. The roll is kept by the player controller, not by the screen, which is why an opening
 * can be closed, resumed or even restarted with the same cards. The fixture builds a started game
 * with two named boxes, and helpers take a box to the overview without its animations. Later tests
 * attach card views, a gem shop or templates to check what the screen shows.
 */
#include "app/GameController.h"
#include "app/InfoPagesScript.h"
#include "cards/CardLootboxScript.h"
#include "cards/CardUIScript.h"
#include "cards/CardViewPrefab.h"
#include "cards/LootboxOpeningScript.h"
#include "cards/LootboxWorld.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/UI_QuickShop.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "game/ArtSettings.h"
#include "game/RemoteLootbox.h"
#include "meta/PlayerController.h"
#include "support/LogCapture.h"
#include "support/RecordingText.h"
#include "towers/CardState.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;
using vyr::CardRarity;
using vyr::LootboxOpeningScript;
using vyr::LootBoxType;
using DropCard = vyr::CoreLootboxFunctions::DropCard;
using DropRarity = vyr::CoreLootboxFunctions::DropRarity;

// A game with a player, gems and the opening screen; "Beginner_Box" is a rerollable box of 5 cards.
struct OpeningFixture : ::testing::Test {
    // The order counts: the boxes are named before UpdateList lists them, player and gems are
    // placed in the game before they are initialised, and the screen comes last, when all it works
    // with is ready.
    OpeningFixture()
        : player(world.app.world.CreateGameObject("Player").AddComponent<vyr::PlayerController>()),
          premium(world.app.world.CreateGameObject("Gems").AddComponent<vyr::PremiumCurrencyController>()),
          screen(world.app.world.CreateGameObject("Opening").AddComponent<LootboxOpeningScript>()) {
        vyr::LootBoxData& data = world.settings.lootboxes;
        data.generic.resize(2);
        data.generic[0] =
            vyrtest::LootboxWorld::Box({DropCard{CardID::C_Gems, 1}}, {DropRarity{CardRarity::DropTable, 4}});
        data.generic[0].name = "Beginner_Box";
        data.generic[0].rerollAllowed = true;
        data.generic[0].RVAllowed = true;
        // One more card that must be won, so a roll of this box holds 1 + 4 + 1 = 6 drops, of
        // which 5 are revealed.
        data.generic[0].addRaritiesRV = {DropRarity{CardRarity::Rare, 1}};
        data.generic[1] = vyrtest::LootboxWorld::Box({DropCard{CardID::C_TowerSTC, 2}}, {});
        data.generic[1].name = "Master_Box";
        data.generic[1].boxType = LootBoxType::Master;
        data.firstCommonBox = vyrtest::LootboxWorld::Box({DropCard{CardID::C_TowerPoison, 3}}, {});
        data.sortCards = true;
        data.UpdateList();
        world.game.playerController = player;
        world.game.premium = premium;
        player.Initialize(world.game);
        premium.Initialize(world.game);
        premium.Load();
        world.game.gameState->isStarted = true;
        screen.Initialize(world.game);
    }

    // Marks one box of each type as opened before, unless told otherwise, so that Beginner_Box is
    // rolled as itself and not as the special first box. A claim after this therefore brings a
    // type's count to 2.
    void Queue(const std::string& name, bool openedBefore = true) {
        if (openedBefore) {
            // State() gives read access only; the cast lets a test set up a history without
            // playing it.
            const_cast<vyr::PlayerController::PlayerState&>(*player.State())
                .boxesOpenend[LootBoxType::Beginner] = 1;
            const_cast<vyr::PlayerController::PlayerState&>(*player.State())
                .boxesOpenend[LootBoxType::Master] = 1;
        }
        player.AddLootboxName(name);
    }

    // Opens the head box and takes it through the reveal to the overview, standing in for the
    // chest animation.
    void OpenToOverview() {
        screen.OpenPage();
        screen.EnableClick();
        screen.StartCardReveal();
        // At most 40 frames, or 0.8 seconds, so a stuck reveal fails the test instead of hanging
        // it.
        for (int frame = 0; frame < 40 && !screen.OverviewActive(); ++frame) {
            world.app.world.Step(0.02f);
        }
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(screen.OverviewActive());
    }

    // Card views read the card art.
    void UseCardArt() {
        world.game.artSettings = world.app.world.CreateGameObject("Art").AddComponent<vyr::ArtSettings>();
    }

    // Needs an opened box, since it reads the optional result unchecked. It returns a copy, which
    // can be compared after the stored roll has changed.
    std::vector<vyr::DropResult> Roll() const { return player.OpeningResult()->AllResults(); }

    // Declared first, so it is built before the references below are bound to objects inside it.
    vyrtest::LootboxWorld world;
    vyr::PlayerController& player;
    vyr::PremiumCurrencyController& premium;
    LootboxOpeningScript& screen;
};

TEST_F(OpeningFixture, TheFirstBeginnerBoxRollsTheFirstBoxAndTheClaimGrantsAndSaves) {
    // No opening history, the condition for getting the first box in place of the queued one.
    Queue("Beginner_Box", false);
    OpenToOverview();
    ASSERT_NE(screen.ChestToOpen(), nullptr);
    EXPECT_EQ(screen.ChestToOpen(), &world.settings.lootboxes.firstCommonBox);
    EXPECT_EQ(screen.State(), LootboxOpeningScript::DisplayState::SkipFillbar);
    EXPECT_FALSE(world.cards.HasCard(CardID::C_TowerPoison)) << "nothing granted before the claim";
    // Three copies of one card make a single entry with a count of 3.
    ASSERT_EQ(screen.OverviewEntries().size(), 1u);
    EXPECT_EQ(screen.CardAmounts().CountOf(screen.OverviewEntries()[0]), 3u);

    screen.ClaimLootbox();
    EXPECT_FALSE(world.cards.HasCard(CardID::C_TowerPoison)) << "claims wait for the claim delay";
    // 20 frames of 0.02 seconds, 0.4 in all, take the screen past its claim delay.
    for (int frame = 0; frame < 20; ++frame) {
        world.app.world.Step(0.02f);
    }
    screen.ClaimLootbox();
    EXPECT_TRUE(world.cards.HasCard(CardID::C_TowerPoison));
    EXPECT_FALSE(player.HasLootboxToOpen());
    EXPECT_FALSE(player.OpeningResult());
    // Counted under the beginner type, from 0 to 1.
    EXPECT_EQ(player.GetBoxCount(LootBoxType::Beginner), 1);
}

TEST_F(OpeningFixture, AnInterruptedOpeningResumesTheSameRollAlsoAfterARestart) {
    Queue("Beginner_Box");
    screen.OpenPage();
    const std::vector<vyr::DropResult> rolled = Roll();
    // Gems, four table cards and the rewarded one: all parts are rolled on opening, the rewarded
    // card before it is won.
    ASSERT_EQ(rolled.size(), 6u);
    screen.ForceClose(); // the back key: the box and its roll stay
    screen.OpenPage();
    EXPECT_EQ(Roll(), rolled);

    // Saved before the second controller is created, which then loads the queue and the roll from
    // storage.
    player.SaveState(true);
    auto& restarted = world.app.world.CreateGameObject("Player again").AddComponent<vyr::PlayerController>();
    // Swapped in before the new screen is initialised, so that screen works with the restarted
    // player.
    world.game.playerController = restarted;
    restarted.Initialize(world.game);
    auto& again = world.app.world.CreateGameObject("Opening again").AddComponent<LootboxOpeningScript>();
    again.Initialize(world.game);
    again.OpenPage();
    ASSERT_TRUE(restarted.OpeningResult());
    EXPECT_EQ(restarted.OpeningResult()->AllResults(), rolled) << "the saved roll, not a new one";
}

TEST_F(OpeningFixture, ARollIsNeverResumedForAnotherBox) {
    Queue("Beginner_Box");
    screen.OpenPage();
    const std::vector<vyr::DropResult> beginnerRoll = Roll();
    // The head changes under the saved roll (an older claim that stopped half-way).
    auto& state = const_cast<vyr::PlayerController::PlayerState&>(*player.State());
    // Replaces only the list of names; the beginner roll stays stored and no longer matches the
    // head of the queue.
    state.lootboxes = std::vector<std::string>{"Master_Box"};
    screen.ForceClose();
    screen.OpenPage();
    EXPECT_EQ(screen.ChestToOpen(), &world.settings.lootboxes.generic[1]);
    // Two fixed tower cards are a roll that only Master_Box can give.
    EXPECT_EQ(Roll(), (std::vector{vyr::DropResult(CardID::C_TowerSTC, vyr::BigValue()),
                                   vyr::DropResult(CardID::C_TowerSTC, vyr::BigValue())}));
}

TEST_F(OpeningFixture, ARerollChecksTheBoxFirstThenSpendsThePriceOrOffersTheGemShop) {
    Queue("Master_Box");
    OpenToOverview();
    // More than enough gems, so the refusal must come from the box and not from the price.
    premium.GainPremiumCurrency(vyr::BigValue(100.0), vyr::ResourceItemType::Loot, "Test", false);
    screen.RerollLootbox();
    EXPECT_EQ(premium.Balance(), vyr::BigValue(100.0)) << "the Master test box cannot be rerolled";
    screen.ForceClose();
    // Closing leaves the box and its roll in place. Both are removed by hand here, or Master_Box
    // would still be the head when the next box is opened.
    player.ConsumeLootbox(*screen.ChestToOpen());
    player.SetOpeningResult(std::nullopt, nullptr);

    Queue("Beginner_Box");
    OpenToOverview();
    // 5 cards at 5 gems; the rewarded card is not charged for.
    EXPECT_EQ(screen.CalculateRerollPrice(), vyr::BigValue(25.0))
        << "5 gems per card without remote settings";
    int cantAfford = 0;
    screen.onRerollCantAfford.AddListener([&cantAfford] { ++cantAfford; });
    // Leaves 20 gems, 5 short of the price.
    premium.SpendPremiumCurrency(vyr::BigValue(80.0), vyr::ResourceItemType::Loot, "Test");
    screen.RerollLootbox();
    EXPECT_EQ(cantAfford, 1);
    EXPECT_EQ(premium.Balance(), vyr::BigValue(20.0));

    // 20 + 5 = 25 matches the price to the gem, the edge at which a reroll must succeed.
    premium.GainPremiumCurrency(vyr::BigValue(5.0), vyr::ResourceItemType::Loot, "Test", false);
    engine::Random::InitState(1234);
    screen.RerollLootbox();
    EXPECT_EQ(premium.Balance(), vyr::BigValue(0.0)) << "exactly the price";
    // A paid reroll goes back to the reveal, and until that is over no further one is offered.
    EXPECT_EQ(screen.State(), LootboxOpeningScript::DisplayState::Reveal);
    EXPECT_FALSE(screen.IsRerollAllowed()) << "one reroll at a time";
}

TEST_F(OpeningFixture, ABoxThatNeverFitsIsGivenUpWithoutGranting) {
    vyr::LootboxDefinition& broken = world.settings.lootboxes.generic[1];
    broken.useCardDropAmount = true;
    // Two fixed cards can never fit an amount of 1, so each attempt fails the size check and
    // rolling again cannot help.
    broken.cardAmount = 1; // below its two fixed cards
    Queue("Master_Box");
    vyrtest::LogCapture log;
    screen.OpenPage();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Broken lootbox could not be fixed: Master_Box"));
    // The box leaves the queue, or it would block the boxes behind it; its name is kept in the
    // list of corrupted boxes.
    EXPECT_FALSE(player.HasLootboxToOpen());
    EXPECT_FALSE(player.OpeningResult());
    EXPECT_EQ(player.State()->corruptedBoxes, std::vector<std::string>{"Master_Box"});
    // A single copy already owned is accepted; only the two from the box would lift the total
    // above 1.
    EXPECT_FALSE(world.cards.HasCard(CardID::C_TowerSTC) &&
                 world.cards.GetCard(CardID::C_TowerSTC)->total > 1);
}

// The queue entry is a payload that carries box type and drops itself, so nothing is looked up in
// the catalogue or rolled. The name of 190 characters makes that entry a long one.
TEST_F(OpeningFixture, AnOfferBoxOpensItsCarriedRollWithoutRerollOrRewardedCards) {
    vyr::RemoteLootbox offer;
    offer.name = std::string(190, 'o');
    offer.boxType = LootBoxType::Intermediate;
    offer.drops.resultRegular = {vyr::DropResult(CardID::R_TowerSTC, vyr::BigValue())};
    player.AddLootboxName(offer.ToPayload());
    OpenToOverview();
    ASSERT_NE(screen.ChestToOpen(), nullptr);
    EXPECT_EQ(screen.ChestToOpen()->BoxType(), LootBoxType::Intermediate);
    EXPECT_FALSE(screen.IsRerollAllowed());
    EXPECT_FALSE(screen.IsExtraCardRVAllowed());
    // Lets the claim delay pass; an earlier claim would be ignored.
    for (int frame = 0; frame < 20; ++frame) {
        world.app.world.Step(0.02f);
    }
    screen.ClaimLootbox();
    EXPECT_TRUE(world.cards.HasCard(CardID::R_TowerSTC));
    EXPECT_FALSE(player.HasLootboxToOpen());
}

// The first claim skips the reveal and builds the overview, the second one grants. No frame passes
// between the calls, so this path does not wait for the claim delay.
TEST_F(OpeningFixture, TwoClaimsOpenABoxWithoutTheRevealAsTheAutomaticPlayerDoes) {
    Queue("Beginner_Box");
    screen.OpenPage();
    screen.ClaimLootbox(); // builds the overview
    EXPECT_TRUE(player.HasLootboxToOpen());
    screen.ClaimLootbox();
    EXPECT_FALSE(player.HasLootboxToOpen());
    // One from the prepared history and one from this claim.
    EXPECT_EQ(player.GetBoxCount(LootBoxType::Beginner), 2);
}

TEST_F(OpeningFixture, TheNextBoxIsClaimedTheSameWayAfterTheFirst) {
    Queue("Beginner_Box");
    Queue("Master_Box");
    // Each round opens the current head, so the second must start clean on Master_Box after the
    // first claim has removed Beginner_Box.
    for (int box = 0; box < 2; ++box) {
        screen.OpenPage();
        screen.ClaimLootbox();
        screen.ClaimLootbox();
    }
    EXPECT_FALSE(player.HasLootboxToOpen()) << "the first claim must not make the second box close unclaimed";
    EXPECT_EQ(player.GetBoxCount(LootBoxType::Master), 2);
}

TEST_F(OpeningFixture, CountersShowTheBoxesWaitingAndSortedRevealsPutCommonsFirst) {
    Queue("Beginner_Box");
    Queue("Beginner_Box");
    Queue("Beginner_Box");
    std::vector<int> counters;
    // Added before the opening, since the first number is sent while the page opens: 3 waiting,
    // then 2 once this box is under way.
    screen.setLootboxCounter.AddListener([&counters](int n) { counters.push_back(n); });
    OpenToOverview();
    EXPECT_EQ(counters, (std::vector{3, 2}));
    const std::vector<vyr::DropResult>& order = screen.RevealOrder();
    // Equal rarities may stand next to each other; only a step down in rarity breaks the order.
    EXPECT_TRUE(
        std::is_sorted(order.begin(), order.end(), [](const vyr::DropResult& a, const vyr::DropResult& b) {
            return vyr::CardController::GetCardRarity(a.id) < vyr::CardController::GetCardRarity(b.id);
        }));
    EXPECT_EQ(order.size(), 5u) << "the rewarded card is not revealed before it is won";
}

// The reveal card stands in for its animations through its hooks.
TEST_F(OpeningFixture, EachDropStaysOnTheRevealCardUntilItsCloseAnimationHasEnded) {
    Queue("Beginner_Box");
    UseCardArt();
    auto& card = world.app.world.CreateGameObject("Reveal").AddComponent<vyr::CardLootboxScript>();
    screen.lootCard = card;
    screen.OpenPage();
    screen.EnableClick();
    screen.StartCardReveal();
    std::vector<CardID> shown;
    for (int frame = 0; frame < 200 && !screen.OverviewActive(); ++frame) {
        world.app.world.Step(0.02f);
        // Acts only on frames where the card is shown and has finished spawning; the other frames
        // just pass.
        if (!card.gameObject().activeSelf() || card.isSpawning != 0) {
            continue;
        }
        shown.push_back(card.card->CardIDeither());
        EXPECT_EQ(card.parent.get(), &screen);
        // Two more frames show that time alone does not move the reveal on.
        world.app.world.Step(0.02f);
        world.app.world.Step(0.02f);
        ASSERT_TRUE(card.IsSpawning()) << "the reveal waits for the card's animations";
        // Both hooks are needed, first the end of the reveal and then the end of the close; after
        // them the next drop may take the card.
        card.RevealAnimationDone();
        card.OnCloseCardDone();
    }
    ASSERT_TRUE(screen.OverviewActive());
    std::vector<CardID> expected;
    for (const vyr::DropResult& drop : screen.RevealQueue()) {
        expected.push_back(drop.id);
    }
    // Compares the order as well as the cards, so a skipped or doubled drop would show.
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(card.gameObject().activeSelf());
}

TEST_F(OpeningFixture, OverviewViewsShowTheCountedCardsAndHideTheRest) {
    Queue("Beginner_Box");
    UseCardArt();
    std::vector<vyr::CardUIScript*> views;
    // Six views for at most five entries, so at least one view is left over and both branches of
    // the loop below are run.
    for (int i = 0; i < 6; ++i) {
        views.push_back(&vyr::CardViewPrefab::Build(engine::RectTransform::Create("View")));
        screen.overviewCards.emplace_back(*views.back());
    }
    OpenToOverview();
    const std::vector<vyr::DropResult> entries = screen.OverviewEntries();
    ASSERT_LT(entries.size(), views.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        // Adds the view's index to any failure message.
        SCOPED_TRACE(i);
        EXPECT_EQ(views[i]->gameObject().activeSelf(), i < entries.size());
        if (i < entries.size()) {
            ASSERT_TRUE(views[i]->card);
            EXPECT_EQ(views[i]->card->CardIDeither(), entries[i].id);
            EXPECT_EQ(views[i]->Added(), screen.CardAmounts().CountOf(entries[i]));
            EXPECT_TRUE(views[i]->shouldAnimateFillbar) << "the first overview of a roll animates the bars";
        } else {
            // A hidden view must not keep a click action from earlier use.
            EXPECT_EQ(views[i]->action, vyr::CardUIScript::ClickEventAction::None);
        }
    }
    // The roll has not changed, so the amounts were already animated and must not run up again.
    screen.UpdateOverview();
    EXPECT_FALSE(views[0]->shouldAnimateFillbar) << "a refresh of the same roll sets the bars at once";
}

// The information view with the quick gem shop as its resident page.
vyr::UI_QuickShop& AddQuickShop(vyrtest::LootboxWorld& world) {
    // Returns the shop hidden, so its being visible or requested later is the doing of the screen
    // under test. The two texts record what they are given, and the shop is registered as the page
    // for getting gems.
    vyr::InfoPagesScript& pages = world.AddInfoView();
    auto& quickShop =
        engine::RectTransform::Create("QuickShop", &pages.transform()).AddComponent<vyr::UI_QuickShop>();
    quickShop.gameObject().SetActive(false);
    quickShop.setRequiredAmount =
        engine::RectTransform::Create("Required").AddComponent<vyrtest::RecordingText>();
    quickShop.setMissingAmount =
        engine::RectTransform::Create("Missing").AddComponent<vyrtest::RecordingText>();
    quickShop.background = engine::RectTransform::Create("Background");
    pages.getGems = quickShop;
    quickShop.Initialize(world.game);
    return quickShop;
}

TEST_F(OpeningFixture, ARerollWithTooFewGemsKeepsTheRollAndAsksTheQuickShopForItsPrice) {
    vyr::UI_QuickShop& quickShop = AddQuickShop(world);
    Queue("Beginner_Box");
    OpenToOverview();
    const std::vector<vyr::DropResult> rolled = Roll();
    // One gem below the price of 25, the closest miss.
    premium.GainPremiumCurrency(vyr::BigValue(24.0), vyr::ResourceItemType::Loot, "Test", false);
    screen.RerollLootbox();
    EXPECT_EQ(premium.Balance(), vyr::BigValue(24.0)) << "nothing spent";
    EXPECT_EQ(Roll(), rolled) << "the roll stays";
    EXPECT_TRUE(screen.IsRerollAllowed()) << "the reroll is still on offer";
    EXPECT_TRUE(quickShop.IsRequestedOrVisible());
    EXPECT_EQ(quickShop.requiredType, vyr::CurrencyType::Hard);
    EXPECT_EQ(quickShop.required, vyr::BigValue(25.0));
    // The shop holds its texts by a more general type; the cast is valid because AddQuickShop put
    // recording texts there.
    EXPECT_EQ(static_cast<vyrtest::RecordingText&>(*quickShop.setRequiredAmount).shown, "25");
    EXPECT_EQ(static_cast<vyrtest::RecordingText&>(*quickShop.setMissingAmount).shown, "1");
    EXPECT_TRUE(quickShop.background->activeSelf());
}

// Works without the fixture, since the screen must be inactive while its templates are assigned;
// it makes its cards when it is activated.
TEST(OpeningScreenViews, TheScreenMakesItsRevealCardAndOverviewCardsFromTheirTemplatesOnce) {
    vyrtest::LootboxWorld world;
    engine::GameObject& holder = engine::RectTransform::Create("Templates");
    // Templates under an inactive parent stay asleep and are not taken for live cards.
    holder.SetActive(false);
    const engine::Prefab revealTemplate{
        "Reveal", [](engine::GameObject& root) { root.AddComponent<vyr::CardLootboxScript>(); },
        [] { return std::make_unique<engine::RectTransform>(); }};
    auto* reveal = engine::World::Current()
                       ->Instantiate(revealTemplate, &holder.transform())
                       .GetComponent<vyr::CardLootboxScript>();
    auto* view = engine::World::Current()
                     ->Instantiate(vyr::CardViewPrefab::Make(), &holder.transform())
                     .GetComponent<vyr::CardUIScript>();

    engine::GameObject& object = engine::RectTransform::Create("Opening");
    // Switched off before the component is added, so its set-up waits until all fields below are
    // filled.
    object.SetActive(false);
    auto& screen = object.AddComponent<LootboxOpeningScript>();
    // Gives the screen an older child, so that index 0 for the reveal card means it was moved to
    // the front and not just added first.
    engine::RectTransform::Create("Chest", &object.transform());
    screen.prefabLootCard = reveal;
    screen.prefabCardUI = view;
    screen.overviewContent =
        engine::RectTransform::Of(engine::RectTransform::Create("Overview", &object.transform()));
    screen.additionalContent =
        engine::RectTransform::Of(engine::RectTransform::Create("Extra", &object.transform()));
    object.SetActive(true);

    ASSERT_TRUE(screen.lootCard);
    // The screen uses a copy; the template itself stays untouched.
    EXPECT_NE(screen.lootCard.get(), reveal);
    EXPECT_EQ(screen.lootCard->transform().parent(), &screen.transform());
    EXPECT_EQ(screen.lootCard->transform().GetSiblingIndex(), 0) << "drawn beneath the screen's other parts";
    EXPECT_NE(engine::RectTransform::Of(screen.lootCard->gameObject()), nullptr);
    EXPECT_EQ(screen.overviewCards.size(), 12u);
    EXPECT_EQ(screen.additionalCards.size(), 2u);
    EXPECT_EQ(screen.overviewCards[0]->transform().parent(), &screen.overviewContent->transform());
    EXPECT_EQ(screen.additionalCards[1]->transform().parent(), &screen.additionalContent->transform());

    // A second activation must find the cards already there; making them again would leave 24.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(screen.overviewCards.size(), 12u) << "made once";
}

} // namespace
