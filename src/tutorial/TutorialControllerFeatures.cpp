// The feature tutorials: the roulette-card upgrade, the first lootbox, the STC upgrade, the rarity switch
// and the two tower switches, each a chain of steps that the screens end by their reports.
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "game/CardID.h"
#include "game/IBottomGUIController.h"
#include "game/ICardComparisonUIController.h"
#include "game/ICardController.h"
#include "game/ICardOverviewUIController.h"
#include "game/ICollectionUIController.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/IStageScript.h"
#include "game/IUI_Shop.h"
#include "lib/DevLog.h"
#include "services/Analytics.h"
#include "towers/CardState.h"
#include "tutorial/FocusScript.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UI_Tutorial.h"

namespace vyr {

namespace {

// Wait handed to Invoke between the tap that leaves a bottom-bar step and the pointer at a card,
// so the collection has time to open first.
constexpr float PointerDelay = 0.5f;
constexpr float FocusSize = 300.0f;

// StartSwitchTowerEntry uses this to tell a step that only postpones the rarity switch from one
// that refuses it. The opening step counts too, because a card found in the box can arrive while
// it is current.
bool InLootboxSteps(TutorialStage step) {
    using S = TutorialStage;
    return step == S::BUYLOOTBOX1 || step == S::BUYLOOTBOX2 || step == S::OPENINGLOOTBOX1 ||
           step == S::BUYLOOTBOX3;
}

} // namespace

// ---- what the chains look at ----

ICardController* TutorialController::Cards() const {
    return gameController ? gameController->cardController.context() : nullptr;
}

// Looked up anew on each call and null without a controller or info box. The Start methods set
// their step before they look, so a missing screen costs only the pointer and the step is still
// entered.
IInfoScript* TutorialController::Info() const {
    return gameController ? gameController->infoBox.context() : nullptr;
}

bool TutorialController::CanUpgradeCard(CardID card) const {
    ICardController* cards = Cards();
    // Ownership is tested first, so GetCardState is asked only about cards the player has.
    if (cards == nullptr || !cards->HasCard(card)) {
        return false;
    }
    const std::shared_ptr<CardState> owned = cards->GetCardState(card);
    return owned && owned->CanLevelUp(0);
}

bool TutorialController::CanUpgradeRoulette() const {
    ICardController* cards = Cards();
    const std::shared_ptr<CardState> roulette = cards != nullptr && cards->HasCard(CardID::C_Roulette)
                                                    ? cards->GetCardState(CardID::C_Roulette)
                                                    : nullptr;
    // The level test limits the chain to the card's first upgrade: once the level is 1 this
    // answers false, even if enough cards for another upgrade are there.
    return roulette && roulette->CanLevelUp(0) && roulette->Level() == 0;
}

// Callers must first check that their own injected step is current. With nothing injected,
// prevTutorial may be NONE, and this would overwrite a main-line step with it.
void TutorialController::ReturnFromInjected() {
    // The interrupted step comes back even when it was NONE: the chain's next step injects over it.
    state.currentTutorial = state.prevTutorial;
    // Cleared only after the copy above; the other way round the interrupted step would be lost.
    // With STCUPGRADE1 over PLAYING5 the record goes from current STCUPGRADE1, previous PLAYING5
    // to current PLAYING5, previous NONE.
    state.prevTutorial = TutorialStage::NONE;
    SetDirty();
}

bool TutorialController::ReturnThenInject(TutorialStage step) {
    // The return has to come first, since TutorialInjectStep refuses while an injected step is
    // running. If the injection is refused all the same, the interrupted step stays current and
    // the chain stops there.
    ReturnFromInjected();
    return TutorialInjectStep(step);
}

// A null target is accepted, so callers can pass on the result of a lookup through a screen that
// may not exist; no hand is begun then.
void TutorialController::PointWithHand(engine::Transform* target) const {
    UI_Tutorial* overlay = TutorialUI();
    if (overlay != nullptr && target != nullptr) {
        overlay->BeginPressingHand(*target);
    }
}

void TutorialController::PointWithCircle(engine::Transform* target) const {
    UI_Tutorial* overlay = TutorialUI();
    if (overlay != nullptr && target != nullptr) {
        overlay->BeginFocusCircle(*target, FocusSize, true);
    }
}

// Reaches only the pointers of the tutorial overlay. The hand on the bottom bar and the exit hand
// of the collection belong to those screens and are hidden by HideBottomUITutorial and
// ShowCollectionExitHand(false).
void TutorialController::EndOverlay() const {
    if (UI_Tutorial* overlay = TutorialUI()) {
        overlay->EndAll();
    }
}

// The hand stays as it was last set, so each step that shows it must hide it again when it ends.
void TutorialController::ShowCollectionExitHand(bool shown) const {
    IInfoScript* info = Info();
    ICollectionUIController* collection = info != nullptr ? info->collectionTutorial() : nullptr;
    if (collection != nullptr && collection->tutorialHandExit) {
        collection->tutorialHandExit->gameObject().SetActive(shown);
    }
}

void TutorialController::PointCollectionAtCard() {
    IInfoScript* info = Info();
    if (ICollectionUIController* collection = info != nullptr ? info->collectionTutorial() : nullptr) {
        collection->SetTutorialHardTarget(nullptr);
    }
}

// Null without a bottom bar, which SetBottomUITutorialTarget takes as the order to hide its frame
// and hand.
engine::Transform* TutorialController::BottomCollectionTarget() const {
    const IBottomGUIController* bottom = BottomGUI();
    return bottom != nullptr ? bottom->tutorialCollection.get() : nullptr;
}

engine::Transform* TutorialController::BottomShopTarget() const {
    const IBottomGUIController* bottom = BottomGUI();
    return bottom != nullptr ? bottom->tutorialShop.get() : nullptr;
}

// ---- which chain a new card starts ----

void TutorialController::OnCardAdded(CardID card) {
    // The two flags put the chains in order: one report leads to the STC check, the rarity switch
    // or the tower switches, never to a mix of them.
    if (!state.completededSTCUpgrade) {
        CheckSTCUpgrade();
        return;
    }
    // StartSwitchTower1 sets this flag as its chain begins, so cards added during the rarity
    // switch already take this branch and cannot start that chain twice.
    if (state.completedSwitchTower) {
        CheckABSwitch();
        CheckAASwitch();
        return;
    }
    const CardRarity rarity = ICardController::GetRarity(card);
    ICardController* cards = Cards();
    if (cards == nullptr || (rarity != CardRarity::Rare && rarity != CardRarity::Epic)) {
        return;
    }
    const ICardController::TowerCardStatePtr active =
        cards->GetActiveSlot(ICardController::GetTowerType(card));
    // There is something to switch only when another card fills the slot for this tower kind. An
    // empty slot, or the active card being added again, starts nothing.
    if (active && active->CardIDeither() != card) {
        StartSwitchTowerEntry(card);
    }
}

// ---- the roulette-card upgrade ----

void TutorialController::StartRouletteUpgrade1() {
    // The windows must be closed because the first pointer sits on the bottom bar, and the step
    // must be a rest step because this chain replaces the current step instead of injecting over
    // it.
    if (FirstStage() == nullptr || !AreAllUIWindowsClosed() || IsTutorial() || !CanUpgradeRoulette()) {
        return;
    }
    SaveStep(TutorialStage::ROULETTEUPGRADE1);
    EnableCardCollection();
    SetBottomUITutorialTarget(BottomCollectionTarget());
}

void TutorialController::EndRouletteUpgrade1() {
    // EndStep is also the guard: it answers false unless this step is current, so the report may
    // come at any time and the follow-up is scheduled once.
    if (EndStep(TutorialStage::ROULETTEUPGRADE1)) {
        Invoke("StartRouletteUpgrade2", PointerDelay);
    }
}

void TutorialController::StartRouletteUpgrade2() {
    // Tested again because this runs after PointerDelay, and the stage or the card may have
    // changed in that time.
    if (FirstStage() == nullptr || !CanUpgradeRoulette()) {
        return;
    }
    SaveStep(TutorialStage::ROULETTEUPGRADE2);
    PointCollectionAtCard();
}

void TutorialController::EndRouletteUpgrade2() {
    if (EndStep(TutorialStage::ROULETTEUPGRADE2)) {
        ResetCollectionHandTarget();
        StartRouletteUpgrade3();
    }
}

void TutorialController::StartRouletteUpgrade3() {
    if (FirstStage() == nullptr || !CanUpgradeRoulette()) {
        return;
    }
    SaveStep(TutorialStage::ROULETTEUPGRADE3);
    IInfoScript* info = Info();
    const ICardOverviewUIController* overview = info != nullptr ? info->cardOverviewTutorial() : nullptr;
    PointWithHand(overview != nullptr ? overview->TutorialUpgradeButtonTarget() : nullptr);
}

void TutorialController::EndRouletteUpgrade3() {
    // The next step starts only after the overlay is cleared; in the reverse order EndOverlay
    // would remove the hand that StartRouletteUpgrade4 has just placed.
    if (EndStep(TutorialStage::ROULETTEUPGRADE3)) {
        EndOverlay();
        StartRouletteUpgrade4();
        Analytics::LogFtueRouletteLevel2(true);
    }
}

void TutorialController::StartRouletteUpgrade4() {
    // CanUpgradeRoulette is not asked here, unlike in the earlier steps: the upgrade has just
    // raised the level above 0, so it would answer false and the exit button would never be
    // pointed at.
    if (FirstStage() == nullptr) {
        return;
    }
    SaveStep(TutorialStage::ROULETTEUPGRADE4);
    IInfoScript* info = Info();
    const ICardOverviewUIController* overview = info != nullptr ? info->cardOverviewTutorial() : nullptr;
    PointWithHand(overview != nullptr ? overview->TutorialExitButtonTarget() : nullptr);
}

void TutorialController::EndRouletteUpgrade4() {
    // The rest step is named outright, and the save follows so that the finished chain is written
    // down.
    if (EndStepTo(TutorialStage::ROULETTEUPGRADE4, TutorialStage::PLAYING5)) {
        EndOverlay();
        SaveData();
    }
}

// ---- the first lootbox ----

void TutorialController::StartBuyLootbox1() {
    if (FirstStage() == nullptr) {
        return;
    }
    // The step is set at once, which makes IsTutorial true and holds other chains back, while the
    // explicit save waits until the shop button is really pointed at.
    SetStep(TutorialStage::BUYLOOTBOX1);
    // On an inactive object no coroutine is started: the step is set, but this call schedules no
    // pointer.
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(_PointAtShopWhenClosed());
    }
}

engine::Routine TutorialController::_PointAtShopWhenClosed() {
    co_await engine::WaitUntil(
        [this] { return AreAllUIWindowsClosed() && !(gameController && gameController->IsFoldOutOpened()); });
    // The wait can last any number of frames, and the step may have ended meanwhile; pointing at
    // the shop then would leave a hand with no step to remove it.
    if (!IsCurrent(TutorialStage::BUYLOOTBOX1)) {
        co_return;
    }
    SaveData();
    SetBottomUITutorialTarget(BottomShopTarget());
}

void TutorialController::EndBuyLootbox1() {
    if (EndStep(TutorialStage::BUYLOOTBOX1)) {
        StartBuyLootbox2();
    }
}

void TutorialController::StartBuyLootbox2() {
    if (FirstStage() == nullptr) {
        return;
    }
    SaveStep(TutorialStage::BUYLOOTBOX2);
    IInfoScript* info = Info();
    const IUI_Shop* shop = info != nullptr ? info->shopTutorial() : nullptr;
    PointWithCircle(shop != nullptr ? shop->LootboxTarget() : nullptr);
}

void TutorialController::EndBuyLootbox2() {
    // Checked up front rather than through the result of EndStep, because the purchase is logged
    // before the step moves on.
    if (!IsCurrent(TutorialStage::BUYLOOTBOX2)) {
        return;
    }
    Analytics::LogFtueBuyLootbox(true);
    EndOverlay();
    EndStep(TutorialStage::BUYLOOTBOX2);
    SaveData();
    IInfoScript* info = Info();
    if (IUI_Shop* shop = info != nullptr ? info->shopTutorial() : nullptr) {
        // Closing comes last, so a gate asked while the shop closes already sees the opening step
        // and not BUYLOOTBOX2.
        shop->ForceClose();
    }
}

void TutorialController::StartBuyLootbox3() {
    // Only the box opened during the tutorial counts; claims of later boxes find another step
    // current and change nothing.
    if (FirstStage() == nullptr || !IsCurrent(TutorialStage::OPENINGLOOTBOX1)) {
        return;
    }
    SaveStep(TutorialStage::BUYLOOTBOX3);
    // BUYLOOTBOX3 shows no pointer and ends within the same call: OPENINGLOOTBOX1 becomes
    // BUYLOOTBOX3, then PLAYING6.
    EndBuyLootbox3();
}

void TutorialController::EndBuyLootbox3() {
    if (EndStepTo(TutorialStage::BUYLOOTBOX3, TutorialStage::PLAYING6)) {
        EndOverlay();
        SaveData();
    }
}

// ---- the STC upgrade (injected) ----

void TutorialController::CheckSTCUpgrade() {
    // Starts from a rest step only. When another step is running nothing is remembered, and the
    // upgrade waits for a later check.
    if (state.completededSTCUpgrade || IsTutorial() || !CanUpgradeCard(CardID::C_TowerSTC)) {
        return;
    }
    StartSTCUpgrade1();
}

void TutorialController::StartSTCUpgrade1() {
    if (!TutorialInjectStep(TutorialStage::STCUPGRADE1)) {
        return;
    }
    if (IInfoScript* info = Info()) {
        info->PushMediumCurrency();
    }
}

void TutorialController::EndSTCUpgrade1() {
    // Needed before ReturnFromInjected: a late or repeated report would otherwise restore a
    // previous step that has already been cleared.
    if (!IsCurrent(TutorialStage::STCUPGRADE1)) {
        return;
    }
    // Each End in this chain returns before the next Start injects. From PLAYING5 the current step
    // runs STCUPGRADE1, PLAYING5, STCUPGRADE2, so the interrupted step is kept as the previous one
    // throughout.
    ReturnFromInjected();
    EndOverlay();
    StartSTCUpgrade2();
}

void TutorialController::StartSTCUpgrade2() {
    if (!TutorialInjectStep(TutorialStage::STCUPGRADE2)) {
        return;
    }
    // The collection button is made usable before the player is told to press it.
    EnableCardCollection();
    SetBottomUITutorialTarget(BottomCollectionTarget());
}

void TutorialController::EndSTCUpgrade2() {
    if (!IsCurrent(TutorialStage::STCUPGRADE2)) {
        return;
    }
    HideBottomUITutorial();
    // Step 3 has no Start method: it is injected here, and its pointer follows by name after the
    // delay, only if the injection was accepted.
    if (ReturnThenInject(TutorialStage::STCUPGRADE3)) {
        Invoke("PointAtSTCCard", PointerDelay);
    }
}

void TutorialController::EndSTCUpgrade3() {
    if (!IsCurrent(TutorialStage::STCUPGRADE3)) {
        return;
    }
    ReturnFromInjected();
    ResetCollectionHandTarget();
    StartSTCUpgrade4();
}

void TutorialController::StartSTCUpgrade4() {
    if (!TutorialInjectStep(TutorialStage::STCUPGRADE4)) {
        return;
    }
    IInfoScript* info = Info();
    const ICardOverviewUIController* overview = info != nullptr ? info->cardOverviewTutorial() : nullptr;
    PointWithHand(overview != nullptr ? overview->TutorialUpgradeButtonTarget() : nullptr);
}

void TutorialController::EndSTCUpgrade4() {
    if (!IsCurrent(TutorialStage::STCUPGRADE4)) {
        return;
    }
    ReturnFromInjected();
    // Behind the guard above, so one pass through the chain logs the upgrade once.
    Analytics::LogFtueUpgradeSTC(true);
    ResetCollectionHandTarget();
    StartSTCUpgrade5();
}

void TutorialController::StartSTCUpgrade5() {
    if (!TutorialInjectStep(TutorialStage::STCUPGRADE5)) {
        return;
    }
    IInfoScript* info = Info();
    const ICardOverviewUIController* overview = info != nullptr ? info->cardOverviewTutorial() : nullptr;
    PointWithHand(overview != nullptr ? overview->TutorialExitButtonTarget() : nullptr);
}

void TutorialController::EndSTCUpgrade5() {
    if (!IsCurrent(TutorialStage::STCUPGRADE5)) {
        return;
    }
    ReturnFromInjected();
    EndOverlay();
    StartSTCUpgrade6();
}

void TutorialController::StartSTCUpgrade6() {
    if (TutorialInjectStep(TutorialStage::STCUPGRADE6)) {
        ShowCollectionExitHand(true);
    }
}

void TutorialController::EndSTCUpgrade6() {
    if (!IsCurrent(TutorialStage::STCUPGRADE6)) {
        return;
    }
    ReturnFromInjected();
    ShowCollectionExitHand(false);
    // Set only at the very end: a chain broken off earlier leaves the flag false, and
    // CheckSTCUpgrade can start it again from its first step.
    state.completededSTCUpgrade = true;
    // Never back: a later rest step (PLAYING8, PLAYING9) stays.
    if (state.currentTutorial < TutorialStage::PLAYING6) {
        // The comparison goes by the numeric order of the enum. A restored PLAYING5 becomes
        // PLAYING6, which passes over the lootbox steps between them, while PLAYING8 is left
        // alone.
        state.currentTutorial = TutorialStage::PLAYING6;
    }
    SetDirty();
}

// ---- the rarity switch (injected, first stage) ----

void TutorialController::StartSwitchTowerEntry(CardID card) {
    // The lootbox steps only hold the chain back; the first stage's check starts it afterwards.
    const bool held = InLootboxSteps(state.currentTutorial);
    // The last condition lets the first card win: while one is selected, further Rare or Epic
    // cards are ignored.
    if ((IsTutorial() && !held) || state.completedSwitchTower || FirstStage() == nullptr ||
        selectedSwitchCard != CardID::INVALID) {
        return;
    }
    // Stored before the held case returns, because this field is what marks a switch as waiting.
    // It belongs to the controller and not to the saved record.
    selectedSwitchCard = card;
    if (held) {
        return;
    }
    EnableCardCollection();
    StartSwitchTower1();
    IInfoScript* info = Info();
    if (ICollectionUIController* collection = info != nullptr ? info->collectionTutorial() : nullptr) {
        collection->SetTutorialHandTarget(selectedSwitchCard);
    }
}

void TutorialController::StartSwitchTower1() {
    // The injection must stay the last condition, since it changes the current step;
    // short-circuiting keeps it from happening when the stage or an imported save rules the chain
    // out.
    if (FirstStage() == nullptr || state.loadedOldTutorial ||
        !TutorialInjectStep(TutorialStage::SWITCHTOWER1)) {
        return;
    }
    state.completedSwitchTower = true;
    EnableCardCollection();
    IInfoScript* info = Info();
    const IUI_Shop* shop = info != nullptr ? info->shopTutorial() : nullptr;
    // An open or requested shop covers the bottom bar, so the player is first shown its exit
    // button. Without one there is nothing to close and the step ends at once.
    if (shop != nullptr && shop->IsRequestedOrVisible()) {
        PointWithCircle(shop->ExitButtonTarget());
    } else {
        EndSwitchTower1();
    }
}

void TutorialController::EndSwitchTower1() {
    if (!IsCurrent(TutorialStage::SWITCHTOWER1)) {
        return;
    }
    ReturnFromInjected();
    EndOverlay();
    if (gameObject().activeInHierarchy()) {
        // Read after the return, so this is the interrupted step, passed by value as the one that
        // must still be current when the windows have closed.
        StartCoroutine(_StartSwitchTower2WhenClosed(state.currentTutorial));
    }
}

engine::Routine TutorialController::_StartSwitchTower2WhenClosed(TutorialStage expected) {
    co_await engine::WaitUntil([this] { return AreAllUIWindowsClosed(); });
    // If the main line moved on during the wait, step 2 is not injected over the new step from
    // here.
    if (IsCurrent(expected)) {
        StartSwitchTower2();
    }
}

void TutorialController::StartSwitchTower2() {
    // A refused injection shows nothing; the first stage's check asks again while the card waits.
    if (FirstStage() == nullptr || !TutorialInjectStep(TutorialStage::SWITCHTOWER2)) {
        return;
    }
    // Set here as well, because the chain can be entered at this step without passing through
    // StartSwitchTower1.
    state.completedSwitchTower = true;
    SetBottomUITutorialTarget(BottomCollectionTarget());
}

void TutorialController::EndSwitchTower2() {
    if (!IsCurrent(TutorialStage::SWITCHTOWER2)) {
        return;
    }
    ReturnFromInjected();
    EnableCardCollection();
    HideBottomUITutorial();
    StartSwitchTower3();
}

void TutorialController::StartSwitchTower3() {
    if (FirstStage() == nullptr || !TutorialInjectStep(TutorialStage::SWITCHTOWER3)) {
        return;
    }
    IInfoScript* info = Info();
    if (ICollectionUIController* collection = info != nullptr ? info->collectionTutorial() : nullptr) {
        // Aims the hand at the card that started the chain, so selectedSwitchCard must still hold
        // it at this point.
        collection->SetTutorialHandTarget(selectedSwitchCard);
        if (collection->focus) {
            collection->focus->ShowFocus();
        }
    }
}

void TutorialController::EndSwitchTower3() {
    if (!IsCurrent(TutorialStage::SWITCHTOWER3)) {
        return;
    }
    ReturnFromInjected();
    ResetCollectionHandTarget();
    StartSwitchTower4();
}

void TutorialController::StartSwitchTower4() {
    if (FirstStage() == nullptr || !TutorialInjectStep(TutorialStage::SWITCHTOWER4)) {
        return;
    }
    IInfoScript* info = Info();
    const ICardComparisonUIController* comparison =
        info != nullptr ? info->cardComparisonTutorial() : nullptr;
    // The target is on the comparison screen, where the new card is chosen over the active one,
    // and not on the card overview used by the other chains.
    PointWithHand(comparison != nullptr ? comparison->TutorialSelectButtonTarget() : nullptr);
}

void TutorialController::EndSwitchTower4() {
    if (!IsCurrent(TutorialStage::SWITCHTOWER4)) {
        return;
    }
    ReturnFromInjected();
    Analytics::LogRaritySwitch(true);
    EndOverlay();
    StartSwitchTower5();
}

void TutorialController::StartSwitchTower5() {
    if (FirstStage() != nullptr && TutorialInjectStep(TutorialStage::SWITCHTOWER5)) {
        ShowCollectionExitHand(true);
    }
}

void TutorialController::EndSwitchTower5() {
    if (!IsCurrent(TutorialStage::SWITCHTOWER5)) {
        return;
    }
    ReturnFromInjected();
    ShowCollectionExitHand(false);
    HideBottomUITutorial();
    // The range stops at ROULETTEUPGRADE3 because at ROULETTEUPGRADE4 the card is already upgraded
    // and only the exit is left. An interrupted ROULETTEUPGRADE2 goes to PLAYING4 and from there
    // to ROULETTEUPGRADE1.
    if (IsBetween(TutorialStage::ROULETTEUPGRADE1, TutorialStage::ROULETTEUPGRADE3)) {
        // A rest step has to be set first, as StartRouletteUpgrade1 refuses while IsTutorial is
        // true. If it refuses for another reason, such as an open window, the main line rests at
        // PLAYING4.
        SetStep(TutorialStage::PLAYING4);
        StartRouletteUpgrade1();
    }
}

// ---- the armour-breaking and anti-air switches ----

const TutorialController::SwitchChain& TutorialController::ABChain() {
    // Built on the first call and kept for the whole run, so the reference stays valid. The member
    // pointer names the flag to set, which lets the same code serve both chains.
    static const SwitchChain chain{CardID::C_TowerArmorBreaking,
                                   TowerType::AB,
                                   TutorialStage::ARMORBREAKING_SWITCH1,
                                   &TutorialState::completedArmorBreakingSwitch,
                                   TutorialStage::PLAYING8,
                                   "[Tutorial] Already have an active AB tower, skipping tutorial."};
    return chain;
}

const TutorialController::SwitchChain& TutorialController::AAChain() {
    static const SwitchChain chain{
        CardID::C_TowerAntiAir,          TowerType::AIR,
        TutorialStage::AA_TOWER_SWITCH1, &TutorialState::completedAASwitch,
        TutorialStage::PLAYING9,         "[Tutorial] Already have an active AA tower, skipping tutorial."};
    return chain;
}

TutorialStage TutorialController::StepOf(const SwitchChain& chain, int number) {
    // Relies on the six steps of a chain having consecutive enum values. With the armour-breaking
    // chain starting at 33, number 4 gives 33 + 4 - 1 = 36; the anti-air chain from 101 ends at
    // 106 for number 6.
    return static_cast<TutorialStage>(static_cast<int>(chain.first) + number - 1);
}

void TutorialController::CheckSwitch(const SwitchChain& chain) {
    ICardController* cards = Cards();
    // Member access binds tighter than the pointer-to-member operator, so this reads the flag of
    // the record that chain.done selects.
    if (state.*chain.done || cards == nullptr || !cards->HasCard(chain.card)) {
        return;
    }
    // A player who already uses a tower of this kind has nothing to learn here: the flag is set
    // and the chain's rest step follows without any pointer.
    if (cards->HasActiveCard(chain.kind)) {
        DevLog::Log(this, chain.skipped);
        CompleteSwitch(chain);
        return;
    }
    if (!IsTutorial()) {
        StartSwitch(chain, 1);
    }
}

void TutorialController::CompleteSwitch(const SwitchChain& chain) {
    state.*chain.done = true;
    SetStep(chain.rest);
}

void TutorialController::StartSwitch(const SwitchChain& chain, int number) {
    // These chains are part of the main line, so the step is set directly and no interrupted step
    // is kept, unlike in the STC and rarity chains.
    SetStep(StepOf(chain, number));
    IInfoScript* info = Info();
    switch (number) {
    case 1:
        if (gameObject().activeInHierarchy()) {
            StartCoroutine(_StartSwitchWhenClosed(chain));
        }
        break;
    case 2:
        SetBottomUITutorialTarget(BottomCollectionTarget());
        break;
    case 4: {
        const ICardOverviewUIController* overview = info != nullptr ? info->cardOverviewTutorial() : nullptr;
        PointWithHand(overview != nullptr ? overview->TutorialSelectButtonTarget() : nullptr);
        break;
    }
    case 6:
        ShowCollectionExitHand(true);
        break;
    // Steps 3 and 5 set no pointer here: the one for step 3 comes from the timed call made when
    // step 2 ends, and step 5 just waits for the swap to be reported.
    default:
        break;
    }
}

// The chain is taken by value, so the coroutine owns its copy and does not depend on the caller's
// object after it is suspended.
engine::Routine TutorialController::_StartSwitchWhenClosed(SwitchChain chain) {
    co_await engine::WaitUntil(
        [this] { return AreAllUIWindowsClosed() && !(gameController && gameController->IsFoldOutOpened()); });
    // Guards against the chain having been completed or left during the wait.
    if (!IsCurrent(chain.first)) {
        co_return;
    }
    IInfoScript* info = Info();
    const IUI_Shop* shop = info != nullptr ? info->shopTutorial() : nullptr;
    if (shop != nullptr && shop->IsRequestedOrVisible()) {
        PointWithCircle(shop->ExitButtonTarget());
    } else {
        EndSwitch(chain, 1);
    }
}

// Reports for a step that is not current are dropped here, so the public End methods can pass them
// on unchecked. Steps 1 and 5 move on through the SetStep in StartSwitch, steps 2 to 4 through
// EndStep.
void TutorialController::EndSwitch(const SwitchChain& chain, int number) {
    const TutorialStage step = StepOf(chain, number);
    if (!IsCurrent(step)) {
        return;
    }
    switch (number) {
    case 1:
        EndOverlay();
        StartSwitch(chain, 2);
        break;
    case 2:
        EndStep(step);
        // Invoke works by name, so these strings must match the names the timed calls are
        // registered under.
        Invoke(chain.kind == TowerType::AB ? "PointAtABCard" : "PointAtAACard", PointerDelay);
        break;
    case 3:
        EndStep(step);
        ResetCollectionHandTarget();
        StartSwitch(chain, 4);
        break;
    case 4:
        // Moves to step 5 without StartSwitch; the chain then waits until OnSwitchCardUISwapped
        // ends it.
        EndStep(step);
        EndOverlay();
        break;
    case 5:
        EndOverlay();
        StartSwitch(chain, 6);
        break;
    // Step 6, the exit from the collection: its hand goes away, the flag is set and the rest step
    // follows.
    default:
        ShowCollectionExitHand(false);
        CompleteSwitch(chain);
        break;
    }
}

void TutorialController::CheckABSwitch() {
    CheckSwitch(ABChain());
}
void TutorialController::CheckAASwitch() {
    CheckSwitch(AAChain());
}
void TutorialController::StartABSwitch1() {
    StartSwitch(ABChain(), 1);
}
void TutorialController::StartABSwitch2() {
    StartSwitch(ABChain(), 2);
}
void TutorialController::StartABSwitch4() {
    StartSwitch(ABChain(), 4);
}
void TutorialController::StartABSwitch5() {
    StartSwitch(ABChain(), 5);
}
void TutorialController::StartABSwitch6() {
    StartSwitch(ABChain(), 6);
}
void TutorialController::StartAASwitch1() {
    StartSwitch(AAChain(), 1);
}
void TutorialController::StartAASwitch2() {
    StartSwitch(AAChain(), 2);
}
void TutorialController::StartAASwitch4() {
    StartSwitch(AAChain(), 4);
}
void TutorialController::StartAASwitch5() {
    StartSwitch(AAChain(), 5);
}
void TutorialController::StartAASwitch6() {
    StartSwitch(AAChain(), 6);
}
void TutorialController::EndABSwitch1() {
    EndSwitch(ABChain(), 1);
}
void TutorialController::EndABSwitch2() {
    EndSwitch(ABChain(), 2);
}
void TutorialController::EndABSwitch3() {
    EndSwitch(ABChain(), 3);
}
void TutorialController::EndABSwitch4() {
    EndSwitch(ABChain(), 4);
}
void TutorialController::EndABSwitch5() {
    EndSwitch(ABChain(), 5);
}
void TutorialController::EndABSwitch6() {
    EndSwitch(ABChain(), 6);
}
void TutorialController::EndAASwitch1() {
    EndSwitch(AAChain(), 1);
}
void TutorialController::EndAASwitch2() {
    EndSwitch(AAChain(), 2);
}
void TutorialController::EndAASwitch3() {
    EndSwitch(AAChain(), 3);
}
void TutorialController::EndAASwitch4() {
    EndSwitch(AAChain(), 4);
}
void TutorialController::EndAASwitch5() {
    EndSwitch(AAChain(), 5);
}
void TutorialController::EndAASwitch6() {
    EndSwitch(AAChain(), 6);
}
// Finishes the chain from whatever step is current, without hiding pointers; the regular way
// through EndSwitch hides the exit hand first.
void TutorialController::CompleteABSwitch() {
    CompleteSwitch(ABChain());
}
void TutorialController::CompleteAASwitch() {
    CompleteSwitch(AAChain());
}

void TutorialController::OnSwitchCardUIOpen() {
    // The screen does not know which chain is running, so both are told. One step is current at a
    // time, and ending anti-air step 4 leads to anti-air step 5, so at most one of the two calls
    // acts.
    EndAASwitch4();
    EndABSwitch4();
}

void TutorialController::OnSwitchCardUISwapped() {
    // The same pairing for step 5: the chain that is running goes on to step 6 and shows the exit
    // hand, and the other call finds its step not current.
    EndAASwitch5();
    EndABSwitch5();
}

} // namespace vyr
