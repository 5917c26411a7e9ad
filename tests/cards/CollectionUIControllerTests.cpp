/*
 * Runs the collection page together with its pool, the overview, the switch page, the tutorial and
 * the board's dirty flag. The fixture defines three towers in two family sets and starts the
 * pages. Each test opens the collection with ShowModal, lets simulated time pass, acts as a player
 * would and reads the result. Section turns a family's visible views into text, so order, frames
 * and locked covers are compared in one go.
 */
#include "app/GameController.h"
#include "cards/CardPagesWorld.h"
#include "cards/CardUIController.h"
#include "cards/UI_CardDetails.h"
#include "engine/Image.h"

#include <gtest/gtest.h>

namespace {

using vyr::CardID;

struct CollectionPageFixture : ::testing::Test {
    vyrtest::CardPagesWorld world;

    CollectionPageFixture() {
        world.AddTower(CardID::C_TowerSTC);
        world.AddTower(CardID::R_TowerSTC_Cripple);
        world.AddTower(CardID::C_TowerPoison);
        // The sets decide which cards a family section shows and in what order, so they are filled
        // before Start.
        world.cards.stcCards.cards = {CardID::C_TowerSTC, CardID::R_TowerSTC_Cripple};
        world.cards.poisonCards.cards = {CardID::C_TowerPoison};
        world.Start();
    }

    vyr::CardUIScript* ViewOf(CardID id) const {
        // Searches the views in use and passes over those without a bound card; null means the
        // card has no view on the page.
        for (const auto& view : world.Collection().cardController->ActiveCards()) {
            if (view && view->card && view->card->CardIDeither() == id) {
                return view.get();
            }
        }
        return nullptr;
    }

    // One line per card view of a section: name, selection frame and locked cover.
    std::string Section(vyr::TowerType family) const {
        for (const auto& entry : world.Collection().collections) {
            if (entry.contains != family) {
                continue;
            }
            std::string text;
            engine::Transform& section = entry.collection->transform();
            for (int i = 0; i < section.childCount(); ++i) {
                const auto* view = section.GetChild(i)->gameObject().GetComponent<vyr::CardUIScript>();
                // Other children and inactive views are passed over, so a view left in the section
                // but out of use adds no line.
                if (view == nullptr || !view->gameObject().activeSelf()) {
                    continue;
                }
                text += vyr::EnumNameOrNumber(view->card->CardIDeither());
                text += view->selectionActive->activeSelf() ? " framed" : "";
                // A rarity frame can keep its own flag on while the selection is off, so it is
                // named only when both are on; a selected rare card then ends in "framed Rare".
                // Common and Rare are enough for the towers this fixture defines.
                for (const auto& [frame, name] : {std::pair{&view->selectionCommon, " Common"},
                                                  std::pair{&view->selectionRare, " Rare"}}) {
                    text += view->selectionActive->activeSelf() && (*frame)->activeSelf() ? name : "";
                }
                text += view->lockedOverlay->gameObject().activeSelf() ? " locked" : "";
                text += "\n";
            }
            return text;
        }
        // A family without a section gives this text, while a section without visible views gives
        // an empty string, so a failure tells the two apart.
        return "no section";
    }
};

TEST_F(CollectionPageFixture, TheActiveCardOfEachFamilyIsFramedInTheOrderOfItsSet) {
    world.Own(CardID::R_TowerSTC_Cripple, 1, 0);
    world.cards.SetActiveCard(world.cards.GetTowerCardSetup(CardID::R_TowerSTC_Cripple));
    world.Collection().ShowModal(false);
    world.Seconds(0.1f);
    EXPECT_EQ(Section(vyr::TowerType::STC), "C_TowerSTC\n"
                                            "R_TowerSTC_Cripple framed Rare\n");
    EXPECT_EQ(Section(vyr::TowerType::DOT), "C_TowerPoison locked\n");

    // The frame follows a new active card at the next build, with the pool's views.
    const int views = world.Collection().cardController->Count();
    world.cards.SetActiveCard(world.cards.GetTowerCardSetup(CardID::C_TowerSTC));
    world.Collection().UpdateCollections();
    EXPECT_EQ(Section(vyr::TowerType::STC), "C_TowerSTC framed Common\n"
                                            "R_TowerSTC_Cripple\n");
    // An unchanged count shows that the rebuild reused the pooled views and made no new one.
    EXPECT_EQ(world.Collection().cardController->Count(), views);
}

TEST_F(CollectionPageFixture, SwitchingAFamilyInAppliesToTheBoardOnlyAfterTheCollectionCloses) {
    world.Own(CardID::C_TowerPoison, 0, 1);
    world.Collection().ShowModal(false);
    world.Seconds(0.1f);
    ASSERT_FALSE(world.cards.HasActiveCard(vyr::TowerType::DOT));
    vyr::CardUIScript* poison = ViewOf(CardID::C_TowerPoison);
    ASSERT_NE(poison, nullptr);
    poison->OnClick(); // no active card in its family: the overview with a select action
    world.Seconds(0.25f);
    vyr::UI_CardDetails& details = *world.pages->cardOverview->cardDetailsLeft;
    ASSERT_TRUE(details.onCardSelected);
    details.OnSelectPressed();
    vyr::SwitchCardUI& switchPage = *world.pages->switchTowers;
    ASSERT_TRUE(switchPage.IsRequestedOrVisible());
    ASSERT_FALSE(switchPage.cards.empty());
    vyr::CardUIScript& slot = *switchPage.cards.front();
    // Taken before the tap, so it names the card that held the slot before the switch.
    const CardID swappedOut = slot.card->CardIDeither();
    slot.OnClick();
    EXPECT_TRUE(world.cards.HasActiveCard(vyr::TowerType::DOT));
    // The first slot of the switch page was tapped, so the family becomes active at index 0.
    EXPECT_EQ(world.cards.GetActiveIndexFor(vyr::TowerType::DOT), 0);
    EXPECT_NE(swappedOut, CardID::C_TowerPoison);
    switchPage.cards[1]->OnClick(); // one choice per opening
    // An accepted second tap would have moved the family to another index.
    EXPECT_EQ(world.cards.GetActiveIndexFor(vyr::TowerType::DOT), 0);

    // Set by hand to represent changes waiting for the board. The flag has to survive both a
    // second with the page open and the moment of closing.
    world.game.SetStashDirty(true);
    world.Seconds(1.0f);
    world.Collection().Close();
    EXPECT_TRUE(world.game.gameState->isStashDirty) << "nothing reaches the board while the page closes";
    // The delay is read from the page and a tenth of a second is added, so the check falls just
    // after the waiting changes are handled, whatever the delay is set to.
    world.Seconds(world.Collection().delayHandleUnlocks + 0.1f);
    EXPECT_FALSE(world.game.gameState->isStashDirty) << "the board took the changes";
}

TEST_F(CollectionPageFixture, TheTutorialHoldsThePageOpenAndEndsItsStepOnClose) {
    world.Collection().ShowModal(false);
    world.Seconds(0.1f);
    // In this step Close leaves the page visible. In STCUPGRADE6 the same call ends the step and
    // moves the tutorial on to PLAYING6, so the outcome hangs on the step set just before it.
    world.tutorial->SetStep(vyr::TutorialStage::ROULETTEUPGRADE2);
    world.Collection().Close();
    EXPECT_TRUE(world.Collection().IsVisible());
    world.tutorial->SetStep(vyr::TutorialStage::STCUPGRADE6);
    world.Collection().Close();
    EXPECT_EQ(world.tutorial->CurrentTutorial(), vyr::TutorialStage::PLAYING6);
}

} // namespace
