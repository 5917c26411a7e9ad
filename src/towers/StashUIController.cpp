#include "towers/StashUIController.h"

#include "lib/BigValue.h"

namespace vyr {

void StashUIController::UpdateMoney(const BigValue& amount) {
    if (amount < BigValue(0.0)) {
        return;
    }
    onMoneyChanged.Invoke(amount.ValueString());
}

} // namespace vyr
