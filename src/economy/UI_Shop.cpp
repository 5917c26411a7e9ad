#include "economy/UI_Shop.h"

namespace vyr {

void UI_Shop::RequestPage() {
    focus = FocusOn::None;
    InfoPopup::RequestPage();
}

void UI_Shop::ShowModal(bool hideUI, FocusOn focusMode) {
    focus = focusMode;
    InfoPopup::ShowModal(hideUI);
}

void UI_Shop::CantAfford(CurrencyType currencyType) {
    if (currencyType == CurrencyType::Hard) {
        scrolledTo = FocusOn::Gems;
    } else if (currencyType == CurrencyType::Medium) {
        scrolledTo = FocusOn::MediumCurrency;
    }
}

} // namespace vyr
