// The ally pages on the shipped game scene, reached and answered as a player does: the overview from a tap on
// an ally of the collection's ally tab, the unlock page from a tournament milestone's ally, its opening
// played by holding the screen, the back key or its button, and both answered by the automatic player.
#include "app/AutoPlayer.h"
#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/GameFixture.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/UIController.h"
#include "app/UIResourced.h"
#include "battle/StageScript.h"
#include "cards/AllyCardStat.h"
#include "cards/AllyCardUI.h"
#include "cards/AllyCardUIPool.h"
#include "cards/AllyOverviewUI.h"
#include "cards/AllySetup.h"
#include "cards/AllyUnlockUI.h"
#include "cards/BoonController.h"
#include "cards/CardController.h"
#include "cards/CardInspectAnimScript.h"
#include "cards/CollectionButtonUIController.h"
#include "cards/CollectionTab.h"
#include "cards/CollectionUIController.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "game/ArtSettings.h"
#include "game/CardID.h"
#include "game/GameSettings.h"
#include "game/TournamentSettings.h"
#include "game/TowerColor.h"
#include "lib/SetTextCore.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "meta/UI_Leaderboard.h"
#include "meta/UI_MilestoneBox.h"
#include "platform/RichText.h"
#include "services/ABTestController.h"
#include "services/LocalizationChange.h"
#include "towers/CardState.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

using vyr::AllyCardUI;
using vyr::CardID;

std::string TextOf(const engine::Component* label) {
    const engine::Text* text = label != nullptr ? label->gameObject().GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->text() : "(none)";
}

bool Shown(const engine::Component* part) {
    return part != nullptr && part->gameObject().activeInHierarchy();
}

// A player of the tournament's cohort, the one that wins allies and sees the collection's ally tab, past the
// tutorial.
struct AllyPages : vyrtest::GameFixture {
    void SetUp() override {
        Build();
        game->onStartupStep = [this](const char* step) {
            if (std::string(step) == "ManualStart") {
                game->abTestController->chosenCohort = vyr::CohortType::StageTournament;
            }
        };
        appController.Initialized = true;
        Frames(1);
        ASSERT_TRUE(game->IsStarted());
        ASSERT_TRUE(game->IsCohort(std::array{vyr::CohortType::StageTournament}));
        EndTutorial();
    }
    // Frames with the device's clock moving along: a button's touch block runs on it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            device.Advance(vyrtest::frame);
            app.world.Step(vyrtest::frame);
        }
    }
    vyr::InfoPagesScript& Pages() const { return *game->uiController->inGameMenu->infoPages; }
    vyr::AllyOverviewUI& Overview() const { return *Pages().allyOverview; }
    vyr::AllyUnlockUI& Unlock() const { return *Pages().allyUnlock; }
    engine::EventSystem& Events() const { return *engine::EventSystem::current(); }
    void Tap(const engine::Component& target) {
        ASSERT_TRUE(target.gameObject().activeInHierarchy()) << target.gameObject().Name() << " is shown";
        Events().Click(target.gameObject());
        Frames(1);
    }
    // Frames until the condition holds; false when it does not within `limit` frames.
    template <class Condition>
    bool FramesUntil(Condition condition, int limit = 60) {
        for (int i = 0; i < limit && !condition(); ++i) {
            Frames(1);
        }
        return condition();
    }
    void Own(CardID ally, int copies) {
        for (int i = 0; i < copies; ++i) {
            game->cardController->AddCard(ally);
        }
    }
    const vyr::AllySetup& Ally(CardID id) const {
        for (const auto& ally : game->cardController->availableAllies) {
            if (ally->cardID == id) {
                return *ally;
            }
        }
        throw std::logic_error("no such ally in the shipped cards");
    }
    // The collection opened by its button on the bottom bar, on its ally tab.
    vyr::CollectionUIController& CollectionOnAllies() {
        // The tab bar shows once the first stage is past the world map's wave.
        game->playerController->SetWave(game->stageActive->WaveActivateWorldMap());
        vyr::BottomGUIController& bottom = *game->uiController->inGameMenu->bottomGUI;
        bottom.SetCanUseCollection(true);
        Tap(*bottom.collectionButton);
        vyr::CollectionUIController& collection = *Pages().collectionUI;
        EXPECT_TRUE(FramesUntil([&] { return collection.IsVisible(); }));
        Tap(*collection.tabAlly);
        EXPECT_TRUE(collection.contentAlly->gameObject().activeInHierarchy()) << "the ally tab shows";
        return collection;
    }
    AllyCardUI* CollectionCard(const vyr::CollectionUIController& collection, CardID id) const {
        for (const engine::Ref<AllyCardUI>& view : collection.allyCards->ActiveCards()) {
            if (view && view->CardState() && view->CardState()->definition->cardID == id) {
                return view.get();
            }
        }
        return nullptr;
    }
    std::string State() const { return Unlock().animator->currentStateName(); }
};

// A tap on an owned ally opens its overview over the collection: the overview's own card shows that ally with
// its two boons at its level, the page writes the level, the ally's text and the family's colour; an ally not
// owned ignores the tap; the close button closes the overview and the collection stays.
TEST_F(AllyPages, ATapOnAnOwnedAllyOpensItsOverviewAndItsCloseButtonGoesBack) {
    Own(CardID::C_ALLY_4, 3);
    vyr::CollectionUIController& collection = CollectionOnAllies();
    AllyCardUI* locked = CollectionCard(collection, CardID::C_ALLY_1);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->IsLocked());
    Tap(*locked);
    Frames(10);
    EXPECT_FALSE(Overview().IsRequestedOrVisible()) << "an ally not owned opens nothing";

    AllyCardUI* owned = CollectionCard(collection, CardID::C_ALLY_4);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(TextOf(owned->txtName.get()), "Splash general") << "the name is drawn in the collection";
    Tap(*owned);
    ASSERT_TRUE(FramesUntil([&] { return Overview().IsVisible(); })) << "it opens after the card's zoom";
    vyr::AllyOverviewUI& page = Overview();
    EXPECT_EQ(game->infoBox->infoStack.get(), &page) << "stacked over the collection";
    EXPECT_TRUE(collection.IsRequestedOrVisible());
    ASSERT_TRUE(page.card);
    EXPECT_NE(page.card.get(), owned) << "its own card widget, not the tapped one";
    EXPECT_EQ(page.state, owned->CardState());
    EXPECT_EQ(page.card->CardState(), owned->CardState());
    EXPECT_EQ(page.card->Level(), 3);
    EXPECT_TRUE(page.card->IsModeInspect());
    EXPECT_EQ(TextOf(page.card->txtName.get()), "Splash general");
    EXPECT_TRUE(Shown(page.card->statA.get()) && Shown(page.card->statB.get())) << "its two boons";
    EXPECT_FALSE(Shown(page.card->statC.get()));
    const vyr::AllySetup& ally = Ally(CardID::C_ALLY_4);
    EXPECT_FLOAT_EQ(page.card->statA->fillGoal, ally.skillDefinition[0].CalcBoonValue(3) / 100.0f);
    EXPECT_EQ(TextOf(page.card->statB->label.get()), "Cannon damage");
    EXPECT_EQ(TextOf(page.txtLevel.get()), "Level 3");
    EXPECT_EQ(TextOf(page.txtInfo.get()), ally.LocalizedInfo());
    EXPECT_NE(ally.LocalizedInfo(), ally.infoKey()) << "the shipped text, not its term";
    const vyr::TowerColor* family = game->artSettings->GetTowerColor(vyr::TowerType::SPLASH);
    ASSERT_NE(family, nullptr);
    const engine::Transform* stripe = page.transform().Find("FamilyColour");
    ASSERT_NE(stripe, nullptr);
    EXPECT_EQ(stripe->gameObject().GetComponent<engine::Image>()->color(), family->colourBase);

    const engine::Transform* close = page.transform().Find("Close");
    ASSERT_NE(close, nullptr);
    Tap(*close->gameObject().GetComponent<engine::Button>());
    ASSERT_TRUE(FramesUntil([&] { return !page.gameObject().activeSelf(); }));
    EXPECT_TRUE(FramesUntil([&] { return !Pages().cardInspect->IsShowing(); })) << "the zoom goes back";
    EXPECT_TRUE(collection.IsVisible());
    EXPECT_EQ(game->infoBox->infoStack.get(), &collection);
}

// An ally milestone tapped on the leaderboard gives a random ally, and its page follows once the board has
// closed: a first copy opens with "Open" at level 1 and waits until the screen is held; the held screen plays
// the reveal into the overview state, where the next hold closes the page.
TEST_F(AllyPages, AnAllyMilestoneTappedOnTheLeaderboardPresentsTheAllyUntilTheHeldScreenCloses) {
    vyr::TournamentController& tournament = *game->tournament;
    tournament.StartNewTournament();
    device.Advance(60.0);
    Frames(1);
    vyr::TournamentSettings::WaveReward reward;
    reward.type = vyr::TournamentRewardType::Ally;
    game->GameSettings().tournamentsObj.settings.waveRewards = {reward};
    tournament.SetMilestoneUnlocked(0);
    auto* board = dynamic_cast<vyr::UI_Leaderboard*>(
        game->infoBox->ResourcedUI()->GetInstance(vyr::LazyScreens::Leaderboard, true, true));
    ASSERT_NE(board, nullptr);
    board->ShowModal(false);
    Frames(1);
    ASSERT_FALSE(board->milestones.empty());
    Tap(*board->milestones.front());

    vyr::AllyUnlockUI& page = Unlock();
    ASSERT_TRUE(FramesUntil([&] { return page.IsVisible() && State() == page.animStateIdle; }));
    ASSERT_TRUE(page.allyCard && page.allyCard->CardState());
    const CardID won = page.allyCard->CardState()->definition->cardID;
    EXPECT_EQ(vyr::GetCardType(won), vyr::CardType::ALLY);
    EXPECT_EQ(page.allyCard->CardState()->Level(), 1);
    EXPECT_EQ(game->boonController->ActiveAllies(), 1.0f) << "counted before the page opened";
    EXPECT_TRUE(page.allyCard->IsModeUnlock());
    EXPECT_EQ(page.useAnimOpenID, page.animOpen.parameterHash);
    EXPECT_EQ(TextOf(page.allyCard->txtLevel.get()), "1");
    EXPECT_EQ(TextOf(page.allyCard->txtName.get()), Ally(won).LocalizedName());
    Frames(20);
    EXPECT_EQ(State(), page.animStateIdle) << "it waits for the player";

    const engine::Transform* hint = page.transform().Find("Hint");
    ASSERT_NE(hint, nullptr);
    Events().Press(hint->gameObject());
    Frames(2);
    EXPECT_EQ(State(), "GeneralScreen_Open");
    Events().Release();
    ASSERT_TRUE(FramesUntil([&] { return State() == page.animStateOverview; }));
    EXPECT_EQ(page.allyCard->Level(), 1) << "a first copy keeps its level";
    EXPECT_TRUE(page.IsVisible()) << "the overview waits for the next hold";
    Events().Press(hint->gameObject());
    Frames(1);
    Events().Release();
    ASSERT_TRUE(FramesUntil([&] { return !page.gameObject().activeSelf(); }));
    EXPECT_FALSE(page.IsRequestedOrVisible());
    EXPECT_EQ(game->infoBox->infoStack.get(), nullptr);
}

// A copy opens with "OpenDuplicate" at the level before it; the level-up shows the new level and the boon
// bars at it. Each way of advancing works: holding the screen, the back key, the page's button.
TEST_F(AllyPages, ACopyOpensAtTheLevelBeforeAndItsLevelUpShowsTheNewOneHoweverThePlayerAdvances) {
    enum class Advance { Hold, BackKey, Button };
    const struct {
        CardID ally;
        int copies;
        Advance advance;
    } cases[] = {{CardID::C_ALLY_2, 3, Advance::Hold},
                 {CardID::C_ALLY_4, 2, Advance::BackKey},
                 {CardID::C_ALLY_3, 5, Advance::Button}};
    vyr::AllyUnlockUI& page = Unlock();
    const engine::Transform* button = page.transform().Find("Continue");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(TextOf(button->Find("Label")), "Continue");
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ally));
        const auto advance = [&] {
            switch (c.advance) {
            case Advance::Hold:
                Events().Press(page.gameObject());
                Frames(1);
                Events().Release();
                break;
            case Advance::BackKey:
                Events().PressBackKey();
                break;
            case Advance::Button:
                Events().Click(button->gameObject());
                break;
            }
            Frames(1);
        };
        Own(c.ally, c.copies);
        game->infoBox->PushAllyUnlock(c.ally);
        ASSERT_TRUE(FramesUntil([&] { return page.IsVisible() && State() == page.animStateIdle; }));
        EXPECT_EQ(page.useAnimOpenID, page.animOpenDuplicate.parameterHash);
        EXPECT_EQ(page.allyCard->Level(), c.copies - 1);
        EXPECT_EQ(TextOf(page.allyCard->txtLevel.get()), std::to_string(c.copies - 1));
        const vyr::BoonDefinition& boon = Ally(c.ally).skillDefinition[0];
        EXPECT_FLOAT_EQ(page.allyCard->statA->fillGoal,
                        boon.CalcBoonValue(static_cast<std::uint32_t>(c.copies - 1)) / 100.0f);
        advance();
        ASSERT_TRUE(FramesUntil([&] { return State() == page.animStateOverview; }));
        EXPECT_EQ(page.allyCard->Level(), c.copies);
        EXPECT_EQ(TextOf(page.allyCard->txtLevel.get()), std::to_string(c.copies));
        EXPECT_FLOAT_EQ(page.allyCard->statA->fillGoal,
                        boon.CalcBoonValue(static_cast<std::uint32_t>(c.copies)) / 100.0f);
        advance();
        ASSERT_TRUE(FramesUntil([&] { return !page.gameObject().activeSelf(); }));
        EXPECT_FALSE(page.IsRequestedOrVisible());
    }
}

// The unlock page presents only an owned ally, and a page already asked for is not set up again.
TEST_F(AllyPages, TheUnlockPageTakesOnlyAnOwnedAllyAndOnlyOnce) {
    vyr::AllyUnlockUI& page = Unlock();
    game->infoBox->PushAllyUnlock(CardID::C_Money);
    EXPECT_FALSE(page.IsRequestedOrVisible()) << "not an ally card";
    game->infoBox->PushAllyUnlock(CardID::C_ALLY_2);
    EXPECT_FALSE(page.IsRequestedOrVisible()) << "an ally not owned";
    Own(CardID::C_ALLY_1, 1);
    game->infoBox->PushAllyUnlock(CardID::C_ALLY_1);
    EXPECT_TRUE(page.IsRequestedOrVisible());
    Own(CardID::C_ALLY_2, 2);
    game->infoBox->PushAllyUnlock(CardID::C_ALLY_2);
    ASSERT_TRUE(page.allyCard && page.allyCard->CardState());
    EXPECT_EQ(page.allyCard->CardState()->definition->cardID, CardID::C_ALLY_1) << "not set up again";
    EXPECT_EQ(page.useAnimOpenID, page.animOpen.parameterHash);
}

// Neither page holds a headless run: the automatic player plays the unlock page's opening and closes it, then
// closes an overview.
TEST_F(AllyPages, TheAutomaticPlayerAnswersBothAllyPages) {
    auto& player = app.world.CreateGameObject("AutoPlayer").AddComponent<vyr::AutoPlayer>();
    player.game = *game;
    Own(CardID::C_ALLY_1, 2);
    game->infoBox->PushAllyUnlock(CardID::C_ALLY_1);
    vyr::AllyUnlockUI& unlock = Unlock();
    ASSERT_TRUE(FramesUntil([&] { return unlock.IsVisible(); }));
    ASSERT_TRUE(FramesUntil([&] { return !unlock.gameObject().activeSelf(); }, 100));
    EXPECT_EQ(unlock.allyCard->Level(), 2) << "it saw the level-up through";

    AllyCardUI* view = Pages().collectionUI->allyCards->Spawn(CardID::C_ALLY_1);
    ASSERT_NE(view, nullptr);
    Overview().ShowModal(*view);
    ASSERT_TRUE(Overview().IsVisible());
    ASSERT_TRUE(FramesUntil([&] { return !Overview().gameObject().activeSelf(); }, 100));
}

} // namespace
