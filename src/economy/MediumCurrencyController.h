#pragma once

#include "app/PersistedGameBehaviour.h"
#include "economy/MediumCurrencySink.h"
#include "economy/MediumCurrencySource.h"
#include "economy/MediumCurrencyState.h"
#include "engine/Event.h"

#include <string>

namespace vyr {

// The medium currency: its saved balance and the events its displays listen to.
class MediumCurrencyController : public PersistedGameBehaviour<MediumCurrencyState> {
public:
    static constexpr const char* SAVE_MediumCurrency = "MediumCurrency";

    // Raised with the old and the new balance.
    engine::Event<BigValue, BigValue> onCurrencyChanged;

    // Loads the record and makes its balance safe.
    bool LoadData() override;
    std::string MediumCurrencyString() const { return state.mediumCurrency.ValueString(); }
    const BigValue& MediumCurrency() const { return state.mediumCurrency; }
    // Not below 0 and whole while small; marks the record for saving.
    void SetMediumCurrency(BigValue amount);

    // False for a negative amount; else both rounded to whole numbers, the balance at least the amount.
    bool CanAfford(const BigValue& amount) const;
    // Cheat gains and amounts of 0 or less change nothing.
    void GainCurrency(const BigValue& amount, MediumCurrencySource source, const std::string& id);
    // Spends when affordable; false and nothing changed otherwise.
    bool SpendCurrency(const BigValue& amount, MediumCurrencySink sink, const std::string& id);

protected:
    std::string PersistedFieldName() const override { return SAVE_MediumCurrency; }
    // Loads the record, then tells the displays the balance.
    void OnInitialize() override;
};

} // namespace vyr
