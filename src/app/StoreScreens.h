#pragma once

#include <memory>
#include <string>

namespace engine {
class RectTransform;
class RuntimeAnimatorController;
} // namespace engine

namespace vyr {

class BottomGUIController;
class InfoPagesScript;
class SetTextUI;

// The store's part of the game scene: the bottom bar's shop button, the gem and medium-currency sections
// of the shop and the quick shop, the shop's column, and the lazily loaded gems-unlock,
// retrieved-purchases, medium-currency and instant-buy popups.
struct StoreScreens {
    static constexpr const char* PremiumInfoTemplate = "UI/PremiumInfo";
    static constexpr const char* RetrievedTemplate = "UI/RetrievedIAP";
    static constexpr const char* MediumCurrencyTemplate = "UI/MediumCurrency";
    static constexpr const char* InstantBuyTemplate = "UI/InstantBuy";
    // The width of the shop's sections in canvas units.
    static constexpr float ColumnWidth = 920.0f;
    static constexpr int ShopPacks = 6;
    static constexpr int QuickShopPacks = 3;
    // The shop's gem section, the last of its column (canvas units).
    static constexpr float ShopGemsHeight = 620.0f;

    static void Furnish(InfoPagesScript& pages, BottomGUIController& bottom,
                        const std::shared_ptr<const engine::RuntimeAnimatorController>& pageAnimator,
                        float closeLength);
    // A centred, untappable text on the rectangle and its setter, which leaves showing to the page.
    static SetTextUI& TextLabel(engine::RectTransform& rect, const std::string& text, int size);
};

} // namespace vyr
