#pragma once

#include "app/PersistedGameBehaviour.h"
#include "tutorial/TutorialState.h"

#include <cstdint>
#include <initializer_list>

namespace vyr {

class BottomGUIController;
class TowerBonusOverview;
enum class CardID : std::int32_t;

// The first-time tutorial's step machine and the gates that other screens ask.
class TutorialController : public PersistedGameBehaviour<TutorialState> {
public:
    static constexpr const char* SAVE_TutorialState = "tutorial_state";

    // Reads the record from both stores (importing an old per-key save) and writes it back. Unlike the
    // other records it answers true when it made a new record.
    bool LoadData() override;
    // The record in `secureSave` (false), or a new one (true): empty when the stored text is
    // unreadable, else imported from the old keys of `secureSave` or `saveGame`, else at BUY.
    static bool LoadTutorialState(const ISaveController& saveGame, const ISaveController& secureSave,
                                  TutorialState& state);

    bool IsTutorial() const;
    TutorialStage CurrentTutorial() const { return state.currentTutorial; }
    bool CompletedFirstSteps() const { return state.completedFirstSteps; }
    bool HasUnlockedFreeGems() const { return state.hasUnlockedFreeGems; }
    bool HasUsedTowerSpeedBonus() const { return state.hasUsedTowerSpeedBonus; }
    bool IsTowerBoostTutorial() const;
    bool CanOfferStarterPack() const;
    bool BlockShopOpening() const;
    bool BlockCollectionOpening() const;
    bool BlockUIBackButton() const;
    bool BlockQuitDialog() const;

    // During AA_TOWER_SWITCH3 only card 115000 passes, during ARMORBREAKING_SWITCH3 only 114000, and
    // passing ends the step; outside these two steps nothing is blocked. True when blocked.
    bool CheckCardSwitchBlock(CardID selectedCard);
    // Told of every tower card a drop list adds, before it is added; the card tutorials that start
    // from it come with the tutorial's own steps.
    void OnCardAdded(CardID card) { static_cast<void>(card); }
    // Each acts only at its own step: hides the bottom-bar pointer and moves on to the next step.
    void EndBuyLootbox1();
    // The first lootbox was claimed: on the first stage the box-buying steps end (29, then 30).
    void StartBuyLootbox3();
    void EndRouletteUpgrade1();
    void EndABSwitch2();
    void EndAASwitch2();
    void EndSTCUpgrade2();
    // The first-stage buying steps.
    void EndFirstBuy();
    void EndBuy2();
    // The first stage's board steps: each moves the step machine and saves.
    bool CompletedSwitchTower() const { return state.completedSwitchTower; }
    bool HasUnlockedEvents() const { return state.hasUnlockedEvents; }
    // The card chosen for the tower-switch tutorial; -1 for none.
    CardID SelectedSwitchCard() const { return selectedSwitchCard; }
    CardID selectedSwitchCard = static_cast<CardID>(-1);
    // No page on the popup stack.
    bool AreAllUIWindowsClosed() const;
    // At NEWPLACEMENT1: the hand hides, step PLAYING1. At PLACEMENT2: the hand hides, step PLAYING3.
    void EndPlacement1();
    void EndPlacement2();
    // Step BUY2 with the stage's buy hint.
    void StartBuy2();
    void StartMerge4() { StartStep(TutorialStage::NEWMERGE4); }
    void StartMerge5() { StartStep(TutorialStage::NEWMERGE5); }
    void StartMerge6() { StartStep(TutorialStage::NEWMERGE6); }
    void StartMerge7() { StartStep(TutorialStage::NEWMERGE7); }
    // Only with no page open: step ROULETTEUPGRADE1 with the collection button enabled.
    void StartRouletteUpgrade1();
    // Step SWITCHTOWER2, the tower switch counted as completed.
    void StartSwitchTower2();
    // Also unlocks the collection button.
    void EndSwitchTower2();
    // The card screens' steps: each ends only its own step.
    void EndRouletteUpgrade2();
    void EndRouletteUpgrade3();
    void EndRouletteUpgrade4();
    void EndSTCUpgrade3();
    void EndSTCUpgrade4();
    void EndSTCUpgrade5();
    void EndSTCUpgrade6();
    void EndSwitchTower3();
    void EndSwitchTower4();
    void EndSwitchTower5();
    void EndABSwitch6();
    void EndAASwitch6();
    void OnSwitchCardUIOpen();
    void OnSwitchCardUISwapped();
    bool IsInTutorial(std::initializer_list<TutorialStage> steps) const;
    bool IsBetweenTutorial(TutorialStage first, TutorialStage last) const { return IsBetween(first, last); }
    // The collection stays open while the tutorial points into it.
    bool BlockCollectionClose() const;
    bool IsCardSwitchTutorialBlocking() const;
    // Ends the tower-boost step after the gift.
    void EndTowerBoost2(TowerBonusOverview* page);
    // Unless a step runs or it is already the step, starts the trash-can step, pointing from the
    // lowest-level tower on the board to the trash.
    void StartTrashcanTutorial();
    // At the trash-can step: hides the stage's hand and goes back to the step before it.
    void EndTrashcanTutorial();
    // Feature tutorials opened by unlocks come with the tutorial's own step machine.
    void HandleUnlockedTutorials() {}
    void SetBottomUITutorialTarget(engine::Transform* target) const;

    void SetTowerSpeedTutorialCompleted();
    // The settings screen's skip option; it changes nothing.
    void SkipAll() {}
    // Resuming the current step comes with the tutorial's own step machine.
    void LoadTutorial() {}
    // At PLAYING2, queues the unlock information of the next wave's tower location; none here yet.
    bool CheckPlacement2() { return false; }

protected:
    std::string PersistedFieldName() const override { return SAVE_TutorialState; }

private:
    // Moves from `step` to the step after it when it is the current one; true when it did.
    bool EndStep(TutorialStage step);
    // Ends `step` with `next` as the following step.
    bool EndStepTo(TutorialStage step, TutorialStage next);
    void StartStep(TutorialStage step);
    void HideStageHand() const;
    void ResetCollectionHandTarget() const;
    BottomGUIController* BottomGUI() const;
    bool IsCurrent(TutorialStage step) const { return state.currentTutorial == step; }
    bool IsBetween(TutorialStage first, TutorialStage last) const;
    bool IsPointingToShop() const;
    bool IsPointingToCollection() const;
    bool IsInOverlayTutorial() const;
};

} // namespace vyr
