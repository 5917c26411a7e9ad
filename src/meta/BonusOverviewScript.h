#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/ControllerRef.h"
#include "game/IBonusOverviewScript.h"
#include "game/ICurrencyParticleTargets.h"
#include "game/IInfoTopUI.h"
#include "game/IUseInfoTopUI.h"
#include "meta/BonusButtonType.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
} // namespace engine

namespace vyr {

class BoosterSectionReward;
class UI_InfoTop;

// Base of the boost overview popups: the boost as a battery, fed by the bonus bar while loaded. It
// computes no boost state of its own.
class BonusOverviewScript : public IBonusOverviewScript,
                            public IUseInfoTopUI,
                            public ICurrencyParticleTargets {
public:
    engine::Ref<BoosterSectionReward> sectionReward;
    ContextRef<UI_InfoTop, IInfoTopUI> topUI;
    BonusButtonType type = BonusButtonType::NONE;
    engine::Ref<engine::Button> exit;
    engine::Ref<engine::ParticleSystem> batteryEnergy;
    engine::Ref<engine::GameObject> batteryTimer;
    engine::Ref<engine::GameObject> titleParticles;
    engine::Ref<engine::Button> buttonRV;
    engine::Ref<engine::Image> buttonRVImage;
    engine::Ref<engine::GameObject> buttonOffline;
    engine::Ref<engine::GameObject> bonusAmountText;
    engine::Ref<engine::GameObject> timerText;
    engine::Ref<engine::ParticleSystem> boostVisual;
    bool addingBoost = false;
    std::string nextAddedBoost;
    engine::DesignerEvent<std::string> onTimerChange;
    engine::DesignerEvent<std::string> onBatteryTimerChange;
    engine::DesignerEvent<float> onBatteryFillChange;
    engine::DesignerEvent<std::string> onTimerBonusChange;
    engine::DesignerEvent<int> onChangeCombo;
    engine::DesignerEvent<int> onSetMultiplier;
    float timerCurrent = 0.0f;
    float ftuePointDelay = 0.5f;

    void HandleUpdate() override;
    void RequestPage() override;
    void OpenPage() override;
    void Close() override;
    void ClickClose() override { InfoPopup::ClickClose(); }
    void UnhideFromUnder(InfoPopup& closed) override { InfoPopup::UnhideFromUnder(closed); }

    vyr::IGameController* GameController() const override { return gameController.context(); }
    void PlayCurrencyParticles(CurrencyType kind, engine::Vector3 position, int amount) override;
    // The placement a purchase from the page's header is reported with.
    virtual std::string IAPPlacement() const = 0;

    // The controller's extension limit of this popup's boost: up to it another video may be taken.
    float Limit() const;
    bool NotAllowedToAccept() const { return timerCurrent > Limit(); }
    virtual bool IsAddingBoost() const { return addingBoost; }
    bool IsBoostActive() const;

    void SetTimer(const std::string& text);
    void SetCurrentTimer(float seconds);
    void SetBatteryFill(float seconds);
    void SetNextBonusAmount(const std::string& text);
    void SetCombo(int count);
    void SetBatteryVisual(int count);
    void StartVisualizingBoost();
    void FTUEPointToAccept() override;
    virtual void FTUEPointToClose();
    void FTUEPointToClose(float delay) override;
    void FTUEPointerHide() override;

protected:
    void OnInitialize() override;
    void MarkRequested() override;
    void Start() override;
    // The countdown, button state and battery timer of the current time.
    void ApplyTimerState();
    void SetButtonsInteractable(bool interactable);
    engine::Routine _VisualizeBoost();
    engine::Routine _PointAfter(float delay, bool atAccept);
};

} // namespace vyr
