#pragma once

#include "economy/MediumCurrencySource.h"
#include "economy/MediumCurrencyState.h"
#include "engine/Event.h"
#include "game/MediumCurrencySink.h"
#include "game/PersistedGameBehaviour.h"
#include "lib/TypedEvents.h"

#include <string>

namespace vyr {

// The medium currency: its saved balance and the events its displays listen to.
class MediumCurrencyController : public PersistedGameBehaviour<MediumCurrencyState> {
public:
    static constexpr const char* SAVE_MediumCurrency = "MediumCurrency";

    // Raised with the old and the new balance.
    engine::Event<BigValue, BigValue> onCurrencyChanged;
    // Raised with the balance text, with every change and at initialisation.
    StringEvent onCurrencyChangedSimple;

    // Loads the record and makes its balance safe.
    bool LoadData() override;
    std::string MediumCurrencyString() const { return state.mediumCurrency.ValueString(); }
    const BigValue& MediumCurrency() const { return state.mediumCurrency; }
    // Not below 0 and whole while small; marks the record for saving.
    void SetMediumCurrency(BigValue amount);

    // False for a negative amount; else both rounded to whole numbers (halves to even), the balance at
    // least the amount. Compared as big numbers, so a balance above a float's whole range never affords
    // more than it holds.
    bool CanAfford(const BigValue& amount) const;
    // Cheat gains and amounts of 0 or less change nothing; a gain plays the earned sound.
    void GainCurrency(const BigValue& amount, MediumCurrencySource source, const std::string& id);
    // Spends when affordable and reports the spend; false and nothing changed otherwise.
    bool SpendCurrency(const BigValue& amount, MediumCurrencySink sink, const std::string& id);

protected:
    std::string PersistedFieldName() const override { return SAVE_MediumCurrency; }
    // Loads the record, then tells the displays the balance.
    void OnInitialize() override;

private:
    void RaiseChanged(const BigValue& old);
};

} // namespace vyr
