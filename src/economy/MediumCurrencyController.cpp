#include "economy/MediumCurrencyController.h"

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

} // namespace vyr
