/*
 * Keeps the medium-currency balance in the saved state and announces its changes. Gains and spends
 * follow one path: copy the old balance, store the new one through SetMediumCurrency, then raise
 * both events. SetMediumCurrency itself raises nothing, so code calling it directly leaves the
 * displays unaware.
 */
#include "economy/MediumCurrencyController.h"

#include "lib/DevLog.h"
#include "services/Analytics.h"
#include "services/AudioController.h"

#include <cmath>

namespace vyr {

bool MediumCurrencyController::LoadData() {
    const bool found = PersistedGameBehaviour<MediumCurrencyState>::LoadData();
    state.mediumCurrency.MakeSafe();
    return found;
}

void MediumCurrencyController::OnInitialize() {
    PersistedGameBehaviour<MediumCurrencyState>::OnInitialize();
    // Old and new balance are the same value here, so listeners receive the loaded amount without
    // a difference.
    RaiseChanged(state.mediumCurrency);
}

void MediumCurrencyController::RaiseChanged(const BigValue& old) {
    onCurrencyChanged.Invoke(old, state.mediumCurrency);
    onCurrencyChangedSimple.Invoke(MediumCurrencyString());
}

void MediumCurrencyController::SetMediumCurrency(BigValue amount) {
    // The clamp matters after rounding in CanAfford: a balance of 10 may pay 10.5, and the
    // remainder of -0.5 is stored as 0.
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
    const double balance = state.mediumCurrency.ToDouble();
    const double price = amount.ToDouble();
    if (std::isfinite(balance) && std::isfinite(price)) {
        // Halves go to the even number under the default rounding mode: a price of 10.5 counts as
        // 10, one of 11.5 as 12.
        return std::nearbyint(balance) >= std::nearbyint(price);
    }
    // Beyond a double's range every value is whole already.
    return state.mediumCurrency >= amount;
}

void MediumCurrencyController::GainCurrency(const BigValue& amount, MediumCurrencySource source,
                                            const std::string& /*id*/) {
    if (source == MediumCurrencySource::Cheat || amount <= BigValue()) {
        return;
    }
    // Copied before the change, because the events and the log need the balance that
    // SetMediumCurrency overwrites.
    const BigValue old = state.mediumCurrency;
    SetMediumCurrency(old + amount);
    RaiseChanged(old);
    AudioController::PlayMediumCurrencyEarnedSound();
    DevLog::Log(this, "[Medium Currency] Gained {0} ({1} -> {2})", amount.ValueString(), old.ValueString(),
                MediumCurrencyString());
}

bool MediumCurrencyController::SpendCurrency(const BigValue& amount, MediumCurrencySink sink,
                                             const std::string& id) {
    if (!CanAfford(amount)) {
        return false;
    }
    const BigValue old = state.mediumCurrency;
    SetMediumCurrency(old - amount);
    RaiseChanged(old);
    Analytics::LogMediumCurrencySink(sink, id, amount.ToInt());
    DevLog::Log(this, "[Medium Currency] Spend {0} ({1} -> {2})", amount.ValueString(), old.ValueString(),
                MediumCurrencyString());
    return true;
}

} // namespace vyr
