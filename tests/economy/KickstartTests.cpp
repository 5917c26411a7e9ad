/*
 * Tests the kickstart popup from its weighted draw to the paid reward. The draw and the time text
 * are static functions and need no scene. The popup tests run on the ad-flow fixture: Open pushes
 * the popup and lets frames pass until its page is loaded, then a test reads candidates or cards,
 * clicks by child name and waits for the page to be unloaded. Stage state, settings and cooldown
 * belong to the running game, so a test that loops has to prepare them again for each round.
 */
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "app/ScriptedAds.h"
#include "app/UIResourced.h"
#include "battle/StageScript.h"
#include "economy/KickstartOffer.h"
#include "economy/KickstartOfferUIController.h"
#include "economy/KickstartUIController.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "game/AdSettings.h"
#include "game/ArtSettings.h"
#include "game/LazyScreens.h"
#include "meta/BoosterSectionReward.h"
#include "services/InternetCheckScript.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::KickstartType;
using vyr::KickstartUIController;
using vyr::WeightedKickstartOffer;

// Makes one candidate for each weight. The kind follows from the position and repeats after four,
// so {1, 1, 2} gives a money boost, a retry group and towers.
std::vector<WeightedKickstartOffer> Weights(std::vector<float> weights) {
    const KickstartType kinds[] = {KickstartType::MONEYBOOST, KickstartType::RETRYGROUP,
                                   KickstartType::TOWERS, KickstartType::TOWERBOOST};
    std::vector<WeightedKickstartOffer> candidates;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        WeightedKickstartOffer candidate;
        candidate.type = kinds[i % 4];
        candidate.weight = weights[i];
        candidates.push_back(candidate);
    }
    return candidates;
}

TEST(KickstartDraw, TheRunningWeightPicksTheFirstCandidateThatReachesTheDraw) {
    struct Case {
        std::vector<float> weights;
        float r;
        KickstartType drawn;
    };
    // For {1, 1, 2} the running sums are 1, 2 and 4. A draw of 1.0 equals the first sum and stays
    // with the first candidate, 1.5 goes to the second and 2.5 to the third. A draw of 9.0 lies
    // beyond the total and falls back to the first. A leading weight of 0 is still picked at
    // exactly 0.0, since its sum of 0 reaches the draw. An empty list gives NONE.
    const Case cases[] = {
        {{1, 1, 2}, 0.0f, KickstartType::MONEYBOOST}, {{1, 1, 2}, 1.0f, KickstartType::MONEYBOOST},
        {{1, 1, 2}, 1.5f, KickstartType::RETRYGROUP}, {{1, 1, 2}, 2.5f, KickstartType::TOWERS},
        {{1, 1, 2}, 4.0f, KickstartType::TOWERS},     {{1, 1, 2}, 9.0f, KickstartType::MONEYBOOST},
        {{0, 0, 0}, 0.0f, KickstartType::MONEYBOOST}, {{0, 3}, 0.0f, KickstartType::MONEYBOOST},
        {{0, 3}, 0.5f, KickstartType::RETRYGROUP},    {{}, 0.0f, KickstartType::NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KickstartUIController::GetWeightedRandom(Weights(c.weights), c.r), c.drawn)
            << c.weights.size() << " weights, r " << c.r;
    }
}

TEST(KickstartDraw, ASeededDrawRepeatsAndStaysWithinTheCandidates) {
    const std::vector<WeightedKickstartOffer> candidates = Weights({1, 1, 2});
    engine::RandomGenerator first(7);
    engine::RandomGenerator second(7);
    int towers = 0;
    for (int i = 0; i < 400; ++i) {
        const KickstartType drawn = KickstartUIController::GetWeightedRandom(candidates, first);
        // Both generators share a seed and are advanced in step, so a difference would mean that
        // the draw depends on something other than the list and its generator.
        EXPECT_EQ(drawn, KickstartUIController::GetWeightedRandom(candidates, second));
        EXPECT_NE(drawn, KickstartType::NONE);
        towers += drawn == KickstartType::TOWERS ? 1 : 0;
    }
    // Towers hold 2 of 4 parts, so 400 draws should give about 200. The spread of such a count is
    // 10, which makes 40 a wide margin, and the fixed seed makes the outcome repeatable.
    EXPECT_NEAR(towers, 200, 40) << "the third candidate holds half the weight";
}

TEST(KickstartTime, HoursFromAnHourOnElseMinutesAndSeconds) {
    EXPECT_EQ(vyr::KickstartOfferUIController::FormatTime(300.0f), "5:00 minutes");
    // One second below the hour is the last value shown as minutes and seconds. From 3600 on the
    // text has whole hours, so 7300 seconds read as 2 hours and the remaining 100 seconds are not
    // shown.
    EXPECT_EQ(vyr::KickstartOfferUIController::FormatTime(3599.0f), "59:59 minutes");
    EXPECT_EQ(vyr::KickstartOfferUIController::FormatTime(3600.0f), "1 hours");
    EXPECT_EQ(vyr::KickstartOfferUIController::FormatTime(7300.0f), "2 hours");
}

// The game scene's kickstart popup in free play, with scripted videos.
struct KickstartPopup : vyrtest::AdFlow {
    void SetUp() override {
        // The base setup comes first because the lines below already use the controllers and the
        // game it provides.
        AdFlow::SetUp();
        auto& internet = app.world.CreateGameObject("Internet", &appController.transform())
                             .AddComponent<vyr::InternetCheckScript>();
        appController.internetCheck = internet;
        EndTutorial();
        Frames(2);
        game->AdSettings().prioWeightKickstart = 2.0f;
    }
    // The page is unloaded once closed.
    bool Shown() const { return game->infoBox->IsScreenLoaded(vyr::LazyScreens::Kickstart); }
    // Pushes the popup and runs eight frames so that the page is loaded and visible before it is
    // looked up. The reference is good until the popup closes, because the page is unloaded then;
    // open it again for a new one.
    KickstartUIController& Open() {
        game->infoBox->PushKickstart();
        Frames(8);
        auto* page = dynamic_cast<KickstartUIController*>(
            game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::Kickstart, false, false));
        EXPECT_NE(page, nullptr);
        EXPECT_TRUE(page != nullptr && page->IsVisible());
        return *page;
    }
    // Reads the card through its child named Value, so the test depends on that name in the card's
    // hierarchy.
    static std::string Text(const vyr::KickstartOffer& card) {
        return card.transform().Find("Value")->gameObject().GetComponent<engine::Text>()->text();
    }
    static std::vector<KickstartType> Kinds(const std::vector<WeightedKickstartOffer>& candidates) {
        std::vector<KickstartType> kinds;
        for (const WeightedKickstartOffer& c : candidates) {
            kinds.push_back(c.type);
        }
        return kinds;
    }
    // Clicks through the event system, as a player would, and lets one frame pass so the page can
    // react.
    void Click(const engine::Transform& page, const char* name) {
        engine::EventSystem::current()->Click(page.Find(name)->gameObject());
        Frames(1);
    }
};

TEST_F(KickstartPopup, TheSituationNarrowsAndReweighsTheCandidates) {
    vyr::StageScript& stage = *game->stageActive;
    // The expected lists below are those of the first stage, so any other stage stops the test.
    ASSERT_TRUE(stage.IsFirstStage());
    KickstartUIController& page = Open();
    struct Case {
        int invasion;
        double money;
        std::vector<KickstartType> kinds;
        std::vector<float> weights;
    };
    // At invasion 3 the retry group is absent; at 4 it joins with a weight of 2. The money boost
    // weighs 1 for a rich player and 2 for one with no money, so the last case differs from the
    // second in that weight alone.
    const Case cases[] = {
        // Permanent boosts: never a tower-speed card; the premium spot never.
        {3, 1.0e12, {KickstartType::MONEYBOOST, KickstartType::TOWERS}, {1, 1}},
        {4, 1.0e12, {KickstartType::MONEYBOOST, KickstartType::RETRYGROUP, KickstartType::TOWERS}, {1, 2, 1}},
        {4, 0.0, {KickstartType::MONEYBOOST, KickstartType::RETRYGROUP, KickstartType::TOWERS}, {2, 2, 1}},
    };
    for (const Case& c : cases) {
        // The stage is changed under the open page. KickstartCandidates reads it anew at each
        // call, so the popup need not be opened again.
        stage.state.invasion = c.invasion;
        stage.state.money = vyr::BigValue(c.money);
        const std::vector<WeightedKickstartOffer> candidates = page.KickstartCandidates();
        EXPECT_EQ(Kinds(candidates), c.kinds) << "invasion " << c.invasion << ", money " << c.money;
        std::vector<float> weights;
        for (const WeightedKickstartOffer& candidate : candidates) {
            weights.push_back(candidate.weight);
        }
        EXPECT_EQ(weights, c.weights) << "invasion " << c.invasion << ", money " << c.money;
    }
    // Two or three candidates came out of five entries. Filtering or doubling in place would let
    // one popup change the odds of the next.
    EXPECT_EQ(game->AdSettings().kickstartOffers.size(), 5u) << "the settings keep every candidate";
    EXPECT_EQ(game->AdSettings().kickstartOffers[0].weight, 1.0f) << "re-weighting works on copies";
}

TEST_F(KickstartPopup, TheMoneyCardShowsTheRoulettePriceThreeTimesOverAtEveryInvasion) {
    vyr::StageScript& stage = *game->stageActive;
    for (const int invasion : {0, 3, 7}) {
        // Set before the popup opens, so the cards are made for this invasion.
        stage.state.invasion = invasion;
        KickstartUIController& page = Open();
        const vyr::KickstartOffer* first = page.offerController->offers[0].get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->type, KickstartType::MONEYBOOST);
        // The expected price is asked from the game at the same invasion, so it moves with the
        // loop instead of being fixed in the test.
        EXPECT_EQ(Text(*first), "$ " + game->GetRoulettePrice(3.0f).ToString()) << "invasion " << invasion;
        EXPECT_NE(page.offerController->offers[1].get(), nullptr) << "a second card";
        EXPECT_NE(page.currentOffer2, KickstartType::TOWERBOOST);
        EXPECT_FALSE(page.boosterSectionReward->gameObject().activeSelf()) << "no tower-speed bar";
        Click(page.transform(), "Decline");
        Frames(8);
        EXPECT_FALSE(Shown());
        // Declining starts the cooldown; clearing it lets the next round of the loop open the
        // popup afresh.
        game->cooldownKickstart = 0.0f;
    }
}

TEST_F(KickstartPopup, WatchingPaysBothCardsAndThePopupHidesAfterTheVisualization) {
    KickstartUIController& page = Open();
    int received = 0;
    page.onReceiveKickstartBoosts.AddListener([&received] { ++received; });
    // Kept from before the click, so that the reward can be compared with the card the player was
    // shown.
    const KickstartType second = page.currentOffer2;
    // A click on a hidden or blocked button would prove nothing, so both states are required
    // before going on.
    ASSERT_TRUE(page.button->gameObject().activeInHierarchy()) << "internet " << game->HasInternet();
    ASSERT_TRUE(page.button->IsInteractable());
    Click(page.transform(), "Watch");
    ASSERT_EQ(ads->played.size(), 1u);
    EXPECT_EQ(ads->played.front(), vyr::AdPlacement::Kickstart);
    EXPECT_EQ(game->kickstartReward2, second);
    // The payment happens inside this call: the event has been raised once although no frame has
    // run since.
    ads->OnIncentivizedClosed(true);
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(page.button->IsInteractable()) << "paid once";
    EXPECT_TRUE(page.IsVisible()) << "the cards show while the rewards are paid";
    // The delay in seconds divided by the frame length gives the frames to wait. The cast cuts off
    // a fraction, and the eight extra frames cover that as well as the closing and unloading of
    // the page.
    Frames(static_cast<int>(game->artSettings->delayKickstartVisualization / vyrtest::frame) + 8);
    EXPECT_FALSE(Shown());
}

TEST_F(KickstartPopup, WithoutAVideoOnlyTheDeclineRemains) {
    // Set before opening, so the page has no video to offer from its first frame on.
    ads->available = false;
    KickstartUIController& page = Open();
    Frames(1);
    EXPECT_FALSE(page.button->gameObject().activeSelf());
    EXPECT_TRUE(page.OfflineButton->gameObject().activeSelf());
    EXPECT_TRUE(page.ProcessBackButtonPress()) << "the back key declines";
    Frames(8);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(game->CanPushKickstartRV()) << "the cooldown runs";
}

} // namespace
