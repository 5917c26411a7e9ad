/*
 * Plays taps on card views through real frames and checks the chain they start: the zoom copy
 * appears at once, the overview follows after a delay, and closing the overview sends the copy
 * home. Each step needs simulated time, so the tests alternate between an action, a stretch of
 * frames and a check. The tutorial step and a zoom already under way can both refuse a tap.
 */
#include "app/GameController.h"
#include "cards/CardPagesWorld.h"
#include "cards/CardUIController.h"
#include "cards/UI_CardDetails.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;
using vyr::TutorialStage;

// A started world with two towers of one family, of which only the rare one is owned. A test that
// needs C_TowerSTC owned adds the record itself and then calls UpdateCollections, before it looks
// for the view.
struct ZoomFixture : ::testing::Test {
    vyrtest::CardPagesWorld world;
    vyr::CardUIScript* tapped = nullptr;

    ZoomFixture() {
        world.AddTower(CardID::C_TowerSTC);
        world.AddTower(CardID::R_TowerSTC_Cripple);
        world.cards.stcCards.cards = {CardID::C_TowerSTC, CardID::R_TowerSTC_Cripple};
        // The towers and the family list have to be in place before the world starts.
        world.Start();
        world.Own(CardID::R_TowerSTC_Cripple, 1, 1);
        world.Collection().ShowModal(false);
        world.Seconds(0.1f);
    }

    // Finds the view that shows a card now, or null when there is none. Views without a card are
    // skipped. CardIDeither also works for a card that has only a definition or only a record.
    vyr::CardUIScript* ViewOf(CardID id) const {
        for (const auto& view : world.Collection().cardController->ActiveCards()) {
            if (view && view->card && view->card->CardIDeither() == id) {
                return view.get();
            }
        }
        return nullptr;
    }
    vyr::CardInspectAnimScript& Zoom() const { return *world.pages->cardInspect; }
    vyr::CardOverviewUIController& Overview() const { return *world.pages->cardOverview; }
};

TEST_F(ZoomFixture, ATapOpensTheOverviewBehindTheZoomAndTheFlightHomeEndsIt) {
    world.Own(CardID::C_TowerSTC, 0, 1);
    world.Collection().UpdateCollections();
    vyr::CardUIScript* view = ViewOf(CardID::C_TowerSTC);
    ASSERT_NE(view, nullptr);
    // The view is set to open the comparison, yet the tap leads to the overview, because this card
    // is the family's active one.
    ASSERT_EQ(view->action, vyr::CardUIScript::ClickEventAction::OpenComparison);
    view->OnClick(); // the family's active card: its overview
    EXPECT_TRUE(Zoom().IsShowing());
    EXPECT_EQ(view->group->alpha, 0.0f) << "the tapped view hides behind its copy";
    EXPECT_FALSE(Overview().IsRequestedOrVisible()) << "the page waits for the zoom's delay";
    // Long enough to outlast the zoom's delay; directly after the tap the page was still closed.
    world.Seconds(0.25f);
    ASSERT_TRUE(Overview().IsRequestedOrVisible());
    EXPECT_EQ(Overview().cardDetailsLeft->cardState->CardIDeither(), CardID::C_TowerSTC);
    EXPECT_EQ(Zoom().scalingCard->card->CardIDeither(), CardID::C_TowerSTC);

    // Closing only starts the way back, so the zoom is still busy until the frames below have run.
    Overview().Close();
    world.Seconds(1.0f); // the return delay and the flight home
    EXPECT_FALSE(Zoom().IsShowing()) << "home again, the zoom is idle without any outside help";
    EXPECT_FALSE(Zoom().gameObject().activeSelf());

    // So the next tap zooms and opens again.
    ViewOf(CardID::C_TowerSTC)->OnClick();
    world.Seconds(0.25f);
    EXPECT_TRUE(Overview().IsRequestedOrVisible());
}

TEST_F(ZoomFixture, TheTutorialGatesTheTaps) {
    world.Own(CardID::C_TowerSTC, 0, 1);
    world.Collection().UpdateCollections();
    // All cases run in one world and nothing closes the overview between them, so the one that
    // opens has to come last. The STCUPGRADE3 pair shows that the step allows one particular card
    // and refuses the other.
    const struct {
        TutorialStage step;
        CardID card;
        bool opens;
    } cases[] = {
        {TutorialStage::ARMORBREAKING_SWITCH6, CardID::C_TowerSTC, false},
        {TutorialStage::SWITCHTOWER3, CardID::C_TowerSTC, false},
        {TutorialStage::STCUPGRADE3, CardID::R_TowerSTC_Cripple, false},
        {TutorialStage::STCUPGRADE3, CardID::C_TowerSTC, true},
    };
    for (const auto& c : cases) {
        world.tutorial->SetStep(c.step);
        vyr::CardUIScript* view = ViewOf(c.card);
        ASSERT_NE(view, nullptr);
        view->OnClick();
        // A refused tap gets the same wait as an accepted one, otherwise a page that is merely
        // late would pass as refused.
        world.Seconds(0.25f);
        EXPECT_EQ(Overview().IsRequestedOrVisible(), c.opens) << static_cast<int>(c.step);
        EXPECT_EQ(Zoom().IsShowing(), c.opens);
        if (c.opens) {
            EXPECT_EQ(world.tutorial->CurrentTutorial(), TutorialStage::STCUPGRADE4)
                << "the tap ended its step";
        }
    }
}

TEST_F(ZoomFixture, ASecondTapWhileAZoomIsOutOpensNothing) {
    world.Own(CardID::C_TowerSTC, 0, 1);
    world.Collection().UpdateCollections();
    vyr::CardUIScript* view = ViewOf(CardID::C_TowerSTC);
    view->OnClick();
    vyr::CardUIScript* other = ViewOf(CardID::R_TowerSTC_Cripple);
    ASSERT_NE(other, nullptr);
    // No frame has run since the first tap, so its zoom is still out. This card is not the active
    // one, and its tap alone would lead to the comparison. The first tap still gets its overview.
    other->OnClick();
    world.Seconds(0.25f);
    EXPECT_FALSE(world.pages->cardComparisonUI->IsRequestedOrVisible());
    EXPECT_TRUE(Overview().IsRequestedOrVisible());
}

} // namespace
