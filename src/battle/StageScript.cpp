#include "battle/StageScript.h"

#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/TopUI.h"
#include "app/UIController.h"
#include "battle/StageBalanceController.h"
#include "engine/Time.h"
#include "meta/BaseIsland.h"
#include "towers/StashUIController.h"
#include "towers/TowerSpotController.h"

#include <algorithm>
#include <charconv>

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
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? number : 0;
}

void StageScript::OnInitialize() {
    stageNumber_ = GetStageNumber(StageName());
    InitializeBalance();
    InitializeState();
    InitializeTowerSpots();
    FinializeInitialization();
}

void StageScript::FinializeInitialization() {
    gameController->UpdateStageID();
}

void StageScript::InitializeBalance() {
    const CohortType cohort =
        gameController->gameState ? gameController->gameState->cohort : CohortType::Control;
    if (balanceController) {
        currentBalance = balanceController->Init(cohort);
    }
}

void StageScript::InitializeState() {
    if (std::optional<StageState> stored = LoadState<StageState>(SaveGame(), StageName())) {
        state = std::move(*stored);
        state.money.MakeSafe();
        return;
    }
    state = StageState{};
    state.money = BigValue(currentBalance ? static_cast<double>(currentBalance->startMoneyPlayer) : 0.0);
}

void StageScript::InitializeTowerSpots() {
    if (spots) {
        spots->Initialize(*this);
    }
}

int StageScript::InvasionWaveCount() const {
    return currentBalance ? currentBalance->invasionWaveCount : 0;
}

bool StageScript::SpendMoney(const BigValue& amount, bool crowdFunding) {
    static_cast<void>(crowdFunding);
    if (!CanAfford(amount)) {
        return false;
    }
    state.money.SubtractValue(amount);
    if (stashUI) {
        stashUI->UpdateMoney(state.money);
    }
    return true;
}

void StageScript::GainMoney(const BigValue& amount) {
    state.EarnMoney(amount);
    if (stashUI) {
        stashUI->UpdateMoney(state.money);
    }
}

void StageScript::HandleTutorial() {
    delayInfo = std::max(0.0f, delayInfo - engine::Time::deltaTime());
    if (!gameController || !gameController->IsInfoView()) {
        HandleAllStageTutorials();
    }
}

BigValue StageScript::GetRoulettePrice() const {
    if (!currentBalance) {
        return BigValue();
    }
    BigValue price =
        BigValue::Pow(BigValue(static_cast<double>(currentBalance->exponentCostRoulette)), Invasion() + 1);
    price.MultiplyValue(BigValue(static_cast<double>(currentBalance->costRouletteBase)));
    if (price.CoreExponent() == 0) {
        price.Floor();
    }
    return price;
}

void StageScript::CompleteIsland(ISaveController& saveGame, const WorldMapSetup::IslandSetup& island) {
    BaseIsland::IslandState islandState;
    if (std::optional<BaseIsland::IslandState> stored =
            saveGame.GetObject<BaseIsland::IslandState>(island.islandID)) {
        islandState = *stored;
    } else {
        islandState.isAvailable = true;
        islandState.isUnlocked = true;
        islandState.isVisited = true;
    }
    islandState.isCompleted = true;
    saveGame.SetObject(island.islandID, islandState);
}

void StageScript::RestartInvasion() {
    // The wave-lost report joins the analytics events of the wave machine.
    if (!state.repeatCurrentWave && state.wave > 0) {
        const bool failedBossWave = state.wave == InvasionWaveCount() - 1;
        --state.wave;
        if (failedBossWave) {
            state.repeatCurrentWave = true;
        }
    }
    RefreshFightBossButton();
}

void StageScript::RefreshFightBossButton() const {
    if (TopUI* top = gameController ? gameController->TopBar() : nullptr) {
        top->UpdateFightBossButtonVisibility();
    }
}

void StageScript::Save(bool saveTowerSetup) {
    // The record holds no tower setup yet: the towers on the board are not saved with it.
    static_cast<void>(saveTowerSetup);
    SaveGame().SetObject(StageName(), state);
}

} // namespace vyr
