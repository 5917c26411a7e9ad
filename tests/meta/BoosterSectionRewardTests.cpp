/*
 * Runs the reward bar against the live tower-speed track of a started game, with its child objects
 * built by hand. A video reward enters through the game's ad rewards and raises the track's count;
 * the bar listens to that count, moves its fill and, at the goal, asks the page for particles and
 * raises its own event. The page stub supplies the game and records those particles. Each test
 * sets the track's count or the bar's placement before it initializes the bar, since the bar picks
 * its track and draws its marks at that point.
 */
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "game/ICurrencyParticleTargets.h"
#include "lib/SetTextUI.h"
#include "lib/UIFillbar.h"
#include "meta/AdRewardsController.h"
#include "meta/BoosterSectionReward.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::AdPlacement;

// Records the particles the bar asks for.
struct ParticlePage : vyr::ICurrencyParticleTargets {
    vyr::GameController* game = nullptr;
    struct Particles {
        vyr::CurrencyType kind;
        int amount;
    };
    std::vector<Particles> played;

    vyr::GameController* GameController() const override { return game; }
    void PlayCurrencyParticles(vyr::CurrencyType kind, engine::Vector3, int amount) override {
        played.push_back({kind, amount});
    }
};

// The text sits on the same object as the label that writes to it, so Marks() finds it directly on
// each child of the line.
engine::Prefab MarkerTemplate() {
    return {"Marker",
            [](engine::GameObject& root) {
                auto& label = root.AddComponent<vyr::SetTextUI>();
                label.textUI = root.AddComponent<engine::Text>();
            },
            [] { return std::make_unique<engine::RectTransform>(); }};
}

// The tower-speed track's bar in a started game (goal 6 videos, 100 gems): a fill bar, the reward
// label, the line of marks and a marker template beside it.
struct SectionBar : vyrtest::GameFixture {
    ParticlePage page;
    vyr::BoosterSectionReward* bar = nullptr;
    vyr::UIFillbar* fill = nullptr;
    int goals = 0;

    // The bar is left uninitialized here so that a test can still change the count or the
    // placement. The page gets its game first, because the bar reaches the game through the page.
    void SetUp() override {
        Start();
        EndTutorial();
        page.game = game;
        engine::GameObject& root = engine::RectTransform::Create("Section");
        bar = &root.AddComponent<vyr::BoosterSectionReward>();
        fill = &engine::RectTransform::Create("Fill", &root.transform()).AddComponent<vyr::UIFillbar>();
        bar->fillReward = *fill;
        engine::GameObject& amount = engine::RectTransform::Create("Reward", &root.transform());
        auto& label = amount.AddComponent<vyr::SetTextUI>();
        label.textUI = amount.AddComponent<engine::Text>();
        bar->setReward = label;
        bar->lineToSegment =
            engine::RectTransform::Of(engine::RectTransform::Create("Line", &root.transform()));
        // The template hangs under the root and not under the line, otherwise Marks() would count
        // it as a mark.
        engine::GameObject& marker = engine::Object::Instantiate(MarkerTemplate(), &root.transform());
        bar->segmentMarker = engine::Ref<vyr::SetTextCore>(*marker.GetComponent<vyr::SetTextUI>());
        bar->onGoalReached.AddListener([this] { ++goals; });
        bar->placement = AdPlacement::TowerSpeedStart;
    }
    // Both tower-speed placements, start and extend, count on this one track.
    vyr::TowerSpeedRewardTrack& Track() const { return game->adRewards->towerSpeedTrack; }
    // Lists the line's children in order, by their text or, for a child without text, by its
    // object name. That is how the spacer appears as "spacer".
    std::vector<std::string> Marks() const {
        std::vector<std::string> marks;
        for (int i = 0; i < bar->lineToSegment->childCount(); ++i) {
            engine::GameObject& child = bar->lineToSegment->GetChild(i)->gameObject();
            auto* text = child.GetComponent<engine::Text>();
            marks.push_back(text != nullptr ? text->text() : child.Name());
        }
        return marks;
    }
};

TEST_F(SectionBar, ShowsTheTrackAsASpacerAndAMarkForEachVideoBeforeTheGoal) {
    Track().SetCount(2);
    bar->Initialize(page);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"spacer", "1", "2", "3", "4", "5"}));
    // The marks are copies; the template itself must stay hidden or it would show as one mark too
    // many.
    EXPECT_FALSE(bar->segmentMarker->gameObject().activeSelf());
    EXPECT_EQ(bar->RvsNeeded(), 6);
    EXPECT_EQ(bar->RVsCount, 2);
    EXPECT_FLOAT_EQ(fill->fillCurrent, 2.0f);
    EXPECT_EQ(bar->setReward->GetComponent<engine::Text>()->text(), "100");
    // Set up again, the old line goes at the end of the frame.
    bar->Initialize(page);
    Frames(1);
    // Six again and not twelve: the frame has removed the first line's children.
    EXPECT_EQ(Marks().size(), 6u);
}

TEST_F(SectionBar, TheGoalShowsFullPlaysTheRewardsParticlesAndDropsBackASecondLater) {
    Track().SetCount(5);
    bar->Initialize(page);
    const double gems = game->premium->Balance().ToDouble();
    // The fifth count plus this one makes 6, the goal. The reward arrives by the extend placement
    // although the bar was set up with the start one.
    game->adRewards->OnReward(AdPlacement::TowerSpeedExtend);
    EXPECT_EQ(bar->RVsCount, 6);
    EXPECT_FLOAT_EQ(fill->fillCurrent, 6.0f);
    ASSERT_EQ(page.played.size(), 1u);
    EXPECT_EQ(page.played[0].kind, vyr::CurrencyType::Hard);
    // The particle amount is separate from the payment: 5 particles are played for 100 gems.
    EXPECT_EQ(page.played[0].amount, 5);
    EXPECT_EQ(goals, 1);
    // The track has already started over while the bar still shows 6, so the bar holds its own
    // count until the drop.
    EXPECT_EQ(Track().Count(), 0);
    EXPECT_DOUBLE_EQ(game->premium->Balance().ToDouble() - gems, 100.0);
    // Nine frames fall short of the second and eleven pass it, which keeps both checks off the
    // exact moment of the drop.
    Frames(9);
    EXPECT_EQ(bar->RVsCount, 6) << "still full before the second is over";
    Frames(2);
    EXPECT_EQ(bar->RVsCount, 0);
    EXPECT_FLOAT_EQ(fill->fillSpeed, 50.0f);
    // The count is 0 at once, but the fill gets two more frames to run down from 6.
    Frames(2);
    EXPECT_FLOAT_EQ(fill->fillCurrent, 0.0f);
    EXPECT_EQ(page.played.size(), 1u) << "the drop plays nothing";
    EXPECT_DOUBLE_EQ(game->premium->Balance().ToDouble() - gems, 100.0) << "paid once";
}

TEST_F(SectionBar, ReEnablingAddsNoSecondListenerAndADisabledBarFollowsNothing) {
    // Counted first and compared against, so the test does not depend on who else listens to the
    // track.
    const std::size_t before = Track().onCountIncreased.ListenerCount();
    bar->Initialize(page);
    bar->Initialize(page);
    EXPECT_EQ(Track().onCountIncreased.ListenerCount(), before + 1);
    bar->gameObject().SetActive(false);
    EXPECT_EQ(Track().onCountIncreased.ListenerCount(), before);
    // The track counts this video while the bar is disabled, so the bar is behind by one until it
    // is enabled again.
    game->adRewards->OnReward(AdPlacement::TowerSpeedStart);
    EXPECT_EQ(bar->RVsCount, 0);
    bar->gameObject().SetActive(true);
    // The extra off and on would leave a second listener behind if enabling and disabling were not
    // paired.
    bar->gameObject().SetActive(false);
    bar->gameObject().SetActive(true);
    EXPECT_EQ(Track().onCountIncreased.ListenerCount(), before + 1);
    EXPECT_EQ(bar->RVsCount, 1) << "enabled again, it shows the count";
}

TEST_F(SectionBar, APlacementOfNoTrackLeavesTheBarEmpty) {
    bar->placement = AdPlacement::OfflineEarnings;
    bar->Initialize(page);
    // Without a track there is nothing to follow, so neither a listener nor a line of marks may
    // come into being.
    EXPECT_EQ(bar->reward, nullptr);
    EXPECT_FALSE(bar->IsListening());
    EXPECT_TRUE(Marks().empty());
}

} // namespace
