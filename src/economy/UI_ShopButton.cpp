#include "economy/UI_ShopButton.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "lib/SetTextCore.h"

namespace vyr {

void UI_ShopButton::OnInitialize() {
    if (animMediumCurrency) {
        animMediumCurrency->gameObject().SetActive(false);
    }
}

void UI_ShopButton::ShowDelayedBrushesAdded(int amount) {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    StartCoroutine(_ShowBrushesAdded(amount));
}

engine::Routine UI_ShopButton::_ShowBrushesAdded(int amount) {
    co_await engine::WaitForSeconds(delayMediumCurrencyAmount);
    if (setMediumCurrencyAmount) {
        setMediumCurrencyAmount->SetText(amount);
    }
    if (animMediumCurrency) {
        animMediumCurrency->gameObject().SetActive(true);
        animMediumCurrency->SetTrigger("Show");
    }
}

} // namespace vyr
