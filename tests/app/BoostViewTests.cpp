#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InfoScript.h"
#include "app/UIResourced.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/ArtSettings.h"
#include "game/LazyScreens.h"
#include "meta/BonusButtonScript.h"
#include "meta/BonusUIController.h"
#include "meta/BoostComboScript.h"
#include "meta/MoneyBonusOverview.h"
#include "meta/TowerBonusOverview.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using vyr::BonusUIController;

TEST(BoostViewText, AnHourOrMoreShowsHoursBelowItMinutes) {
    EXPECT_EQ(BonusUIController::TimeText(3600.0f), "1:00:00");
    EXPECT_EQ(BonusUIController::TimeText(3599.0f), "59:59");
    EXPECT_EQ(BonusUIController::TimeText(0.0f), "0:00");
}

TEST(BoostViewIndicators, ShowOnlyPastTheFirstStepsAndWavesWhileTheBoostIsOffAndUnopened) {
    struct Case {
        bool firstSteps;
        int cleared;
        bool active;
        bool opened;
        bool shows;
    };
    const std::vector<Case> cases = {
        {true, 8, false, false, true}, {false, 8, false, false, false}, {true, 7, false, false, false},
        {true, 8, true, false, false}, {true, 8, false, true, false},   {true, 20, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BonusUIController::IndicatorShows(c.firstSteps, c.cleared, 8, c.active, c.opened), c.shows)
            << c.firstSteps << " " << c.cleared << " " << c.active << " " << c.opened;
    }
}

TEST(BoostComboBar, AnEmptyLadderOrAZeroStepGivesTheMinimumFill) {
    engine::World world;
    auto& bar = world.CreateGameObject("Bar").AddComponent<vyr::BoostComboScript>();
    bar.minimumFill = 0.05f;
    EXPECT_FLOAT_EQ(bar.TargetFill({}, 4, 30.0f), 0.05f);
    EXPECT_FLOAT_EQ(bar.TargetFill({0.0f, 60.0f}, 4, 30.0f), 0.05f);
    bar.currentCombo = 1;
    bar.curveTimeProgress = engine::AnimationCurve::Linear(0.0f, 0.0f, 5.0f, 5.0f);
    // Halfway through the second step of a linear curve over five segments.
    EXPECT_NEAR(bar.TargetFill({60.0f, 60.0f}, 4, 90.0f), 0.05f + 0.95f * 1.5f / 5.0f, 1e-5f);
    EXPECT_FLOAT_EQ(bar.TargetFill({60.0f, 60.0f}, 4, std::numeric_limits<float>::quiet_NaN()), 0.05f);
}

// A started game in free play: both boosts permanent.
struct BoostView : vyrtest::GameFixture {
    void SetUp() override {
        Start();
        EndTutorial();
    }
    BonusUIController& Bar() const { return *game->BonusDisplay(); }
    vyr::MoneyBonusOverview& LoadMoneyOverview() const {
        auto* page = dynamic_cast<vyr::MoneyBonusOverview*>(
            game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::MoneyBoost, true, true));
        EXPECT_NE(page, nullptr);
        return *page;
    }
};

TEST_F(BoostView, SetComboIgnoresNegativesAndClampsToTheLadder) {
    auto& bar = app.world.CreateGameObject("Bar").AddComponent<vyr::BoostComboScript>();
    const auto steps = static_cast<int>(game->AdSettings().boostTimersUsed.lengthBonusMoney.size());
    ASSERT_GT(steps, 1);
    bar.SetCombo(1);
    bar.SetCombo(-1);
    EXPECT_EQ(bar.currentCombo, 1);
    bar.SetCombo(steps + 5);
    EXPECT_EQ(bar.currentCombo, steps - 1);
}

TEST_F(BoostView, AFallingTargetSetsTheBarAtOnceARisingOneAnimatesFromWhereTheRiseBegan) {
    auto& bar = app.world.CreateGameObject("Bar").AddComponent<vyr::BoostComboScript>();
    bar.curveTimeProgress = engine::AnimationCurve::Linear(0.0f, 0.0f, 5.0f, 5.0f);
    const std::vector<float>& ladder = game->AdSettings().boostTimersUsed.lengthBonusMoney;
    const float extensions = static_cast<float>(game->AdSettings().countMaximumExtensionBonus);
    const auto fillAt = [&](float position) { return position / (extensions + 1.0f); };
    bar.SetCombo(0);
    bar.SetComboValue(ladder[0]);
    ASSERT_TRUE(bar.isFilling);
    EXPECT_FLOAT_EQ(bar.currentFill, 0.0f) << "a rise starts where the bar is";
    Frames(5); // half of the one-second rise
    EXPECT_NEAR(bar.currentFill, fillAt(1.0f) * 0.5f, 0.02f);
    // Moved on mid-rise: the same rise, from the same start, heads for the new target.
    bar.SetComboValue(ladder[0] + ladder[1]);
    EXPECT_FLOAT_EQ(bar.fillStart, 0.0f);
    Frames(6);
    EXPECT_FALSE(bar.isFilling);
    EXPECT_FLOAT_EQ(bar.currentFill, fillAt(2.0f));
    bar.SetComboValue(0.0f);
    EXPECT_FLOAT_EQ(bar.currentFill, 0.0f) << "a falling target at once";
    EXPECT_FALSE(bar.isFilling);
}

TEST_F(BoostView, PermanentBoostsShowNoIndicatorAndButtonsReportThemselvesUnavailable) {
    Frames(20);
    for (const auto* button : {&Bar().bonusMoney, &Bar().bonusTowerSpeed}) {
        ASSERT_TRUE(*button);
        (*button)->CheckAvailability();
        EXPECT_FALSE((*button)->IsVisible());
    }
    Bar().UpdateBoostIndicators();
    EXPECT_FALSE(Bar().moneyBoostIndicator->activeSelf());
    EXPECT_FALSE(Bar().towerBoostIndicator->activeSelf());
}

// Past the first steps and the waves, with the overviews unopened: the running boosts still hide both
// indicators, even ones someone else turned on.
TEST_F(BoostView, IndicatorsStayHiddenUnderPermanentBoostsWhateverTheTutorialAndWaves) {
    vyr::TutorialState state = game->tutorialController->State();
    state.completedFirstSteps = true;
    game->tutorialController->SetState(state);
    game->GameSettings().FTUESettingsObject.settings.waveBoosterIndicatorShow = 0;
    Bar().moneyBonusScreenOpened = false;
    Bar().towerBonusScreenOpened = false;
    for (const auto* indicator : {&Bar().moneyBoostIndicator, &Bar().towerBoostIndicator}) {
        ASSERT_TRUE(*indicator);
        (*indicator)->SetActive(true);
    }
    Bar().UpdateBoostIndicators();
    EXPECT_FALSE(Bar().moneyBoostIndicator->activeSelf());
    EXPECT_FALSE(Bar().towerBoostIndicator->activeSelf());
    Bar().moneyBoostIndicator->SetActive(true);
    Frames(1);
    EXPECT_FALSE(Bar().moneyBoostIndicator->activeSelf()) << "the frame's report hides it again";
}

// Taking the combo and the fill together leaves a bar as the two calls one after the other do: negative
// combos ignored, an inactive bar keeping its fill, rises and falls alike.
TEST_F(BoostView, TheComboAndFillTogetherMatchTheTwoCallsInTurn) {
    auto& apart = app.world.CreateGameObject("Apart").AddComponent<vyr::BoostComboScript>();
    auto& together = app.world.CreateGameObject("Together").AddComponent<vyr::BoostComboScript>();
    const std::vector<float>& ladder = game->AdSettings().boostTimersUsed.lengthBonusMoney;
    ASSERT_GT(ladder.size(), 2u);
    struct Case {
        int combo;
        float seconds;
        bool active;
    };
    const std::vector<Case> cases = {
        {1, ladder[0] + 1.0f, true}, {-1, ladder[0] * 0.5f, true}, {40, 1.0e6f, true}, {2, 0.0f, false},
        {-3, 5.0f, false},           {0, ladder[0], true},         {3, -4.0f, true},
    };
    for (const Case& c : cases) {
        for (auto* bar : {&apart, &together}) {
            bar->gameObject().SetActive(c.active);
        }
        apart.SetCombo(c.combo);
        apart.SetComboValue(c.seconds);
        together.SetComboAndValue(c.combo, c.seconds);
        EXPECT_EQ(together.currentCombo, apart.currentCombo) << c.combo << " " << c.seconds;
        EXPECT_EQ(together.currentFill, apart.currentFill) << c.combo << " " << c.seconds;
        EXPECT_EQ(together.fillEnd, apart.fillEnd) << c.combo << " " << c.seconds;
        EXPECT_EQ(together.isFilling, apart.isFilling) << c.combo << " " << c.seconds;
        Frames(3);
    }
}

TEST_F(BoostView, TheOverviewIsNotRequestedUnderPermanentBoosts) {
    vyr::MoneyBonusOverview& page = LoadMoneyOverview();
    page.RequestPage();
    EXPECT_FALSE(page.IsRequestedOrVisible());
}

TEST_F(BoostView, TheOverviewsTimerStateFollowsTheLimit) {
    vyr::MoneyBonusOverview& page = LoadMoneyOverview();
    game->timerLimitBonusMoney = 120.0f;
    std::string countdown;
    page.onTimerChange.AddListener([&countdown](std::string text) { countdown = std::move(text); });
    const auto& art = page.ArtSettings();
    struct Case {
        float left;
        std::string countdown;
        bool interactable;
        std::string sprite;
        bool batteryTimer;
    };
    const std::vector<Case> cases = {
        {150.0f, "0:30", false, art.buttonComeBack, true},
        {120.0f, "0:01", true, art.buttonExtendRV, true},
        {0.0f, "", true, art.buttonWatchRV, false},
    };
    for (const Case& c : cases) {
        countdown.clear();
        page.SetCurrentTimer(c.left);
        page.HandleUpdate();
        EXPECT_EQ(countdown, c.countdown) << c.left;
        EXPECT_EQ(page.buttonRV->interactable(), c.interactable) << c.left;
        EXPECT_EQ(page.buttonRVImage->sprite, c.sprite) << c.left;
        EXPECT_EQ(page.batteryTimer->activeSelf(), c.batteryTimer) << c.left;
    }
}

TEST_F(BoostView, UpdatesAreIgnoredDuringTheBoostAnimation) {
    vyr::MoneyBonusOverview& page = LoadMoneyOverview();
    page.SetCurrentTimer(40.0f);
    page.StartVisualizingBoost();
    page.SetCurrentTimer(10.0f);
    EXPECT_FLOAT_EQ(page.timerCurrent, 40.0f);
    EXPECT_FALSE(page.exit->interactable());
    Frames(90); // past 1.1 s and the 0.2 s until the buttons return
    EXPECT_FALSE(page.IsAddingBoost());
    page.SetCurrentTimer(10.0f);
    EXPECT_FLOAT_EQ(page.timerCurrent, 10.0f);
    EXPECT_TRUE(page.exit->interactable());
}

TEST_F(BoostView, AZeroTimerRefreshesIndicatorsWithoutTouchingTheOverview) {
    vyr::MoneyBonusOverview& page = LoadMoneyOverview();
    std::string timer = "unset";
    std::string battery = "unset";
    Bar().onChangeMoneyBonusTimer.AddListener([&timer](std::string text) { timer = std::move(text); });
    page.onBatteryTimerChange.AddListener([&battery](std::string text) { battery = std::move(text); });
    Bar().UpdateMoneyBonusTimer(0.0f);
    EXPECT_EQ(timer, "0:00");
    EXPECT_EQ(battery, "unset");
    Bar().UpdateMoneyBonusTimer(65.0f);
    EXPECT_EQ(battery, "1:05");
}

// The bar's events go out on every frame while someone listens, with the same values each time, and reach a
// listener that joins between frames or inside a raise of another event.
TEST_F(BoostView, EachFrameRaisesTheBarsEventsToWhoeverListensThen) {
    Frames(2); // raised to nobody
    std::vector<std::string> started;
    std::vector<bool> warnings;
    std::vector<int> combos;
    const engine::ListenerId start = Bar().onStartMoneyBonus.AddListener(
        [&started](std::string text) { started.push_back(std::move(text)); });
    Bar().onChangeMoneyBattery.AddListener([this, &warnings](int) {
        if (Bar().onShowMoneyBonusWarning.ListenerCount() == 0) {
            Bar().onShowMoneyBonusWarning.AddListener([&warnings](bool show) { warnings.push_back(show); });
        }
    });
    Bar().onChangeTowerSpeedCombo.AddListener([&combos](int count) { combos.push_back(count); });
    Frames(3);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started.front(), started.back());
    EXPECT_EQ(warnings.size(), 3u) << "added in the same frame, before the warning is raised";
    ASSERT_EQ(combos.size(), 3u);
    EXPECT_EQ(combos.front(), game->AdSettings().countMaximumExtensionBonus);
    Bar().onStartMoneyBonus.RemoveListener(start);
    Frames(1);
    EXPECT_EQ(started.size(), 3u) << "gone";
    EXPECT_EQ(warnings.size(), 4u);
}

// With no one listening to the bar's events, each frame's values still reach the segmented bars (which
// take them directly) and, once it is loaded, the overview.
TEST_F(BoostView, EachFrameTellsTheSegmentedBarsAndALoadedOverviewWithoutListeners) {
    // Past the first steps with the boosts unlocked, so that the running boosts' buttons and bars show.
    vyr::TutorialState state = game->tutorialController->State();
    state.completedFirstSteps = true;
    game->tutorialController->SetState(state);
    game->AdSettings().waveUnlockBoosters = 0;
    Frames(30);
    ASSERT_FALSE(Bar().onChangeMoneyCombo.MayReachListeners());
    ASSERT_FALSE(Bar().onShowMoneyTimeFill.MayReachListeners());
    ASSERT_EQ(Bar().MoneyOverview(), nullptr);
    const auto steps = static_cast<int>(game->AdSettings().boostTimersUsed.lengthBonusMoney.size());
    const int combo = std::clamp(game->AdSettings().countMaximumExtensionBonus, 0, steps - 1);
    for (vyr::BoostComboScript* bar : {Bar().moneyCombo.get(), Bar().towerSpeedCombo.get()}) {
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->gameObject().activeInHierarchy());
        // Set back by someone else: the next frame's values put the bar right again.
        bar->currentCombo = 0;
        bar->currentFill = 0.0f;
        bar->isFilling = false;
    }
    Frames(1);
    for (vyr::BoostComboScript* bar : {Bar().moneyCombo.get(), Bar().towerSpeedCombo.get()}) {
        EXPECT_EQ(bar->currentCombo, combo);
        EXPECT_TRUE(bar->isFilling) << "the full ladder's fill rises again";
        EXPECT_FLOAT_EQ(bar->barFill->fillAmount(), bar->currentFill);
    }
    vyr::MoneyBonusOverview& page = LoadMoneyOverview();
    page.SetCurrentTimer(-1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(page.timerCurrent, std::max(game->timerBonusMoney, 0.0f));
    EXPECT_FALSE(page.nextAddedBoost.empty());
}

// The frame's report looks the overview up once per call: one that a listener loads in the middle of it gets
// every later call of the same frame, and a look-up made inside the listener sees it at once.
TEST_F(BoostView, AnOverviewLoadedByAListenerMidFrameGetsTheRestOfThatFrame) {
    Frames(2);
    ASSERT_EQ(Bar().MoneyOverview(), nullptr);
    vyr::MoneyBonusOverview* page = nullptr;
    std::vector<std::string> batteryTimers;
    std::vector<float> fills;
    std::vector<float> seenInside;
    Bar().onChangeMoneyBattery.AddListener([&](int) {
        if (page != nullptr) {
            return;
        }
        Bar().UpdateMoneyBonusTimerFill(5.0f); // nothing loaded yet
        page = &LoadMoneyOverview();
        page->onBatteryTimerChange.AddListener([&](std::string text) { batteryTimers.push_back(text); });
        page->onBatteryFillChange.AddListener([&](float seconds) { fills.push_back(seconds); });
        Bar().UpdateMoneyBonusTimerFill(7.0f);
        seenInside.push_back(page->timerCurrent);
    });
    Frames(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(seenInside, (std::vector<float>{7.0f}));
    EXPECT_FALSE(page->nextAddedBoost.empty()) << "the amount comes after the battery";
    EXPECT_EQ(batteryTimers.size(), 1u);
    EXPECT_EQ(fills.size(), 1u);
    EXPECT_FLOAT_EQ(page->timerCurrent, std::max(game->timerBonusMoney, 0.0f)) << "the frame's last call";
}

// The tower-boost tutorial's timed path, driven on the popup directly (the boosts are permanent in play):
// 900 on request, 901 at the video button, back to the step before, 902 three quarters of a second later,
// and back again when the popup closes.
TEST_F(BoostView, TheTowerBoostTutorialRunsFrom900To902AndBackOnTheSteppedClock) {
    using vyr::TutorialStage;
    vyr::TutorialController& tutorial = *game->tutorialController;
    vyr::TutorialState state = tutorial.State();
    state.hasUsedTowerSpeedBonus = false;
    state.currentTutorial = TutorialStage::PLAYING6; // a step of the main line, which the steps return to
    tutorial.SetState(state);
    const TutorialStage before = tutorial.CurrentTutorial();
    auto* page = dynamic_cast<vyr::TowerBonusOverview*>(
        game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::TowerBoost, true, true));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tutorial.TutorialInjectStep(TutorialStage::TOWERBOOST1));
    page->ShowModal(false);
    Frames(5);
    tutorial.EndTowerBoost1(page);
    EXPECT_EQ(tutorial.CurrentTutorial(), TutorialStage::TOWERBOOST2);
    EXPECT_FALSE(page->AllowedToClose()) << "the tutorial holds the popup open";
    page->timerCurrent = 0.0f;
    page->AcceptTowerSpeedBonus();
    EXPECT_EQ(tutorial.CurrentTutorial(), before) << "the granted boost ends the step";
    EXPECT_TRUE(tutorial.HasUsedTowerSpeedBonus());
    Frames(7);
    EXPECT_EQ(tutorial.CurrentTutorial(), before) << "0.7 s";
    Frames(2);
    EXPECT_EQ(tutorial.CurrentTutorial(), TutorialStage::TOWERBOOST3) << "0.9 s";
    page->Close();
    EXPECT_EQ(tutorial.CurrentTutorial(), before);
}

} // namespace
