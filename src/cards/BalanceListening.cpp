/*
 * Ties a page's balance text to the currency-changed event through one listener id, where 0 means
 * not listening. A page that calls Listen ends it by calling Stop with the same id.
 */
#include "cards/BalanceListening.h"

#include "economy/MediumCurrencyController.h"
#include "game/IGameController.h"

#include <utility>

namespace vyr {

namespace {

MediumCurrencyController* Balance(const GameBehaviour& page) {
    return page.gameController ? page.gameController->mediumCurrency.get() : nullptr;
}

} // namespace

void BalanceListening::Listen(const GameBehaviour& page, engine::ListenerId& id,
                              std::function<void(const std::string&)> show) {
    // Without this, overwriting the id would leave the old listener registered with no way to
    // remove it.
    Stop(page, id);
    MediumCurrencyController* balance = Balance(page);
    if (balance == nullptr) {
        return;
    }
    id = balance->onCurrencyChanged.AddListener(
        [show](const BigValue& /*old*/, const BigValue& now) { show(now.ValueString()); });
    // The event reports only changes, so the first text is set here.
    show(balance->MediumCurrencyString());
}

void BalanceListening::Stop(const GameBehaviour& page, engine::ListenerId& id) {
    if (MediumCurrencyController* balance = Balance(page); balance != nullptr && id != 0) {
        balance->onCurrencyChanged.RemoveListener(id);
    }
    id = 0;
}

} // namespace vyr
