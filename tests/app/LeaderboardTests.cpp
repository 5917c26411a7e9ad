// The leaderboard on the shipped game scene, with a tournament record put in place by the test (the
// tournament is dormant in every game).
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InfoScript.h"
#include "app/UIResourced.h"
#include "cards/AllyUnlockUI.h"
#include "cards/CardController.h"
#include "economy/MediumCurrencyController.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "lib/ISaveController.h"
#include "lib/SetTextCore.h"
#include "lib/TutorialFocusRoundedRect.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "meta/UI_Contestant.h"
#include "meta/UI_Leaderboard.h"
#include "meta/UI_MilestoneBox.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHandPress.h"
#include "tutorial/UI_Tutorial.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vyr::LazyScreens;
using vyr::UI_Contestant;
using vyr::UI_Leaderboard;
using OrderType = vyr::UI_Contestant::OrderType;
using Reward = vyr::TournamentRewardType;

// In seconds, the unit that device.Advance() takes.
constexpr double Day = 86400.0;

vyr::BigValue Gems(const vyr::GameController& game) {
    return game.premium->Balance();
}

// Every copy of every card the player owns.
std::uint64_t CardCopies(const vyr::CardController& cards) {
    // Adds up copies rather than counting entries, so drawing a card the player already owns still
    // raises the result by one.
    std::uint64_t copies = 0;
    for (const auto& [id, card] : cards.collection) {
        copies += card.total;
    }
    return copies;
}

// An empty handle gives "(none)", which lets a comparison fail with a readable text. A set label
// must have its Text on the same object.
std::string TextOf(const engine::Ref<vyr::SetTextCore>& label) {
    return label ? label->gameObject().GetComponent<engine::Text>()->text() : "(none)";
}

// The shipped game scene, its tutorial done, with the first tournament running; `Rows` puts contestants
// of chosen progressions in its record.
struct Leaderboard : vyrtest::GameFixture {
    // The tournament starts once the tutorial is out of the way. The minute that follows puts the
    // clock past its start, and the frame lets the game take that in.
    void SetUp() override {
        Start();
        EndTutorial();
        Tournament().StartNewTournament();
        device.Advance(60.0);
        Frames(1);
    }
    vyr::TournamentController& Tournament() const { return *game->tournament; }
    vyr::InfoScript& Info() const { return *game->infoBox; }
    // The player at `playerRank` among `count` rows of progressions count, count - 1, ... 1.
    void Rows(int count, int playerRank) {
        std::vector<vyr::TournamentContestant> rows(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            vyr::TournamentContestant& row = rows[static_cast<std::size_t>(i)];
            // The player is element 0, with id 1 and the name "Rival 1", whatever rank is asked
            // for; only the progressions below decide the places.
            row.isPlayer = i == 0;
            row.id = i + 1;
            row.name = "Rival " + std::to_string(i + 1);
        }
        // The player first in the list, the others in order around the player's place.
        int progression = count;
        // Gives out places from the best down; `rival` moves on only when a rival takes one.
        // Rows(8, 6): places 1 to 5 go to rows[1] to rows[5] with 8 to 4, place 6 to rows[0] with
        // 3, places 7 and 8 to rows[6] and rows[7] with 2 and 1. `playerRank` must lie in 1 to
        // `count`, or `rival` would run past the last row.
        for (int place = 1, rival = 1; place <= count; ++place, --progression) {
            vyr::TournamentContestant& row =
                place == playerRank ? rows[0] : rows[static_cast<std::size_t>(rival++)];
            row.progression = vyr::BigValue(static_cast<double>(progression));
        }
        Tournament().SetContestants(rows);
        // The ranks come from the generated scores, so these are made after the contestants are
        // set and before the rank is read.
        Tournament().GenerateLatestScores();
        ASSERT_EQ(Tournament().PlayerRank(), playerRank);
    }
    // A rank change from `oldRank` waiting to be shown.
    void RankChanged(int oldRank) {
        Tournament().SetPreviousPosition(oldRank);
        Tournament().SetShownRankChange(false);
    }
    // The board made and opened over the game, with the list's viewport `viewport` high when given.
    UI_Leaderboard& Open(float viewport = 0.0f) {
        auto* page = dynamic_cast<UI_Leaderboard*>(
            Info().ResourcedUI()->GetInstance(LazyScreens::Leaderboard, true, true));
        EXPECT_NE(page, nullptr);
        // Set before ShowModal(), because the opening already places the list by this height. Zero
        // keeps the page's own height.
        if (viewport > 0.0f) {
            page->scrollViewportHeight = viewport;
        }
        page->ShowModal(false);
        Frames(1);
        return *page;
    }
    // Looks the page up without making one, so null means that the board is closed and gone.
    UI_Leaderboard* Page() const {
        return dynamic_cast<UI_Leaderboard*>(
            Info().ResourcedUI()->GetInstance(LazyScreens::Leaderboard, false, false));
    }
    void UnlockMilestones(int count) {
        for (int i = 0; i < count; ++i) {
            Tournament().SetMilestoneUnlocked(i);
        }
    }
    // The strip's boxes of one reward type.
    void RewardsAre(Reward type, int amount = 20) {
        vyr::TournamentSettings& settings = game->GameSettings().tournamentsObj.settings;
        vyr::TournamentSettings::WaveReward reward;
        reward.type = type;
        reward.amount = amount;
        reward.lootbox = vyr::LootBoxType::Beginner;
        settings.waveRewards = {reward};
    }
    vyr::UI_MilestoneBox& Box(UI_Leaderboard& page, int index) const {
        return *page.milestones.at(static_cast<std::size_t>(index));
    }
    // Goes through the event system instead of calling the handler, so a box that cannot be
    // clicked is not collected by the test. The frame lets the click take effect.
    void Tap(engine::Component& target) {
        engine::EventSystem::current()->Click(target.gameObject());
        Frames(1);
    }
    // Reads the store and not the controller, to tell what was saved from what is merely held in
    // memory. Empty when there is no record.
    std::optional<vyr::TournamentState> StoredTournament() const {
        return app.saveGame->GetObject<vyr::TournamentState>(vyr::TournamentController::SAVE_Tournaments);
    }
};

TEST(LeaderboardRules, RowStylesOfEightRows) {
    // The index counts from 0: the first five places have styles of their own, then the parity of
    // the rank decides, so index 5 is rank 6 and Even.
    const std::array<OrderType, 8> expected = {OrderType::First,  OrderType::Second, OrderType::Third,
                                               OrderType::Fourth, OrderType::Fifth,  OrderType::Even,
                                               OrderType::Uneven, OrderType::Even};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(UI_Contestant::StyleOf(i), expected[static_cast<std::size_t>(i)]) << "rank " << i + 1;
    }
}

TEST(LeaderboardRules, TheStripHoldsTwentyBoxesAndTwoPastTheFirstLockedOne) {
    // The count is the larger of 20 and the first locked index plus 2: 18 gives 20, 19 gives 21
    // and 30 gives 32. With -1 the minimum of 20 remains.
    const std::array<std::array<int, 2>, 5> cases = {{{0, 20}, {18, 20}, {19, 21}, {30, 32}, {-1, 20}}};
    for (const auto& [locked, boxes] : cases) {
        EXPECT_EQ(UI_Leaderboard::MilestoneCount(locked), boxes) << "first locked " << locked;
    }
}

TEST(LeaderboardRules, TheWaveProgressIsAFractionFromZeroToOne) {
    struct Case {
        int waves;
        int next;
        float fraction;
    };
    // 2 of 5 waves is 0.4, and 12 of 5 stops at 1. A next wave of zero or below counts as full,
    // which keeps it out of the division.
    const std::array<Case, 6> cases = {
        {{0, 5, 0.0f}, {2, 5, 0.4f}, {5, 5, 1.0f}, {12, 5, 1.0f}, {3, 0, 1.0f}, {3, -4, 1.0f}}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UI_Leaderboard::WaveProgressFraction(c.waves, c.next), c.fraction)
            << c.waves << " of " << c.next;
    }
}

TEST(LeaderboardRules, TheRankChangeScrollsAlongOnlyOverMoreThanTheViewport) {
    struct Case {
        int from;
        int to;
        float start;
        float end;
        bool scroll;
        bool poof;
    };
    // Rows of 100 in a viewport of 300, twenty rows and two of padding.
    const std::array<Case, 4> cases = {{{7, 3, 400.0f, 200.0f, true, true},
                                        {3, 4, 200.0f, 100.0f, false, false},
                                        {1, 20, 0.0f, 1700.0f, true, false},
                                        {20, 19, 1700.0f, 1800.0f, false, true}}};
    for (const Case& c : cases) {
        const UI_Leaderboard::RankChangePlan plan =
            UI_Leaderboard::PlanRankChange(c.from, c.to, 100.0f, 300.0f, 2200.0f);
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        EXPECT_FLOAT_EQ(plan.start, c.start);
        EXPECT_FLOAT_EQ(plan.end, c.end);
        EXPECT_EQ(plan.scrollAlong, c.scroll);
        EXPECT_EQ(plan.poof, c.poof);
    }
}

TEST_F(Leaderboard, TheRowsShowTheirPlacesWithThePlayersRowOverTheList) {
    Rows(8, 6);
    // With the change marked as shown, the board fills its rows at once instead of animating.
    Tournament().SetShownRankChange(true);
    UI_Leaderboard& page = Open();
    ASSERT_EQ(page.contestants.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(page.contestants[static_cast<std::size_t>(i)]->type, UI_Contestant::StyleOf(i)) << i;
    }
    // The best row is "Rival 2", because Rows() gives element 0, "Rival 1", to the player.
    EXPECT_EQ(TextOf(page.contestants[0]->txtPlayerName), "Rival 2");
    EXPECT_EQ(TextOf(page.contestants[0]->txtProgress), "8");
    ASSERT_EQ(page.playerInContent.get(), page.contestants[5].get());
    // The list keeps the player's slot but leaves it blank; the tracker's row is drawn over it, at
    // the same height.
    EXPECT_FALSE(page.contestants[5]->txtPlayerName->gameObject().activeSelf()) << "an empty slot";
    EXPECT_TRUE(page.playerTracker->gameObject().activeSelf());
    EXPECT_EQ(TextOf(page.playerAlwaysVisible->txtRank), "6");
    EXPECT_EQ(TextOf(page.playerAlwaysVisible->txtProgress), "3");
    EXPECT_NEAR(page.playerTracker->position().y, page.contestants[5]->transform().position().y, 0.5f);
    EXPECT_EQ(page.milestones.size(), 20u);
    EXPECT_NE(TextOf(page.txtTimeLeft), "Ended");

    // Past the end the time label says so.
    device.Advance(8 * Day);
    Frames(2);
    EXPECT_EQ(TextOf(page.txtTimeLeft), "Ended");

    engine::Button* close = nullptr;
    for (engine::Button* button : page.gameObject().GetComponentsInChildren<engine::Button>()) {
        // Keeps the last child button of that name, or null when there is none.
        close = button->Name() == "Close" ? button : close;
    }
    ASSERT_NE(close, nullptr);
    Tap(*close);
    // Two seconds, enough for the closing to finish and the page to be destroyed.
    Frames(20);
    EXPECT_EQ(Page(), nullptr) << "closed and gone";
}

TEST_F(Leaderboard, ABoardBeforeAnyRowsShowsAnEmptyListAndNoPlayerRow) {
    // Takes away the scores SetUp() may have left, so the board has no rows and no place for the
    // player.
    Tournament().latestScores.reset();
    UI_Leaderboard& page = Open();
    EXPECT_TRUE(page.contestants.empty());
    EXPECT_FALSE(page.playerTracker->gameObject().activeSelf());
    EXPECT_FALSE(page.IsBusyAnimating());
}

TEST_F(Leaderboard, TheStripGrowsPastTheFirstLockedMilestoneAndCentresTheFirstClaimable) {
    UnlockMilestones(30);
    // Boxes 0 to 11 are claimed and 0 to 29 unlocked, so box 12 is the first to claim and box 30
    // the first locked, which gives 30 + 2 = 32 boxes.
    for (int i = 0; i < 12; ++i) {
        Tournament().SetMilestoneClaimed(i);
    }
    UI_Leaderboard& page = Open();
    EXPECT_EQ(page.milestones.size(), 32u);
    const float slot = page.milestoneEntryWidth;
    // Moving by -12 slots brings the left edge of box 12 to the viewport's left; half a viewport
    // less half a slot then centres it.
    EXPECT_FLOAT_EQ(page.milestoneContent->anchoredPosition().x,
                    -12.0f * slot + page.milestoneViewportWidth / 2.0f - slot / 2.0f);
    EXPECT_EQ(Box(page, 3).waveID, game->GameSettings().Tournaments().GetNextRewardWave(3));
}

// 7 to 3 on rows of 100 in a viewport of 300: the list scrolls from 400 to 200 while the row travels, and
// the poof plays; the change is marked shown only at the end.
TEST_F(Leaderboard, ARiseScrollsAlongAndPoofsOnASteppedClock) {
    Rows(20, 3);
    RankChanged(7);
    UI_Leaderboard& page = Open(300.0f);
    EXPECT_TRUE(page.IsBusyAnimating());
    // The list cannot be dragged while the animation moves it; scrolling comes back at the end.
    EXPECT_FALSE(page.scrollRect->enabled());
    EXPECT_FLOAT_EQ(page.ContentPosition(), 400.0f) << "the old place in view";
    EXPECT_EQ(page.playerInContent.get(), page.contestants[6].get()) << "the player still at the old place";
    Frames(10); // openLength
    std::vector<float> scrolled;
    // The limit of 12 frames turns an animation that never ends into a failed check below instead
    // of an endless loop.
    for (int i = 0; i < 12 && page.IsBusyAnimating(); ++i) {
        Frames(1);
        scrolled.push_back(page.ContentPosition());
    }
    EXPECT_FALSE(page.IsBusyAnimating());
    EXPECT_TRUE(page.scrollRect->enabled());
    EXPECT_FLOAT_EQ(page.ContentPosition(), 200.0f);
    // One sample strictly between the ends is enough to tell scrolling from a jump.
    EXPECT_GT(
        std::count_if(scrolled.begin(), scrolled.end(), [](float y) { return y > 200.0f && y < 400.0f; }), 0)
        << "it scrolled along";
    EXPECT_TRUE(page.playerPoof->isPlaying());
    // Index 2 is rank 3: the player's slot moves to the new place once the animation is over.
    EXPECT_EQ(page.playerInContent.get(), page.contestants[2].get());
    EXPECT_FLOAT_EQ(page.playerTracker->localScale().y, 1.0f);
    EXPECT_TRUE(Tournament().ShownRankChange());
}

TEST_F(Leaderboard, AFallOfOnePlaceNeitherScrollsNorPoofs) {
    Rows(20, 4);
    RankChanged(3);
    UI_Leaderboard& page = Open(300.0f);
    const float start = page.ContentPosition();
    // The fall starts with the old row at the top, (3 - 1) * 100 = 200. As one row is less than
    // the viewport, the list stays there and does not go on to 100.
    EXPECT_FLOAT_EQ(start, 200.0f);
    Frames(30);
    EXPECT_FALSE(page.IsBusyAnimating());
    EXPECT_FLOAT_EQ(page.ContentPosition(), start) << "no scrolling along";
    EXPECT_FALSE(page.playerPoof->isPlaying());
    EXPECT_TRUE(Tournament().ShownRankChange());
}

// 0 is what a restart leaves while the next tournament has not started; beyond the rows is no place either.
TEST_F(Leaderboard, AnOldRankOutsideTheRowsFillsTheRowsAtOnce) {
    // With 20 rows the valid old ranks are 1 to 20, so 0 and 21 lie just outside on either side.
    for (const int oldRank : {0, -3, 21}) {
        SCOPED_TRACE(oldRank);
        Rows(20, 5);
        RankChanged(oldRank);
        UI_Leaderboard& page = Open(300.0f);
        EXPECT_FALSE(page.IsBusyAnimating());
        EXPECT_EQ(page.playerInContent.get(), page.contestants[4].get());
        // The page has to be gone before the next pass, so that Open() makes a new one for the
        // next rank.
        page.Close();
        Frames(20);
    }
}

TEST_F(Leaderboard, WithParticlesTheRowsFillAtOnceAndTheChangeStaysUnshown) {
    // Set before the board opens, which is when the way of showing the change is chosen.
    game->GameSettings().uiSettings.leaderboard.generalAnimation = vyr::LeaderboardAnimationType::Particles;
    Rows(20, 3);
    RankChanged(7);
    UI_Leaderboard& page = Open(300.0f);
    EXPECT_FALSE(page.IsBusyAnimating());
    EXPECT_EQ(page.playerInContent.get(), page.contestants[2].get());
    Frames(30);
    // Filling the rows does not mark the change as shown, so it is still pending after three
    // seconds.
    EXPECT_FALSE(Tournament().ShownRankChange());
}

TEST_F(Leaderboard, ThePlayersRowSticksToTheViewportsEdges) {
    Rows(20, 1);
    Tournament().SetShownRankChange(true);
    UI_Leaderboard& page = Open();
    std::array<engine::Vector3, 4> corners;
    engine::RectTransform::Of(page.scrollRect->gameObject())->GetWorldCorners(corners);
    // Taking the smaller and larger of the two left corners gives bottom and top whichever corner
    // is listed first.
    const float bottom = std::min(corners[0].y, corners[1].y);
    const float top = std::max(corners[0].y, corners[1].y);
    // Half a row in world units: the row's local height times its scale in the world, as the
    // corners are world positions too.
    const float half = page.entryHeight / 2.0f * page.playerInContent->transform().lossyScale().y;
    // A target far beyond the edge is held back so that the whole row stays inside; its centre
    // stops half a row from the edge.
    page.UpdatePlayerTrackerPosition({0.0f, top + 5000.0f, 0.0f});
    EXPECT_FLOAT_EQ(page.playerTracker->position().y, top - half);
    page.UpdatePlayerTrackerPosition({0.0f, bottom - 5000.0f, 0.0f});
    EXPECT_FLOAT_EQ(page.playerTracker->position().y, bottom + half);
    // The player's place scrolled far out of view below keeps the row at the bottom edge.
    page.SetContentPosition(-3000.0f);
    // The frame makes the page place the row by itself, without the direct calls used above.
    Frames(1);
    EXPECT_FLOAT_EQ(page.playerTracker->position().y, bottom + half);
}

// One reward type, and whether collecting it takes the board away.
struct CollectCase {
    Reward type;
    bool closesBoard;
};

struct Collecting : Leaderboard, ::testing::WithParamInterface<CollectCase> {};

// Box 2 pays the reward (the boxes before it claimed already); a tap collects it through the event system,
// marks it and saves both at once; the board closes for a chest (before the box is queued) and an ally.
TEST_P(Collecting, EachRewardIsCollectedOnceAndSavedWithItsMark) {
    const CollectCase c = GetParam();
    RewardsAre(c.type);
    constexpr int index = 2;
    UnlockMilestones(index + 1);
    for (int i = 0; i < index; ++i) {
        Tournament().SetMilestoneClaimed(i);
    }
    // Balances from before the tap; the checks below compare differences, so what the player
    // starts with does not matter.
    const vyr::BigValue gems = Gems(*game);
    const vyr::BigValue coins = game->mediumCurrency->MediumCurrency();
    const int boxes = game->playerController->LootboxQueueCount();
    const std::uint64_t cards = CardCopies(*game->cardController);
    UI_Leaderboard& page = Open();
    vyr::UI_MilestoneBox& box = Box(page, index);
    EXPECT_TRUE(box.animator->GetBool(vyr::UI_MilestoneBox::ClickableFlag));
    EXPECT_FALSE(Box(page, index + 1).animator->GetBool(vyr::UI_MilestoneBox::ClickableFlag))
        << "still locked";
    Tap(box);
    EXPECT_TRUE(Tournament().GetMilestoneState(index).claimed);
    EXPECT_EQ(page.isRequested, !c.closesBoard) << "the board closes";
    const auto stored = StoredTournament();
    ASSERT_TRUE(stored.has_value());
    // Makes sure the index exists in the saved record before it is read.
    ASSERT_GT(stored->milestones.size(), static_cast<std::size_t>(index));
    EXPECT_TRUE(stored->milestones[static_cast<std::size_t>(index)].claimed) << "saved at once";
    switch (c.type) {
    case Reward::Gems:
        EXPECT_EQ(Gems(*game), gems + vyr::BigValue(20.0));
        // The gems and the mark have to reach the store together: with one saved and not the
        // other, a restart would lose the reward or pay it twice.
        EXPECT_DOUBLE_EQ(app.saveGame
                             ->GetObject<vyr::PremiumCurrencyController::PremiumCurrencyState>(
                                 vyr::PremiumCurrencyController::SAVE_PremiumCurrency)
                             ->PremiumValue,
                         (gems + vyr::BigValue(20.0)).CoreValue())
            << "in the same save";
        EXPECT_TRUE(box.animator->GetBool(vyr::UI_MilestoneBox::ClaimedFlag));
        break;
    case Reward::MediumCurrency:
        EXPECT_EQ(game->mediumCurrency->MediumCurrency(), coins + vyr::BigValue(20.0));
        break;
    case Reward::Chest:
        EXPECT_EQ(game->playerController->LootboxQueueCount(), boxes + 1);
        break;
    case Reward::Ally:
        // Copies are compared, so an ally the player already has counts as well.
        EXPECT_EQ(CardCopies(*game->cardController), cards + 1);
        EXPECT_TRUE(Info().allyUnlock()->IsRequestedOrVisible()) << "the ally's page follows";
        break;
    default:
        break;
    }
    if (!c.closesBoard) {
        // Tapped again: nothing more.
        Tap(box);
        // Either currency may have paid, so the sum is checked: it has grown by 20 once, not by
        // 40.
        EXPECT_EQ(Gems(*game) + game->mediumCurrency->MediumCurrency(), gems + coins + vyr::BigValue(20.0));
    }
}

INSTANTIATE_TEST_SUITE_P(Rewards, Collecting,
                         ::testing::Values(CollectCase{Reward::Gems, false}, CollectCase{Reward::Chest, true},
                                           CollectCase{Reward::Ally, true},
                                           CollectCase{Reward::MediumCurrency, false}),
                         [](const ::testing::TestParamInfo<CollectCase>& param) {
                             // The names become part of the test names, where the framework
                             // accepts letters, digits and underscores and wants no duplicates.
                             return EnumNameOrNumber(param.param.type);
                         });

TEST_F(Leaderboard, AnAllyBoxWithoutAnAllyToDrawStaysUnclaimed) {
    RewardsAre(Reward::Ally);
    UnlockMilestones(1);
    // Leaves the draw nothing to choose from. The box must then keep its reward, as a mark without
    // a card would lose it for the player.
    game->cardController->availableAllies.clear();
    const std::uint64_t cards = CardCopies(*game->cardController);
    UI_Leaderboard& page = Open();
    Tap(Box(page, 0));
    EXPECT_FALSE(Tournament().GetMilestoneState(0).claimed);
    EXPECT_EQ(CardCopies(*game->cardController), cards);
    EXPECT_TRUE(page.IsVisible()) << "no popup replaces the board";
}

TEST_F(Leaderboard, TheFirstUnlockedBoxPointsTheMilestoneHintUntilItIsTapped) {
    RewardsAre(Reward::Gems);
    UnlockMilestones(1);
    vyr::TutorialController& tutorial = *game->tutorialController;
    // SetUp() completed the tutorial; putting it back to a resting step gives the hint something
    // to interrupt and return to. The state is a copy, so SetState() is needed to apply the
    // change.
    vyr::TutorialState resting = tutorial.State();
    resting.currentTutorial = vyr::TutorialStage::PLAYING9;
    tutorial.SetState(resting);
    ASSERT_FALSE(tutorial.CompletedMilestoneTutorial());
    UI_Leaderboard& page = Open();
    ASSERT_EQ(tutorial.CurrentTutorial(), vyr::TutorialStage::MILESTONE);
    // Asserted before the overlay is dereferenced below.
    ASSERT_NE(tutorial.TutorialUI(), nullptr);
    const vyr::UI_Tutorial& overlay = *tutorial.TutorialUI();
    EXPECT_TRUE(overlay.focusRect->IsVisible());
    EXPECT_EQ(overlay.focusRect->size, engine::Vector2(250.0f, 300.0f));
    EXPECT_TRUE(overlay.pressingHand->gameObject().activeSelf());
    // Opening the board marks the unlock as shown, before the box is tapped.
    EXPECT_TRUE(Tournament().GetMilestoneState(0).shownUnlockSequence);
    EXPECT_TRUE(Box(page, 0).animator->GetBool(vyr::UI_MilestoneBox::UnlockedFlag));
    EXPECT_FALSE(page.AllowedToClose()) << "the hint holds the board";
    // The player's way of closing is refused while the hint points at the box; half a second later
    // the board is still there.
    page.ClickClose();
    Frames(5);
    EXPECT_TRUE(page.IsVisible());
    // Collecting the box completes the hint as well: the tutorial goes back to its resting step
    // and the board may close again.
    Tap(Box(page, 0));
    EXPECT_TRUE(tutorial.CompletedMilestoneTutorial());
    EXPECT_EQ(tutorial.CurrentTutorial(), vyr::TutorialStage::PLAYING9) << "back to the step it interrupted";
    EXPECT_TRUE(Tournament().GetMilestoneState(0).claimed);
    EXPECT_TRUE(page.AllowedToClose());

    // The next opening shows the check mark and no hint.
    page.Close();
    Frames(20);
    // The first page is destroyed by now, so `page` must not be used from here on.
    UI_Leaderboard& again = Open();
    EXPECT_EQ(tutorial.CurrentTutorial(), vyr::TutorialStage::PLAYING9);
    // A claimed box shows the check mark in place of its wave.
    EXPECT_TRUE(Box(again, 0).checkMark->activeSelf());
    EXPECT_FALSE(Box(again, 0).wave->activeSelf());
}

} // namespace
