// The game controller's stage money.
#include "app/GameController.h"
#include "battle/StageScript.h"
#include "economy/GlobalMoneyController.h"
#include "lib/ISaveController.h"
#include "meta/PlayerController.h"
#include "services/AudioController.h"

namespace vyr {

void GameController::GainMoney(const BigValue& amount) {
    if (stageActive && stageActive->UsesMoney()) {
        stageActive->GainMoney(amount);
    } else if (playerController && !playerController->CurrentStage().empty()) {
        ISaveController& saveGame = SaveGame();
        const std::string stage = playerController->CurrentStage();
        std::optional<StageScript::StageState> record = saveGame.GetObject<StageScript::StageState>(stage);
        if (!record) {
            record.emplace();
        }
        record->EarnMoney(amount);
        saveGame.SetObject(stage, *record);
    }
    if (globalMoneyController) {
        globalMoneyController->AddStageMoney(amount);
    }
    if (vyr::AudioController* audio = AudioController()) {
        audio->PlayMoneyEarnedSound();
    }
}

bool GameController::SpendMoney(const BigValue& amount) {
    if (!stageActive || !stageActive->SpendMoney(amount, false)) {
        return false;
    }
    if (globalMoneyController) {
        globalMoneyController->SubtractStageMoney(amount);
    }
    return true;
}

bool GameController::CanAfford(const BigValue& amount) const {
    return stageActive && stageActive->CanAfford(amount);
}

bool GameController::CanAffordTower() const {
    return stageActive && stageActive->CanAfford(stageActive->GetRoulettePrice());
}

BigValue GameController::GetRoulettePrice(float multiplier) const {
    if (!stageActive) {
        return BigValue();
    }
    return stageActive->GetRoulettePrice() * BigValue(static_cast<double>(multiplier));
}

} // namespace vyr
