#include "economy/PremiumCurrencyController.h"

#include "lib/DevLog.h"
#include "lib/ISaveController.h"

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

void PremiumCurrencyController::RefreshDisplay() {
    premiumValueString_ = state_ ? state_->premiumCurrencyCurrent.ValueString() : std::string();
}

} // namespace vyr
