/*
 * Treats the money on separate islands as one purse. Reads use a cached total that is summed again
 * after SetDirty, while a payment is taken from copies of the stored stage records, island by
 * island, with the active stage covering what is left. The copies are written back together once
 * the payment is complete, so a payment that falls short writes no record. OnInitialize has to run
 * first, because it supplies the island table and the save game.
 */
#include "economy/GlobalMoneyController.h"

#include "game/IGameController.h"
#include "game/IStageController.h"
#include "game/IStageScript.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"

#include <optional>
#include <string>
#include <utility>

namespace vyr {

namespace {

// The island's stage record: the active stage's live one (none with skipCurrent), else the stored one.
std::optional<IStageScript::StageState> StageStateOf(const IGameController* controller,
                                                     const ISaveController* saveGame,
                                                     const WorldMapSetup::IslandSetup& island,
                                                     bool skipCurrent) {
    // With a stage controller its answer is final: an empty result does not fall back to the saved
    // record.
    if (controller != nullptr && controller->stageController) {
        return controller->stageController->GetStageState(island, skipCurrent);
    }
    return saveGame != nullptr ? IStageController::LoadStageState(island, *saveGame) : std::nullopt;
}

} // namespace

void GlobalMoneyController::OnInitialize() {
    globalMoneyCache.MakeSafe();
    globalMoney = this;
    worldSetup = gameController ? gameController->worldSetup : engine::Ref<WorldMapSetup>();
    secureSave = &SaveGame();
    // The first read after initialisation sums the islands instead of using whatever the cache
    // held.
    needsRecalculation = true;
}

BigValue GlobalMoneyController::GetGlobalMoney(bool forceRecalculation) {
    if (forceRecalculation || needsRecalculation) {
        CalculateGlobalMoney();
    }
    return globalMoneyCache;
}

BigValue GlobalMoneyController::CalculateGlobalMoney() {
    BigValue sum;
    // Islands without a record add nothing, and without an island table the total is zero.
    if (worldSetup) {
        for (const WorldMapSetup::IslandSetup& island : worldSetup->islands) {
            if (std::optional<IStageScript::StageState> state =
                    StageStateOf(gameController.context(), secureSave, island, false)) {
                sum.AddValue(state->money);
            }
        }
    }
    globalMoneyCache = sum;
    needsRecalculation = false;
    return globalMoneyCache;
}

bool GlobalMoneyController::CanAffordWithGlobalMoney(const BigValue& amount) {
    if (amount < BigValue()) {
        return false;
    }
    if (needsRecalculation) {
        CalculateGlobalMoney();
    }
    return globalMoneyCache >= amount;
}

std::vector<WorldMapSetup::IslandSetup> GlobalMoneyController::CreatePriorityList() const {
    std::vector<WorldMapSetup::IslandSetup> reached;
    std::vector<WorldMapSetup::IslandSetup> open;
    if (!worldSetup) {
        return reached;
    }
    for (const WorldMapSetup::IslandSetup& island : worldSetup->islands) {
        // The active stage is skipped because SpendGlobalMoney charges it separately, through its
        // live object.
        const std::optional<IStageScript::StageState> state =
            StageStateOf(gameController.context(), secureSave, island, true);
        if (state) {
            (state->reachedGoal ? reached : open).push_back(island);
        }
    }
    reached.insert(reached.end(), open.begin(), open.end());
    return reached;
}

bool GlobalMoneyController::SpendGlobalMoney(const BigValue& amount) {
    // Zero and negative amounts count as paid and change nothing.
    if (amount <= BigValue()) {
        return true;
    }
    if (!CanAffordWithGlobalMoney(amount) || secureSave == nullptr) {
        return false;
    }
    globalMoneyCache.SubtractValue(amount);
    BigValue remaining = amount;
    std::vector<std::pair<std::string, IStageScript::StageState>> paid;
    for (const WorldMapSetup::IslandSetup& island : CreatePriorityList()) {
        if (remaining <= BigValue()) {
            break;
        }
        std::optional<IStageScript::StageState> state = IStageController::LoadStageState(island, *secureSave);
        if (!state) {
            continue;
        }
        // The loop relies on SpendMoney lowering remaining by what this island gave. For an amount
        // of 100 with islands holding 30 and 50, remaining goes to 70, then 20, and the active
        // stage is asked for the last 20.
        const bool paidAll = state->SpendMoney(remaining, true);
        paid.emplace_back(island.stageID, std::move(*state));
        if (paidAll) {
            break;
        }
    }
    if (remaining > BigValue()) {
        IStageScript* active = gameController ? gameController->stageActive.context() : nullptr;
        if (active == nullptr || !active->SpendMoney(remaining, false)) {
            DevLog::LogWarning(this,
                               "a left over amount could not be paid, even though we thought it could be: " +
                                   std::to_string(remaining.ToLong()));
            // The amount was taken off the cache before paying; summing again restores the total,
            // as the changed copies are dropped unsaved.
            CalculateGlobalMoney();
            return false;
        }
    }
    for (const auto& [stageID, state] : paid) {
        secureSave->SetObject(stageID, state);
    }
    secureSave->Save();
    return true;
}

} // namespace vyr
