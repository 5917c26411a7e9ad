#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "game/CurrencyType.h"
#include "game/GameBehaviour.h"
#include "game/IInfoTopUI.h"
#include "game/IUseInfoTopUI.h"
#include "lib/BigValue.h"

#include <concepts>
#include <string>

namespace engine {
class Button;
class RectTransform;
class Transform;
} // namespace engine

namespace vyr {

class AspectRatioFix;
class GameController;
class MediumCurrencyController;
class SetTextCore;

// The currency header of full-screen pages: medium-currency and gem counters, the buttons that open the
// shop at their section, and the page's close button.
class UI_InfoTop : public GameBehaviour, public IInfoTopUI {
public:
    engine::Ref<AspectRatioFix> ratioFix;
    engine::Ref<engine::RectTransform> banner;
    engine::Ref<engine::Button> currencyButtonMedium;
    engine::Ref<engine::Button> currencyButtonHard;
    engine::Ref<SetTextCore> setCurrencyMedium;
    engine::Ref<SetTextCore> setCurrencyHard;
    engine::Ref<engine::Button> buttonClose;
    float delayPremiumCurrencyGain = 0.6f;
    IUseInfoTopUI* parent = nullptr;
    // The owner of the medium currency; the game controller's when not set.
    engine::Ref<MediumCurrencyController> mediumCurrency;

    // The only way to initialise the header.
    void Initialize(IUseInfoTopUI& owner) override;
    // A page that is both a component and a header owner.
    template <class Page>
    requires std::derived_from<Page, IUseInfoTopUI>
    void Initialize(Page& owner) { Initialize(static_cast<IUseInfoTopUI&>(owner)); }
    // Refused unless the component embeds the header.
    void Initialize(GameBehaviour& owner) override;

    engine::Transform* TargetCurrencyMedium() const override;
    engine::Transform* TargetCurrencyHard() const override;
    engine::Transform* TargetExit() const override;
    bool ShowExit() const;
    void SetShowExit(bool show) override;
    bool InteractableExit() const;
    void SetInteractableExit(bool interactable);
    void ShowMediumCurrency(bool show) override;
    void HandleUpdate() override;
    engine::Vector2 GetPremiumSpace() override;
    void UpdateMediumCurrency(const BigValue& oldValue, const BigValue& newValue);
    void UpdateHardCurrency(const std::string& newValue);
    void OnMediumCurrencyButtonClick();
    void OnHardCurrencyButtonClick();
    // Stacks the shop at the currency's section over this page (closing it), or moves an open shop there.
    void OpenShopForCurrency(CurrencyType type);

protected:
    void OnInitialize() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Only once the tutorial has unlocked free gems: block, sound, then the shop at the currency.
    void ClickCurrency(CurrencyType type);
    engine::Routine _ShowHardCurrency(std::string value);
    engine::ListenerId mediumListener_ = 0;
    // The game controller whose gem-change event the counter listens to.
    engine::Ref<vyr::GameController> gemController_;
    engine::ListenerId gemListener_ = 0;
};

} // namespace vyr
