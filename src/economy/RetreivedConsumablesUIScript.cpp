/*
 * Fills the popup with the retrieved gem and medium amounts and passes on the starter flag.
 */
#include "economy/RetreivedConsumablesUIScript.h"

#include "engine/GameObject.h"
#include "lib/SetTextCore.h"

namespace vyr {

void RetreivedConsumablesUIScript::Setup(const std::optional<Purchaser::CurrencyAmounts>& amounts,
                                         bool starter) {
    for (const auto* text : {&setGemsAmount, &setMediumAmount}) {
        if (*text) {
            (*text)->showOnSet = true;
            (*text)->gameObject().SetActive(false);
        }
    }
    // Without amounts neither text is set, so both objects stay inactive.
    if (amounts) {
        if (setGemsAmount) {
            setGemsAmount->SetText(amounts->gems);
        }
        if (setMediumAmount) {
            setMediumAmount->SetText(amounts->medium);
        }
    }
    // Raised with or without amounts, and for false too.
    setStarterPack.Invoke(starter);
}

} // namespace vyr
