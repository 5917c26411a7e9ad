#pragma once

#include "app/PersistedGameBehaviour.h"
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

protected:
    std::string PersistedFieldName() const override { return SAVE_MediumCurrency; }
    // Loads the record, then tells the displays the balance.
    void OnInitialize() override;
};

} // namespace vyr
