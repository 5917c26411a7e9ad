/*
 * Runs a stage's set-up, frame step, money and saving around one record, state, which is either
 * read from the save game or built new. Set-up goes through health, stage number and camera to the
 * finishing steps, and the towers reach the board one frame later. From then on HandleUpdate adds
 * play time to the record, while earning and spending change its money first and tell the stash
 * bar afterwards. Save writes the record back under the stage name. The set-up steps use
 * gameController without testing it, so it must be set before they run.
 */
#include "battle/StageScript.h"

#include "battle/LevelManagerScript.h"
#include "battle/StageBalanceController.h"
#include "battle/StageCamera.h"
#include "battle/StageController.h"
#include "cards/CardController.h"
#include "economy/TimelineIAP.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/AppContext.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"
#include "game/IInfoScript.h"
#include "game/ITopUI.h"
#include "lib/DevLog.h"
#include "meta/BaseIsland.h"
#include "meta/PlayerController.h"
#include "services/Analytics.h"
#include "towers/StashBorderScript.h"
#include "towers/StashUIController.h"
#include "towers/TowerSpotController.h"
#include "towers/TrashScript.h"
#include "tutorial/DirectedPlacementScript.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace vyr {

int StageScript::GetStageNumber(const std::string& stageName) {
    if (stageName.empty()) {
        return 0;
    }
    const std::size_t underscore = stageName.rfind('_');
    if (underscore == std::string::npos) {
        return -1;
    }
    const std::string_view digits = std::string_view(stageName).substr(underscore + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number counts only when the parse used up the whole tail: "Stage_12" gives 12, while
    // "Stage_12b", "Stage_" and a number too large for an int give 0.
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? number : 0;
}

// Moves whole minutes out of the stored seconds into minutesSpentRound and keeps the rest for the
// next call: 125 stored seconds add 2 minutes and leave 5. A negative store counts as 0.
void StageScript::StageState::HandleWaveMinutes() {
    const double stored = std::max(0.0, timeSpentStored);
    const double wholeMinutes = std::floor(stored / 60.0);
    const int minutes = static_cast<int>(std::fmod(wholeMinutes, 60.0));
    minutesSpentRound += minutes;
    // The rest in milliseconds x 0.001, in single precision.
    const double restMilliseconds = (stored - 60.0 * minutes) * 1000.0;
    timeSpentStored = static_cast<double>(static_cast<float>(restMilliseconds * 0.001));
}

// The card collection's roulette level; 1 without a collection, as without the roulette card.
int StageScript::RouletteLevel() const {
    const CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    return cards != nullptr ? cards->GetRouletteLevel() : 1;
}

// The base interface demands a setter, but the level comes from the card collection here, so a
// call throws instead of silently losing the value.
void StageScript::SetRouletteLevel(int /*level*/) {
    throw std::logic_error("Roulette level in regular stages is read-only.");
}

void StageScript::SetLoggedStart(bool logged) {
    if (state.loggedStart != logged) {
        state.loggedStart = logged;
    }
}

// Gives 0 while no balance is set, as the two wave getters below do, so callers need no test of
// their own.
int StageScript::InvasionWaveCount() const {
    return currentBalance ? currentBalance->invasionWaveCount : 0;
}

int StageScript::StageStartWave() const {
    return currentBalance ? currentBalance->stageStartWave : 0;
}

int StageScript::StageEndWave() const {
    return currentBalance ? currentBalance->stageEndWave : 0;
}

// ---- initialisation ----

BaseStageState* StageScript::TryLoadState(const std::string& stageName) {
    std::optional<StageState> stored = LoadState<StageState>(SaveGame(), stageName);
    if (!stored) {
        return nullptr;
    }
    // The stored record replaces the whole state, and the pointer returned leads into this object:
    // it lives as long as the stage and must not be deleted. A null result means that nothing was
    // stored under the name.
    state = std::move(*stored);
    state.money.MakeSafe();
    return &state;
}

// The player's towers move on from the island before: the new record holds its own copy of that
// setup (never on an event stage).
BaseStageState* StageScript::CreateNewState() {
    // Everything is reset first, so no value of an earlier record survives; the towers of the
    // previous island are the one thing taken over below.
    state = StageState{};
    state.money = BigValue(currentBalance ? static_cast<double>(currentBalance->startMoneyPlayer) : 0.0);
    const WorldMapSetup* world = gameController->worldSetup.get();
    const WorldMapSetup::IslandSetup* previous =
        world ? world->GetPreviousIslandByStage(StageName()) : nullptr;
    if (previous != nullptr && !IsEventStage()) {
        if (std::optional<StageState> before = LoadState<StageState>(SaveGame(), previous->stageID)) {
            state.towers = before->towers;
        }
    }
    // The coroutine is started only on an active, enabled object. FinializeInitialization
    // activates the object itself before it starts its own coroutine.
    if (gameObject().activeInHierarchy() && enabled()) {
        StartCoroutine(CheckOfferOnceRunning());
    }
    return &state;
}

engine::Routine StageScript::CheckOfferOnceRunning() {
    co_await engine::WaitUntil([this] { return gameController && gameController->IsRunning(); });
    // The wait above ends only once gameController is set and running, so it can be used here
    // without another test.
    const TimelineIAP* timeline = gameController->TimelineIAP();
    if (timeline != nullptr && timeline->IsOfferActive()) {
        if (gameController->infoBox) {
            gameController->infoBox->PushPackOffer();
        }
    }
}

void StageScript::InitializeTowerSpots() {
    spots->UnlockDefaultSpots();
    spots->UnlockAllTowerSpots();
}

void StageScript::InitializeStashUIStageTypeSpecific() {
    stashUI->UpdateMoney(state.money);
    // The price without a level is the one for Invasion() + 1, so the record must be in place
    // before this runs.
    stashUI->UpdateRouletteCost(GetRoulettePrice());
}

void StageScript::OnInitializeStageSpecific() {
    UpdateDynamicHealth();
    stageNumber_ = GetStageNumber(StageName());
    const WorldMapSetup* world = gameController->worldSetup.get();
    // The last stage is the one with no island after it. Without a world map the flag stays false,
    // and Invasion() then leaves the endless invasions out.
    IsLastStage = world != nullptr && world->GetNextIslandByStage(StageName()) == nullptr;
    InitializeDynamicHealthSettings();
    InitializeDynamicHealthState();
    OnInitializeDependants();
    InitializeCamera();
    FinializeInitialization();
    // Logged after the finishing steps but before the towers are on the board, since
    // DelayedInitialization waits a frame first.
    Analytics::LogStageLoad(*this);
}

// A stage can be set up before the application controller has its settings (tools, tests).
const GameSettings* StageScript::SettingsIfAny() {
    const AppContext* app = AppContext::Current();
    return app != nullptr ? app->GameSettings() : nullptr;
}

void StageScript::OnInitializeDependants() {
    if (stashBorder) {
        stashBorder->Initialize(*this);
    }
}

// The two overrides are independent: with both flags set, the camera receives both sizes, each
// with its own second argument.
void StageScript::InitializeCamera() {
    StageCamera* camera = gameController->gameCamera.get();
    if (camera == nullptr) {
        return;
    }
    if (overrideIphoneXSize) {
        camera->OverrideOrthographicSize(iphoneXOrthographicSize, 2.15f);
    }
    if (override18_9Size) {
        camera->OverrideOrthographicSize(override18_9SizeOrthographicSize, 2.0f);
    }
}

void StageScript::FinializeInitialization() {
    gameObject().SetActive(true);
    if (!IsEventStage() && gameController->stageController) {
        gameController->stageController->UpdateStagesVisited();
    }
    WorstFunctionNameEver();
    // The listener holds a Ref and tests it, because the event may fire after this stage is gone;
    // a bare this would then dangle.
    gameController->onGameInit.AddListener([self = engine::Ref<StageScript>(this)] {
        if (self) {
            self->HandleAchievementUnlocks();
        }
    });
    gameController->UpdateStageID();
    CheckTheStageGoalOnLoad();
    UpdateRewardWaves();
    StartCoroutine(DelayedInitialization());
}

// The towers go on the board one frame after the stage is set up.
engine::Routine StageScript::DelayedInitialization() {
    co_await engine::NextFrame{};
    // The towers must be loaded first, because the second health step works from the towers
    // standing on the board.
    LoadTowerSetup();
    CreateDynamicHealthStateFromLevelDataStep2();
}

void StageScript::WorstFunctionNameEver() {
    if (gameController->gameCamera && cameraSocket) {
        gameController->gameCamera->transform().SetPosition(cameraSocket->position());
    }
    // claimedIslandChest is the guard against a second chest: it is saved with the record and
    // rises only when a box was really handed out.
    if (!IsEventStage() && state.claimedIslandChest == 0) {
        GrantIslandChest();
    }
}

// Granted once per record; without such a box nothing happens and the test repeats at every load.
void StageScript::GrantIslandChest() {
    const WorldMapSetup* world = gameController->worldSetup.get();
    const WorldMapSetup::IslandSetup* island = world ? world->GetIslandSetupByStage(StageName()) : nullptr;
    if (island == nullptr || !gameController->playerController) {
        return;
    }
    // The box is found by name alone: an island with the ID "Isle" needs a box called "Isle_Box"
    // in the settings.
    const std::string boxName = island->islandID + "_Box";
    const vyr::GameSettings* settings = SettingsIfAny();
    if (settings == nullptr || settings->lootboxes.FindBox(boxName) == nullptr) {
        return;
    }
    gameController->playerController->AddLootboxName(boxName);
    ++state.claimedIslandChest;
    // Saved at once, so that a restart doesn't grant the chest again. The tower setup is left out,
    // as the towers are loaded only a frame later.
    Save(false);
}

void StageScript::LoadTowerSetupStageTypeSpecific() {
    if (spots) {
        spots->LoadTowerSetup(true, false);
    }
}

// ---- per frame ----

void StageScript::HandleUpdate() {
    BaseStage::HandleUpdate();
    UpdateTowerDragState();
    if (stashBorder) {
        stashBorder->HandleUpdate();
    }
    // The controller read once for both looks at its manager: asking whether it holds runs nothing.
    if (const auto& levelManager = gameController->levelManager; levelManager && levelManager->IsOnHold()) {
        return;
    }
    const double frameTime = engine::Time::deltaTime();
    // Two clocks run here: timeSpentStored always grows and is drained by HandleWaveMinutes, while
    // timeSpentStage stops for good once the goal is reached. Neither moves while the level
    // manager is on hold.
    state.timeSpentStored += frameTime;
    if (!state.reachedGoal) {
        state.timeSpentStage += frameTime;
    }
}

void StageScript::HandleTutorial() {
    // Stops at 0: with 0.01 seconds left, a frame of 0.02 gives 0 and not a negative rest. It also
    // counts down while an information view is open.
    delayInfo = std::max(0.0f, delayInfo - engine::Time::deltaTime());
    if (!gameController || !gameController->IsInfoView()) {
        HandleAllStageTutorials();
    }
}

void StageScript::HandleAllStageTutorials() {
    // The controller once for both handles: nothing runs between the reads.
    const IGameController& game = *gameController;
    TutorialController* tutorial = game.tutorialController.get();
    const LevelManagerScript* levelManager = game.levelManager.get();
    if (tutorial == nullptr || levelManager == nullptr) {
        return;
    }
    const StashUIController* stash = levelManager->stashUI.get();
    // A missing stash or trash can counts as never trashed.
    const bool neverTrashed = stash == nullptr || !stash->trashcan || stash->trashcan->ThrashCounter() == 0;
    const TutorialStage step = tutorial->CurrentTutorial();
    const bool onTrashStep = step == TutorialStage::TRASHCAN;
    // Relies on the numeric order of TutorialStage, so moving its values changes when this
    // tutorial may start. Trashing a first tower also lands here, which ends a running trash-can
    // step even if there is still no valid move.
    if (static_cast<int>(step) < static_cast<int>(TutorialStage::PLAYING4) || !neverTrashed) {
        if (onTrashStep) {
            tutorial->EndTrashcanTutorial();
        }
        return;
    }
    // The search for valid moves comes last, so it runs only when the stash is full and no other
    // tutorial or information page is in the way.
    if (!tutorial->IsTutorial() && !onTrashStep && spots && spots->IsStashFull() && !IsShowingInfoPage()) {
        if (!levelManager->CheckForValidMoves()) {
            tutorial->StartTrashcanTutorial();
        }
    } else if (tutorial->IsTutorial() && onTrashStep && levelManager->CheckForValidMoves()) {
        tutorial->EndTrashcanTutorial();
    }
}

bool StageScript::IsShowingInfoPage() const {
    return gameController->infoBox && gameController->infoBox->IsShowingInfoPage();
}

void StageScript::ShowTutorialHand(engine::Transform& from, engine::Transform& to) {
    if (directedPlacement) {
        directedPlacement->Setup(from, to);
    }
}

void StageScript::HideTutorialHand() {
    if (directedPlacement) {
        directedPlacement->Hide();
    }
}

// ---- money ----

namespace {
// Below a thousand the money has no fractions.
void KeepWhole(BigValue& money) {
    if (money.CoreExponent() == 0) {
        money.Floor();
    }
}
} // namespace

// Refuses zero and negative amounts and reports false, so GainMoney shows no gain for them.
bool StageScript::StageState::EarnMoney(const BigValue& amount) {
    if (amount <= BigValue(0.0)) {
        return false;
    }
    money.AddValue(amount);
    KeepWhole(money);
    return true;
}

// The amount is both input and output: what is left in it is still owed. With 30 in the record and
// 100 asked, crowdFunding takes the 30, leaves 70 in amount and returns false; without
// crowdFunding nothing is taken. A full payment sets amount to 0.
bool StageScript::StageState::SpendMoney(BigValue& amount, bool crowdFunding) {
    bool spent = false;
    if (money >= amount) {
        money.SubtractValue(amount);
        amount = BigValue(0.0);
        spent = true;
    } else if (crowdFunding) {
        amount.SubtractValue(money);
        money = BigValue(0.0);
    }
    if (money <= BigValue(0.0)) {
        money = BigValue(0.0);
    }
    // A fractional price can leave a fraction behind: 10 less 2.5 is 7.5, which is kept as 7.
    KeepWhole(money);
    return spent;
}

bool StageScript::CanAfford(const BigValue& amount) const {
    // BigValue() holds the very fields BigValue(0.0) normalises to.
    return amount >= BigValue() && state.money >= amount;
}

bool StageScript::SpendMoney(const BigValue& amount, bool crowdFunding) {
    if (!UsesMoney()) {
        return false;
    }
    // A copy, because the record lowers the amount in place and the caller's value must stay as it
    // was.
    BigValue rest = amount;
    if (!state.SpendMoney(rest, crowdFunding)) {
        return false;
    }
    if (stashUI) {
        stashUI->UpdateMoney(state.money);
    }
    return true;
}

void StageScript::GainMoney(const BigValue& amount) {
    // The order of the tests matters: EarnMoney changes the record, so a stage without money must
    // be turned away before it is called.
    if (!UsesMoney() || !state.EarnMoney(amount)) {
        return;
    }
    if (stashUI) {
        stashUI->UpdateMoney(state.money);
        stashUI->ShowMoneyGained(amount);
    }
}

namespace {

BigValue PriceFrom(double growth, const StageBalance& balance) {
    BigValue price(growth);
    price.MultiplyValue(BigValue(static_cast<double>(balance.costRouletteBase)));
    return price;
}

// With a base of 10 and an exponent of 2, level 3 costs 2^3 x 10 = 80. Rounding is left to the
// caller.
BigValue PriceAt(const StageBalance& balance, int level) {
    return PriceFrom(std::pow(static_cast<double>(balance.exponentCostRoulette), level), balance);
}

// Well below BigValue's step limit, so working the price out again could only give the same bits and no
// warning: a finite growth under 1e200 normalises in under seventy steps, and so does the product.
bool QuietGrowth(double growth) {
    return std::isfinite(growth) && std::abs(growth) < 1e200;
}

} // namespace

BigValue StageScript::GetRoulettePrice(int level) const {
    // Asked before the balance test, so an event stage without money gets its price even when it
    // has no balance itself.
    if (IsEventStage() && !UsesMoney()) {
        return RegularStagePrice();
    }
    if (!currentBalance) {
        return BigValue();
    }
    const auto exponentBits = std::bit_cast<std::uint32_t>(currentBalance->exponentCostRoulette);
    // The memo holds one price and is compared with all three inputs, so a changed balance or
    // level misses it and needs no explicit reset. Any new input to the price must join this
    // comparison.
    if (priceMemo_ && priceMemo_->level == level && priceMemo_->exponentBits == exponentBits &&
        priceMemo_->base == currentBalance->costRouletteBase) {
        return priceMemo_->price;
    }
    const double growth = std::pow(static_cast<double>(currentBalance->exponentCostRoulette), level);
    BigValue price = PriceFrom(growth, *currentBalance);
    KeepWhole(price);
    // A growth outside the limit is never remembered, so it is worked out again on each call,
    // along with whatever BigValue reports about it.
    if (QuietGrowth(growth)) {
        priceMemo_ = PriceMemo{exponentBits, currentBalance->costRouletteBase, level, price};
    }
    return price;
}

// An event stage without money prices its towers as the player's current regular stage does, at that
// stage's saved invasion.
BigValue StageScript::RegularStagePrice() const {
    const PlayerController* player = gameController ? gameController->playerController.get() : nullptr;
    const StageController* stages = gameController ? gameController->stageController.get() : nullptr;
    const StageScript* regular =
        player != nullptr && stages != nullptr ? stages->GetStage(player->CurrentStage()) : nullptr;
    if (regular == nullptr || !regular->balanceController) {
        return BigValue();
    }
    const std::optional<StageState> record = SaveGame().GetObject<StageState>(regular->StageName());
    // A saved invasion of 3 gives level 4, and a stage without a record counts as invasion 0, so
    // level 1. Endless invasions are not added here, unlike in Invasion().
    const int level = record ? record->invasion + 1 : 1;
    BigValue price = PriceAt(regular->balanceController->GetStageBalance(gameController->Cohort()), level);
    KeepWhole(price);
    return price;
}

void StageScript::CompleteIsland(ISaveController& saveGame, const WorldMapSetup::IslandSetup& island) {
    BaseIsland::IslandState islandState;
    if (std::optional<BaseIsland::IslandState> stored =
            saveGame.GetObject<BaseIsland::IslandState>(island.islandID)) {
        // An existing record keeps its other flags; only isCompleted changes.
        islandState = *stored;
    } else {
        islandState.isAvailable = true;
        islandState.isUnlocked = true;
        islandState.isVisited = true;
    }
    islandState.isCompleted = true;
    saveGame.SetObject(island.islandID, islandState);
}

void StageScript::RefreshFightBossButton() const {
    if (ITopUI* top = gameController ? gameController->TopBar() : nullptr) {
        top->UpdateFightBossButtonVisibility();
    }
}

// ---- saving ----

void StageScript::Save(bool saveTowerSetup) {
    if (saveTowerSetup) {
        SaveTowerSetup();
    }
    SaveState(StageName());
}

void StageScript::SaveState(const std::string& id) {
    // baseState shows whether a record was set up at all. What gets stored is state, the full
    // StageState, so the fields it adds to the base type are saved too.
    if (baseState == nullptr) {
        DevLog::Log(this, "[Stage] state is null, cannot save");
        return;
    }
    SaveGame().SetObject(id, state);
}

} // namespace vyr
