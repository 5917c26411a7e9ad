#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/UIController.h"
#include "app/UIResourced.h"
#include "battle/StageScript.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "lib/ISaveController.h"
#include "lib/SetTextCore.h"
#include "meta/EventAnnouncementScreen.h"
#include "meta/LeaderboardButton.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "meta/UI_TournamentRewards.h"
#include "meta/UI_TournamentStart.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using vyr::LazyScreens;
using State = vyr::TournamentController::ActivityState;

constexpr double Day = 86400.0;

// The shipped game scene, its tutorial done, driven through its pages as a finger would.
struct TournamentScreens : vyrtest::GameFixture {
    void SetUp() override {
        Start();
        EndTutorial();
    }
    vyr::TournamentController& Tournament() const { return *game->tournament; }
    vyr::InfoScript& Info() const { return *game->infoBox; }
    vyr::InfoPopup* Page(LazyScreens screen) const {
        return Info().ResourcedUI()->GetInstance(screen, false, false);
    }
    // The page's button of that name; null when it has none.
    static engine::Button* ButtonOf(engine::Component& page, const std::string& name) {
        for (engine::Button* button : page.gameObject().GetComponentsInChildren<engine::Button>(true)) {
            if (button->Name() == name) {
                return button;
            }
        }
        return nullptr;
    }
    static std::string TextOf(engine::Component& page, const std::string& name) {
        for (engine::Text* text : page.gameObject().GetComponentsInChildren<engine::Text>(true)) {
            if (text->Name() == name) {
                return text->text();
            }
        }
        return "(none)";
    }
    void Tap(engine::Component& page, const std::string& name) {
        engine::Button* button = ButtonOf(page, name);
        ASSERT_NE(button, nullptr) << name;
        engine::EventSystem::current()->Click(button->gameObject());
    }
    // Lets the page open (or close) with its animation.
    void Settle() { Frames(30); }
    void Away(double seconds) {
        device.Advance(seconds);
        Frames(1);
    }
    // The first tournament running with the player far ahead.
    void Lead() {
        Tournament().StartNewTournament();
        Away(60.0);
        Tournament().AddPlayerScore(vyr::BigValue(1000.0), vyr::BigValue(0.0));
        ASSERT_EQ(Tournament().PlayerRank(), 1);
    }
};

// The first stage pushes the page again until the world-map button ends the events step: the second
// opening keeps the tournament the first one started, with the player's progress.
TEST_F(TournamentScreens, TheEventsUnlockedPageStartsTheFirstTournamentOnlyOnce) {
    ASSERT_FALSE(Tournament().CurrentTournament().has_value()) << "dormant";
    Info().PushEventsUnlocked();
    Settle();
    vyr::InfoPopup* page = Page(LazyScreens::EventsUnlocked);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Info().infoStack.get(), page);
    EXPECT_EQ(TextOf(*page, "Label"), "Accept");
    ASSERT_TRUE(Tournament().CurrentTournament().has_value());
    EXPECT_EQ(Tournament().CurrentTournamentState(), State::Active) << "the first one starts now";
    EXPECT_EQ(Tournament().Contestants().size(), 20u);
    const vyr::DateTime started = Tournament().TimeStart();
    Away(60.0);
    Tournament().AddPlayerScore(vyr::BigValue(2.0), vyr::BigValue(0.0));
    Tap(*page, "Accept");
    Settle();
    EXPECT_NE(Info().infoStack.get(), page) << "closed";

    Info().PushEventsUnlocked();
    Settle();
    ASSERT_NE(Page(LazyScreens::EventsUnlocked), nullptr);
    EXPECT_EQ(Tournament().TimeStart(), started);
    ASSERT_NE(Tournament().PlayerContestant(), nullptr);
    EXPECT_EQ(Tournament().PlayerContestant()->progression, vyr::BigValue(2.0));
}

TEST_F(TournamentScreens, TheAnnouncementCountsDownInsideTheWindowAndEndsAtTheEnd) {
    Tournament().StartNewTournament();
    Away(60.0);
    Info().PushEventAnnouncement();
    Settle();
    auto* page = dynamic_cast<vyr::EventAnnouncementScreen*>(Page(LazyScreens::EventAnnouncement));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ButtonOf(*page, "Play")->interactable());
    EXPECT_EQ(TextOf(*page, "EventCount"), "Event 1") << "the first tournament";
    EXPECT_EQ(TextOf(*page, "Objective"), "tournamentObjective") << "the info's term without a translation";
    EXPECT_NE(TextOf(*page, "Timer"), "");
    Tap(*page, "Close");
    Settle();
    EXPECT_NE(Info().infoStack.get(), page);

    // Exactly at the end the tournament counts as ended.
    device.Advance((Tournament().TimeEnd().Ticks() - vyr::BaseGameController::CurrentTime().Ticks()) / 1e7);
    Info().PushEventAnnouncement();
    Settle();
    page = dynamic_cast<vyr::EventAnnouncementScreen*>(Page(LazyScreens::EventAnnouncement));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(ButtonOf(*page, "Play")->interactable());
}

// Claim tapped twice, then the back key, then the event stage's own claim: one reward, one completed
// tournament; the record of the event stage just played goes, the next one's stays.
TEST_F(TournamentScreens, TheRewardIsClaimedOnceHoweverItIsAskedFor) {
    Lead();
    app.saveGame->SetString("EventStage_1", "played");
    app.saveGame->SetString("EventStage_2", "next");
    const int boxes = game->playerController->LootboxQueueCount();
    Away(3 * Day);
    ASSERT_EQ(Tournament().CurrentTournamentState(), State::Ended);
    Settle();
    auto* page = dynamic_cast<vyr::UI_TournamentRewards*>(Page(LazyScreens::TournamentReward));
    ASSERT_NE(page, nullptr) << "the popup stack opens the reward page at the end";
    ASSERT_EQ(Info().infoStack.get(), page);
    EXPECT_EQ(TextOf(*page, "Rank"), "Place 1");
    EXPECT_EQ(TextOf(*page, "RewardCount"), "2 \u00D7 Master Chest") << "the boxes by name";
    EXPECT_FALSE(page->noRewardIcon->gameObject().activeSelf());
    EXPECT_TRUE(page->starsParticle->gameObject().activeSelf()) << "a podium place";
    Tap(*page, "Claim");
    Tap(*page, "Claim");
    game->backButtonPressed = true;
    Settle();
    EXPECT_FALSE(Tournament().AcceptReward()) << "the event stage's claim pays nothing more";
    EXPECT_EQ(game->playerController->LootboxQueueCount(), boxes + 2);
    EXPECT_EQ(game->playerController->TournamentsPlayed(), 1);
    EXPECT_FALSE(app.saveGame->HasKey("EventStage_1"));
    EXPECT_TRUE(app.saveGame->HasKey("EventStage_2"));
    ASSERT_TRUE(Tournament().CurrentTournament().has_value());
    EXPECT_EQ(Tournament().CurrentTournament()->stage, 2) << "the next tournament";
}

TEST_F(TournamentScreens, TheLeaderboardButtonShowsRankAndStateInTheTournamentCohort) {
    vyr::LeaderboardButton* button = game->Menu()->bottomGUI->leaderboardButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "no tournament in cohort None";
    game->gameState->cohort = vyr::CohortType::StageTournament;
    Lead();
    Frames(12); // the button refreshes once a second of play
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_TRUE(button->rank->activeSelf());
    EXPECT_EQ(TextOf(*button, "Number"), "#1");
    EXPECT_FALSE(button->exclamationMark->activeSelf());
    EXPECT_FALSE(button->txtTimeLeft->gameObject().activeSelf()) << "the time shows on the event stage only";
    Away(3 * Day);
    Frames(12);
    EXPECT_FALSE(button->rank->activeSelf());
    EXPECT_TRUE(button->exclamationMark->activeSelf()) << "ended: the reward waits";
}

TEST_F(TournamentScreens, TheStartPageShowsTheObjectiveAndMarksTheStartShown) {
    Tournament().StartNewTournament();
    vyr::InfoPagesScript& pages = *game->Menu()->infoPages;
    ASSERT_TRUE(pages.pageController.tournamentStart);
    pages.pageController.OpenTournamentStart();
    Settle();
    auto* page = dynamic_cast<vyr::UI_TournamentStart*>(pages.pageController.tournamentStart.get());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsVisible());
    EXPECT_EQ(TextOf(*page, "Objective"), "tournamentObjective");
    EXPECT_TRUE(Tournament().ShownTournamentStart());
    EXPECT_NE(TextOf(*page, "Time"), "") << "the countdown runs";
    Tap(*page, "Close");
    Settle();
    EXPECT_FALSE(page->IsVisible());
}

// On the event stage the stage claims: the same one reward, and the stage removes its own record; the
// leaderboard button shows the time left there.
TEST_F(TournamentScreens, OnTheEventStageTheStageClaimsTheReward) {
    game->gameState->cohort = vyr::CohortType::StageTournament;
    Lead();
    // A player with a chosen name: the name prompt would hold the event stage.
    game->playerController->SetUsername("Named Player");
    game->playerController->SetEventStage("EventStage_1");
    game->LoadStage();
    Frames(5);
    ASSERT_TRUE(game->stageActive && game->stageActive->IsEventStage());
    game->Save();
    ASSERT_TRUE(app.saveGame->HasKey("EventStage_1"));
    const int boxes = game->playerController->LootboxQueueCount();
    Away(3 * Day);
    Frames(100);
    vyr::LeaderboardButton& button = *game->Menu()->bottomGUI->leaderboardButton;
    EXPECT_TRUE(button.txtTimeLeft->gameObject().activeSelf()) << "on the event stage";
    EXPECT_EQ(TextOf(button, "TimeLeft"), " - ") << "no time left";
    vyr::InfoPopup* page = Page(LazyScreens::TournamentReward);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Info().infoStack.get(), page);
    Tap(*page, "Claim");
    Settle();
    EXPECT_EQ(game->playerController->LootboxQueueCount(), boxes + 2);
    EXPECT_EQ(game->playerController->TournamentsPlayed(), 1);
    EXPECT_FALSE(app.saveGame->HasKey("EventStage_1"));
    EXPECT_FALSE(Tournament().AcceptReward());
}

// Left open across the end: one more step still shows the time with the button usable, then it is not.
TEST_F(TournamentScreens, TheAnnouncementLeftOpenAcrossTheEndTakesOneMoreStep) {
    Tournament().StartNewTournament();
    device.Advance((Tournament().TimeEnd().Ticks() - vyr::BaseGameController::CurrentTime().Ticks()) / 1e7 -
                   0.5);
    Info().PushEventAnnouncement();
    Settle();
    vyr::InfoPopup* page = Page(LazyScreens::EventAnnouncement);
    ASSERT_NE(page, nullptr);
    engine::Button& play = *ButtonOf(*page, "Play");
    ASSERT_TRUE(play.interactable());
    device.Advance(1.0);
    Frames(10); // the next step of the countdown, a second of play at most
    EXPECT_TRUE(play.interactable()) << "the step that finds the end still shows the time";
    Frames(11);
    EXPECT_FALSE(play.interactable());
}

} // namespace
