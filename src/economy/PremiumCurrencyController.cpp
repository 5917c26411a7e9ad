#include "economy/PremiumCurrencyController.h"

#include "app/GameController.h"
#include "app/GameSettings.h"
#include "cards/LootBoxType.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "meta/PlayerController.h"
#include "services/RemoteController.h"

#include <cmath>

namespace vyr {

void PremiumCurrencyController::PremiumCurrencyState::StoreBalance() {
    PremiumValue = premiumCurrencyCurrent.CoreValue();
    PremiumExponent = premiumCurrencyCurrent.CoreExponent();
}

void PremiumCurrencyController::PremiumCurrencyState::ReadBalance() {
    premiumCurrencyCurrent = BigValue();
    premiumCurrencyCurrent.Value(PremiumValue);
    premiumCurrencyCurrent.SetCoreExponent(PremiumExponent);
}

void PremiumCurrencyController::Load() {
    state_ = SaveGame().GetObject<PremiumCurrencyState>(SAVE_PremiumCurrency);
    if (state_) {
        state_->ReadBalance();
        state_->isDirty = false;
    } else {
        state_.emplace();
        levels = SaveGame().GetObject<PremiumShopLevels>(SAVE_PremiumLevels);
    }
    state_->premiumCurrencyCurrent.MakeSafe();
    RefreshDisplay();
}

void PremiumCurrencyController::Save() {
    if (!state_) {
        DevLog::Log(this, "[PremiumCurrencyController] state is null, cannot save");
        return;
    }
    if (!state_->isDirty) {
        return;
    }
    state_->StoreBalance();
    if (SaveGame().TrySetObject(SAVE_PremiumCurrency, *state_)) {
        state_->isDirty = false;
    }
}

const PremiumShopData& PremiumCurrencyController::data() const {
    return GameSettings().premiumShop;
}

void PremiumCurrencyController::GainPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                    const std::string& source, bool updateShopUI) {
    static_cast<void>(type);
    static_cast<void>(source);
    static_cast<void>(updateShopUI);
    if (!state_) {
        return;
    }
    state_->premiumCurrencyCurrent.AddValue(amount);
    state_->isDirty = true;
    RefreshDisplay();
}

bool PremiumCurrencyController::CanAffordPremium(const BigValue& amount) const {
    return !(amount < BigValue()) && Balance() >= amount;
}

bool PremiumCurrencyController::SpendPremiumCurrency(const BigValue& amount, ResourceItemType type,
                                                     const std::string& sinkID) {
    static_cast<void>(type);
    static_cast<void>(sinkID);
    if (!state_ || !CanAffordPremium(amount)) {
        return false;
    }
    state_->premiumCurrencyCurrent.SubtractValue(amount);
    state_->isDirty = true;
    RefreshDisplay();
    return true;
}

DateTime PremiumCurrencyController::GetDailyDealEndTime() const {
    const DateTime start = state_ ? state_->dailyDealStartTimestamp : DateTime();
    const double hours = static_cast<double>(GameSettings().iapSettings().dailyDealSettings.refreshTime);
    return start.AddSecondsClamped(std::max(0.0, hours * 3600.0));
}

void PremiumCurrencyController::CalculateNextGiftTime() {
    nextGiftTime_ = state_ ? state_->lastGiftLootboxReceived : DateTime();
}

void PremiumCurrencyController::ReceiveRVLootbox() {
    if (!state_ || !state_->canRVGift) {
        return;
    }
    vyr::GameController* controller = gameController.get();
    if (controller == nullptr || !controller->playerController) {
        return;
    }
    controller->playerController->AddLootbox(LootBoxType::Gift);
    state_->canRVGift = false;
    state_->isDirty = true;
}

void PremiumCurrencyController::RewardBossDefeat(int bossLevel) {
    const RemoteController* remote = RemoteSettings();
    if (remote == nullptr) {
        return;
    }
    GainPremiumCurrency(GameSettings::GetPremiumBossReward(*remote, bossLevel), ResourceItemType::Loot,
                        "BossDefeat", true);
}

void PremiumCurrencyController::FinalizeReimbursement(const BigValue& amount) {
    GainPremiumCurrency(amount, ResourceItemType::Loot, "Reimburse", true);
    levels.reset();
    if (state_) {
        state_->isDirty = true;
    }
    Save();
    SaveGame().Save();
}

void PremiumCurrencyController::RefreshDisplay() {
    premiumValueString_ = state_ ? state_->premiumCurrencyCurrent.ValueString() : std::string();
}

} // namespace vyr
