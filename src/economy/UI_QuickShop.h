#pragma once

#include "app/IUseInfoTopUI.h"
#include "economy/IHandleIAP_Pack.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "game/CurrencyType.h"
#include "game/InfoPopup.h"
#include "lib/BigValue.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Graphic;
class Image;
class Material;
class RectTransform;
} // namespace engine

namespace platform {
class RichText;
}

namespace vyr {

class GemCurrencyShopSection;
class SetTextCore;
class UI_InfoTop;

// The quick gem shop (resident page): opened over the current page when currency is missing for a
// price; it shows what is required, what the player has and what is missing.
class UI_QuickShop : public InfoPopup, public IUseInfoTopUI, public IHandleIAP_Pack {
public:
    struct Theme {
        engine::Color bannerColor;
        std::shared_ptr<engine::Material> bannerFontMaterial;
        engine::Color windowColor;
        engine::Color buyMoreColor;
        engine::Color requiredTextColor;
    };
    // The other colours and the material are set with the page.
    static Theme ThemeWithBanner(engine::Color banner) {
        Theme theme;
        theme.bannerColor = banner;
        return theme;
    }

    engine::Ref<UI_InfoTop> topUI;
    engine::Ref<engine::RectTransform> window;
    engine::Ref<engine::GameObject> background;
    Theme themeMedium = ThemeWithBanner(engine::Color(19.0f / 255.0f, 240.0f / 255.0f, 49.0f / 255.0f, 1.0f));
    Theme themeHard = ThemeWithBanner(engine::Color(69.0f / 255.0f, 163.0f / 255.0f, 1.0f, 1.0f));
    engine::Ref<engine::Image> bannerBackground;
    engine::Ref<platform::RichText> bannerTitle;
    engine::Ref<engine::Image> windowBackground;
    engine::Ref<engine::Graphic> textBuyMore;
    std::vector<engine::Ref<engine::Graphic>> textsYouNeed;
    engine::Ref<SetTextCore> setRequiredAmount;
    engine::Ref<SetTextCore> setAvailableAmount;
    engine::Ref<SetTextCore> setMissingAmount;
    engine::Ref<GemCurrencyShopSection> shopSectionGems;
    engine::Ref<engine::GameObject> needMediumIcon;
    engine::Ref<engine::GameObject> needHardIcon;
    CurrencyType requiredType = CurrencyType::Hard;
    BigValue required;
    // Runs once when the popup closes.
    std::function<void()> onClose;

    using InfoPopup::ShowModal;
    // Opens stacked with the game's interface hidden, themed for the currency.
    void ShowModal(CurrencyType type, const BigValue& amount, std::function<void()> closeCallback,
                   bool showBackground);
    void OpenPage() override;
    // Closing runs the close callback once.
    void Close() override;
    void ClickClose() override { InfoPopup::ClickClose(); }
    vyr::GameController* GameController() const override { return gameController.get(); }
    engine::Transform* TargetHardCurrency() const override;
    void OnPurchase(IAP_Pack&) override { UpdateNeedCount(); }
    // Required, available (the gem balance) and missing.
    void UpdateNeedCount();

protected:
    void OnInitialize() override;

private:
    void ApplyTheme(const Theme& theme);
};

} // namespace vyr
