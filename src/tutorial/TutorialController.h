#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "game/ITutorialGate.h"
#include "game/PersistedGameBehaviour.h"
#include "game/TowerType.h"
#include "tutorial/TutorialState.h"

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace engine {
class Transform;
}

namespace vyr {

class IBonusOverviewScript;
class IBottomGUIController;
class ICardController;
class IInfoScript;
class IStageScript;
class TowerBase;
class TowerController;
class IUI_MilestoneBox;
class UI_Tutorial;
enum class CardID : std::int32_t;

// The first-time tutorial's step machine and the gates that other screens ask.
class TutorialController : public PersistedGameBehaviour<TutorialState>, public ITutorialGate {
public:
    static constexpr const char* SAVE_TutorialState = "tutorial_state";

    TutorialController();

    // Reads the record from both stores (importing an old per-key save) and writes it back. Unlike the
    // other records it answers true when it made a new record.
    bool LoadData() override;
    // The record in `secureSave` (false), or a new one (true): empty when the stored text is
    // unreadable, else imported from the old keys of `secureSave` or `saveGame`, else at BUY.
    static bool LoadTutorialState(const ISaveController& saveGame, const ISaveController& secureSave,
                                  TutorialState& state);

    // ---- gates ----
    // Asked by every tower and bullet each frame, so a switch rather than a search of the rest steps.
    bool IsTutorial() const {
        using S = TutorialStage;
        switch (state.currentTutorial) {
        case S::NONE:
        case S::PLAYING1:
        case S::PLAYING2:
        case S::PLAYING3:
        case S::PLAYING4:
        case S::PLAYING5:
        case S::PLAYING6:
        case S::PLAYING7:
        case S::PLAYING8:
        case S::PLAYING9:
        case S::COMPLETED:
            return false;
        default:
            return true;
        }
    }
    bool IsInTutorial(std::initializer_list<TutorialStage> steps) const;
    bool IsBetweenTutorial(TutorialStage first, TutorialStage last) const { return IsBetween(first, last); }
    bool IsFirstStage() const;
    bool IsTowerBoostTutorial() const;
    // What the tutorial points at; the automatic player follows these too.
    bool IsPointingToShop() const;
    bool IsPointingToCollection() const;
    bool IsInOverlayTutorial() const;
    bool BlockShopOpening() const;
    bool BlockCollectionOpening() const;
    bool BlockMoneyBoostOpening() const;
    bool BlockTowerSpeedBoostOpening() const;
    // The collection stays open while the tutorial points into it.
    bool BlockCollectionClose() const;
    bool BlockUIBackButton() const;
    bool BlockQuitDialog() const;
    bool IsCardSwitchTutorialBlocking() const;
    bool CanOfferStarterPack() const;
    bool AreAllUIWindowsClosed() const;

    // ---- the record ----
    TutorialStage CurrentTutorial() const { return state.currentTutorial; }
    TutorialStage PrevTutorial() const { return state.prevTutorial; }
    bool CompletedFirstSteps() const { return state.completedFirstSteps; }
    bool CompletedSTCUpgrade() const { return state.completededSTCUpgrade; }
    bool CompletededSTCUpgrade() const { return state.completededSTCUpgrade; }
    bool CompletedSwitchTower() const { return state.completedSwitchTower; }
    bool HasUsedMoneyBonus() const { return state.hasUsedMoneyBonus; }
    bool HasUsedTowerSpeedBonus() const { return state.hasUsedTowerSpeedBonus; }
    bool HasUnlockedFreeGems() const { return state.hasUnlockedFreeGems; }
    bool HasUnlockedEvents() const { return state.hasUnlockedEvents; }
    bool HasCompletedMilestone() const { return state.completedMilestoneTutorial; }
    bool CompletedMilestoneTutorial() const { return state.completedMilestoneTutorial; }
    bool CompletedDotTutorial() const { return state.completedDotTutorial; }
    bool CompletedArmorBreakingSwitch() const { return state.completedArmorBreakingSwitch; }
    bool CompletedAASwitch() const { return state.completedAASwitch; }
    int HasRetriedBoss() const { return state.hasRetriedBoss; }
    int RetryBossWaveCounter() const { return state.retryBossWaveCounter; }
    bool LoadedOldTutorial() const { return state.loadedOldTutorial; }
    CardID SelectedSwitchCard() const { return selectedSwitchCard; }
    TutorialStage CurrentInjectedTutorial() const { return currentInjectedTutorial; }
    UI_Tutorial* TutorialUI() const;

    // ---- what the pointers show (the automatic player reads these) ----
    // The tower the current step asks the player to move (the drag input lets only it be picked up in the
    // placement steps); none when no step points at a tower.
    engine::Ref<TowerBase> targetTowerPlacement;
    TowerBase* TargetTowerPlacement() const { return targetTowerPlacement.get(); }
    // The two ends of the stage hand while it shows; none otherwise.
    engine::Transform* StageHandStart() const;
    engine::Transform* StageHandEnd() const;

    // ---- injection and return ----
    // Interrupts the current step with `step` unless an injected step runs already (refused: false).
    bool TutorialInjectStep(TutorialStage step);
    // Back to the step the injected one interrupted; nothing when none is pending.
    void TutorialToPrevious();

    // ---- load ----
    // Once after every component was initialised: back on track, then the saved step resumes.
    void LoadTutorial();
    // Corrects the record against the player's real progress.
    void GetPlayerBackOnTrack();

    void SetUnlockedFreeGems();
    void SetTowerSpeedTutorialCompleted();
    // The settings screen's skip option: the record of a player who finished the main line and the
    // feature tutorials, written at once.
    void SkipAll();

    // ---- the first stage's main line ----
    void StartFirstBuy();
    void EndFirstBuy();
    void StartMerge1();
    void StartMerge2();
    void StartMerge3();
    void StartMerge4();
    void StartMerge5();
    void StartMerge6();
    void StartMerge7();
    void EndMerge1();
    void EndMerge2();
    void EndMerge3();
    void EndMerge4();
    void EndMerge5();
    void EndMerge6();
    void EndMerge7();
    // A dropped tower merged into the tower on a spot: ends the merge step that is current.
    void OnTowerMerged() override;
    void StartPlacement1();
    void EndPlacement1();
    void StartBuy2();
    void EndBuy2();
    // The level manager asks every frame of its succeeded-wave state: at PLAYING2, while the next wave
    // unlocks a tower location, the unlock popup is requested and the wave's success handling waits.
    bool CheckPlacement2();
    // After the player claimed an unlock popup's results.
    void HandleUnlockedTutorials();
    void StartPlacement2();
    void EndPlacement2();
    void StartDOTPlacement();
    void EndDOTPlacement();
    void HideGreenTowerFocus();

    // ---- feature steps reported by the screens ----
    // During AA_TOWER_SWITCH3 only card 115000 passes, during ARMORBREAKING_SWITCH3 only 114000, and
    // passing ends the step; outside these two steps nothing is blocked. True when blocked.
    bool CheckCardSwitchBlock(CardID selectedCard);
    // Told of every tower card a drop list adds, before it is added: until the STC upgrade is done only
    // its check runs; after the rarity switch the two tower-switch checks; in between a new Rare or Epic
    // card other than its kind's active one starts the rarity switch.
    void OnCardAdded(CardID card);
    // The roulette card is owned, at level 0 and can level up with no card added.
    bool CanUpgradeRoulette() const;

    // The roulette-card upgrade (21-24, first stage): collection button, the card, upgrade, exit.
    void StartRouletteUpgrade1();
    void StartRouletteUpgrade2();
    void StartRouletteUpgrade3();
    void StartRouletteUpgrade4();
    void EndRouletteUpgrade1();
    void EndRouletteUpgrade2();
    void EndRouletteUpgrade3();
    void EndRouletteUpgrade4();
    // The first lootbox (26-29, first stage): shop button, the beginner box, its opening, done.
    void StartBuyLootbox1();
    // Its name for a timed invocation.
    static constexpr const char* StartBuyLootbox1Name = "StartBuyLootbox1";
    void StartBuyLootbox2();
    // The first lootbox was claimed: on the first stage the box-buying steps end (29, then 30).
    void StartBuyLootbox3();
    void EndBuyLootbox1();
    // The first box was bought: on to its opening, saved, and the shop closes.
    void EndBuyLootbox2();
    void EndBuyLootbox3();
    // The STC upgrade (600-605, injected): each End returns to the interrupted step before the next
    // Start injects again.
    void CheckSTCUpgrade();
    void StartSTCUpgrade1();
    void StartSTCUpgrade2();
    void StartSTCUpgrade4();
    void StartSTCUpgrade5();
    void StartSTCUpgrade6();
    void EndSTCUpgrade1();
    void EndSTCUpgrade2();
    void EndSTCUpgrade3();
    void EndSTCUpgrade4();
    void EndSTCUpgrade5();
    // Done for good; the rest step becomes PLAYING6 only when the restored one lies before it.
    void EndSTCUpgrade6();
    // The rarity switch (700-704, injected, first stage), held while the first box is bought.
    void StartSwitchTowerEntry(CardID card);
    void StartSwitchTower1();
    void StartSwitchTower2();
    void StartSwitchTower3();
    void StartSwitchTower4();
    void StartSwitchTower5();
    void EndSwitchTower1();
    // Also unlocks the collection button.
    void EndSwitchTower2();
    void EndSwitchTower3();
    void EndSwitchTower4();
    // Back to the interrupted step; a roulette chain it interrupted starts again.
    void EndSwitchTower5();
    // The armour-breaking (33-38) and anti-air (101-106) switches on the main line.
    void CheckABSwitch();
    void CheckAASwitch();
    void StartABSwitch1();
    void StartABSwitch2();
    void StartABSwitch4();
    void StartABSwitch5();
    void StartABSwitch6();
    void StartAASwitch1();
    void StartAASwitch2();
    void StartAASwitch4();
    void StartAASwitch5();
    void StartAASwitch6();
    void EndABSwitch1();
    void EndABSwitch2();
    void EndABSwitch3();
    void EndABSwitch4();
    void EndABSwitch5();
    void EndABSwitch6();
    void EndAASwitch1();
    void EndAASwitch2();
    void EndAASwitch3();
    void EndAASwitch4();
    void EndAASwitch5();
    void EndAASwitch6();
    // The switch chains are done: their flag, then the rest step after them.
    void CompleteABSwitch();
    void CompleteAASwitch();
    void OnSwitchCardUIOpen();
    void OnSwitchCardUISwapped();
    // The tower-boost tutorial: after a failed wave, point at the tower-speed button (in hyper mode only
    // mark the boost used); the overview then leads through the gift and back out.
    void StartTowerBoost1();
    void EndTowerBoost1(IBonusOverviewScript* page);
    void StartTowerBoost2(IBonusOverviewScript* page);
    // Ends the tower-boost step after the gift.
    void EndTowerBoost2(IBonusOverviewScript* page);
    void StartTowerBoost3(IBonusOverviewScript* page);
    void EndTowerBoost3();
    // Unless a step runs or it is already the step, starts the trash-can step, pointing from the
    // lowest-level tower on the board to the trash.
    void StartTrashcanTutorial();
    // At the trash-can step: hides the stage's hand and goes back to the step before it.
    void EndTrashcanTutorial();
    // The milestone hint: the first unlocked box of the leaderboard, with the pressing hand on it and a
    // rounded focus around it, until it is tapped.
    static constexpr engine::Vector2 MilestoneFocusSize{250.0f, 300.0f};
    void StartMilestones(IUI_MilestoneBox& milestoneBox);
    // At MILESTONE only: clears the pointers, marks the hint done and returns to the step before it.
    void EndMilestones();
    // The bottom bar's focus frame and hand on the target; none hides both.
    void SetBottomUITutorialTarget(engine::Transform* target) const;
    // The events were unlocked: the world-map button's frame and hand point at it (shown even when
    // another injected step refuses this one), and on the first stage the button is usable meanwhile.
    void StartEventsUnlocked();
    // At the events-unlocked step only: the frame and hand hide, the events count as unlocked, and the
    // step before returns.
    void EndEventsUnlocked();
    // After a cleared repeated wave before a failed boss: counts the easy ones and, the first time at once
    // and later every bossRetryRemindInterval easy waves, points at the fight-boss button.
    void CheckBossRetry();
    // The player asked for the boss while the hint shows: counts the hint and returns.
    void EndBossRetry();
    void HideBottomUITutorial() const;

protected:
    std::string PersistedFieldName() const override { return SAVE_TutorialState; }

private:
    // Moves from `step` to the step after it when it is the current one; true when it did.
    bool EndStep(TutorialStage step);
    // Ends `step` with `next` as the following step.
    bool EndStepTo(TutorialStage step, TutorialStage next);
    bool IsCurrent(TutorialStage step) const { return state.currentTutorial == step; }
    bool IsBetween(TutorialStage first, TutorialStage last) const;
    void SetStep(TutorialStage step);
    // The step, written into the save game at once.
    void SaveStep(TutorialStage step);
    void ResumeStep();

    IStageScript* Stage() const;
    // The active first stage; none on any other.
    IStageScript* FirstStage() const;
    TowerController* Towers() const;
    IBottomGUIController* BottomGUI() const;
    void ResetCollectionHandTarget() const;
    void EnableCardCollection() const;
    void ShowMergeHint(bool shown) const;
    void ShowStageHand(engine::Transform& from, engine::Transform& to) const;
    void PointAtWorldMapButton(bool shown) const;
    // A buy step with the first stage's buy hint; its end hides the hint and answers the towers of level
    // 1 standing, or -1 when `step` is not current.
    void StartBuyStep(TutorialStage step);
    int EndBuyStep(TutorialStage step) const;
    void HideStageHand() const;

    // Points from one tower of `level` to another and sets `step` when both exist; the merge hint shows
    // either way. False when there is no tower of that level at all (the caller retries).
    enum class HandDirection { FirstToSecond, SecondToFirst };
    bool PointAtMerge(int level, TutorialStage step, HandDirection direction, bool stepWithoutPair);
    void StartMergeOf(int level, TutorialStage step, void (TutorialController::*self)(),
                      HandDirection direction = HandDirection::FirstToSecond, bool stepWithoutPair = false);
    // Ends a merge step and, after the merge animation, starts the named next one while the main line
    // still rests at that step.
    void EndMergeThen(TutorialStage step, const char* next);
    // The timed continuation `name` runs `start` only while the main line still rests at `expected`.
    void RegisterDelayedStart(const char* name, TutorialStage expected, void (TutorialController::*start)());
    // Runs the operation again next frame while the current step is still `expected`.
    void RetryNextFrame(void (TutorialController::*operation)());
    engine::Routine _DelayedCall(void (TutorialController::*operation)(), TutorialStage expected);
    static constexpr float TowerBoost3Delay = 0.75f;
    static constexpr float BossRetryFocusSize = 300.0f;
    engine::Routine _PointAtTowerBoost();
    engine::Routine _StartTowerBoost3Later(engine::Ref<IBonusOverviewScript> page);

    // One of the two tower-switch chains: its card, tower kind, first step, flag and rest step.
    struct SwitchChain {
        CardID card;
        TowerType kind;
        TutorialStage first;
        bool TutorialState::*done;
        TutorialStage rest;
        const char* skipped;
    };
    static const SwitchChain& ABChain();
    static const SwitchChain& AAChain();
    static TutorialStage StepOf(const SwitchChain& chain, int number);
    void CheckSwitch(const SwitchChain& chain);
    void StartSwitch(const SwitchChain& chain, int number);
    void EndSwitch(const SwitchChain& chain, int number);
    void CompleteSwitch(const SwitchChain& chain);
    engine::Routine _StartSwitchWhenClosed(SwitchChain chain);

    ICardController* Cards() const;
    IInfoScript* Info() const;
    bool CanUpgradeCard(CardID card) const;
    // An injected chain step ends: back to the step it interrupted.
    void ReturnFromInjected();
    // Returns to the interrupted step, then injects `step`; false when refused.
    bool ReturnThenInject(TutorialStage step);
    void PointWithHand(engine::Transform* target) const;
    void PointWithCircle(engine::Transform* target) const;
    void EndOverlay() const;
    void ShowCollectionExitHand(bool shown) const;
    void PointCollectionAtCard();
    engine::Transform* BottomCollectionTarget() const;
    engine::Transform* BottomShopTarget() const;
    engine::Routine _PointAtShopWhenClosed();
    engine::Routine _StartSwitchTower2WhenClosed(TutorialStage expected);

    TutorialStage currentInjectedTutorial = TutorialStage::NONE;
    CardID selectedSwitchCard;
    // The unlock popup of the placement step is asked for once per hold of the wave.
    bool unlockInfoRequested = false;
};

} // namespace vyr
