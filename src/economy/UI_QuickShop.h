#pragma once

#include "economy/IHandleIAP_Pack.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "game/ControllerRef.h"
#include "game/CurrencyType.h"
#include "game/IAP_GemPackID.h"
#include "game/IInfoTopUI.h"
#include "game/IUseInfoTopUI.h"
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
class MediumCurrencyShopSection;
class SetTextCore;
class UI_InfoTop;

// The quick gem shop (resident page): opened over the current page when currency is missing for a
// price; it shows the price, what the player has and what is missing, and closes by itself once the
// balance covers the price.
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

    ContextRef<UI_InfoTop, IInfoTopUI> topUI;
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
    // Shown only for a medium-currency requirement.
    engine::Ref<MediumCurrencyShopSection> sectionMediumCurrency;
    // The gem packs offered, one per pack button.
    std::vector<IAP_GemPackID> showThese = {IAP_GemPackID::Small, IAP_GemPackID::Large, IAP_GemPackID::Giga};
    engine::Ref<engine::GameObject> needMediumIcon;
    engine::Ref<engine::GameObject> needHardIcon;
    CurrencyType requiredType = CurrencyType::Hard;
    // The full price to be covered, for every caller.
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
    vyr::IGameController* GameController() const override { return gameController.context(); }
    engine::Transform* TargetMediumCurrency() const override;
    engine::Transform* TargetHardCurrency() const override;
    void OnSectionVisibilityChanged(bool /*visible*/) override {}
    // The pack's gem particles fly to the counter; closes once a gem price is covered.
    void OnPurchase(IAP_Pack& pack) override;
    // Closes once a medium-currency price is covered.
    void OnPurchase(MediumCurrencyShopOption& option) override;
    void CantAfford(CurrencyType /*currencyType*/) override {}
    UI_TargetedParticles* ParticlesMediumCurrency() const override {
        return InfoPopup::ParticlesMediumCurrency();
    }
    UI_TargetedParticles* ParticlesHardCurrency() const override {
        return InfoPopup::ParticlesHardCurrency();
    }
    // Required (the price), available (the balance of the required currency) and missing (price -
    // balance, never below 0).
    void UpdateNeedCount();
    // The balance of the required currency.
    BigValue Available() const;

protected:
    void OnInitialize() override;

private:
    void ApplyTheme(const Theme& theme);
    // Closes when the balance covers the price; the amounts are refreshed either way.
    void CloseIfCovered();
};

} // namespace vyr
