#include "economy/MediumCurrencyController.h"

#include "lib/DevLog.h"

#include <cmath>

namespace vyr {

bool MediumCurrencyController::LoadData() {
    const bool found = PersistedGameBehaviour<MediumCurrencyState>::LoadData();
    state.mediumCurrency.MakeSafe();
    return found;
}

void MediumCurrencyController::OnInitialize() {
    PersistedGameBehaviour<MediumCurrencyState>::OnInitialize();
    onCurrencyChanged.Invoke(state.mediumCurrency, state.mediumCurrency);
}

void MediumCurrencyController::SetMediumCurrency(BigValue amount) {
    if (amount <= BigValue()) {
        amount = BigValue();
    } else if (amount.CoreExponent() == 0) {
        amount.Floor();
    }
    state.mediumCurrency = amount;
    SetDirty();
}

bool MediumCurrencyController::CanAfford(const BigValue& amount) const {
    if (amount < BigValue()) {
        return false;
    }
    const float balance = std::round(static_cast<float>(state.mediumCurrency.ToDouble()));
    const float price = std::round(static_cast<float>(amount.ToDouble()));
    return balance >= price;
}

void MediumCurrencyController::GainCurrency(const BigValue& amount, MediumCurrencySource source,
                                            const std::string& /*id*/) {
    if (source == MediumCurrencySource::Cheat || amount <= BigValue()) {
        return;
    }
    const BigValue old = state.mediumCurrency;
    SetMediumCurrency(old + amount);
    onCurrencyChanged.Invoke(old, state.mediumCurrency);
    DevLog::Log(this, "[Medium Currency] Gained {0} ({1} -> {2})", amount.ValueString(), old.ValueString(),
                MediumCurrencyString());
}

bool MediumCurrencyController::SpendCurrency(const BigValue& amount, MediumCurrencySink /*sink*/,
                                             const std::string& /*id*/) {
    if (!CanAfford(amount)) {
        return false;
    }
    const BigValue old = state.mediumCurrency;
    SetMediumCurrency(old - amount);
    onCurrencyChanged.Invoke(old, state.mediumCurrency);
    DevLog::Log(this, "[Medium Currency] Spend {0} ({1} -> {2})", amount.ValueString(), old.ValueString(),
                MediumCurrencyString());
    return true;
}

} // namespace vyr
