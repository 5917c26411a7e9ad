#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Animator;
class Button;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace vyr {

class CardState;
class CardUIScript;
class SetTextCore;

// One detail panel of the card overview and comparison: the card view with its particle set, the
// description, for tower cards the damage multipliers and the damage per second, and the level-up.
class UI_CardDetails : public GameBehaviour {
public:
    using OnSelected = std::function<void(std::shared_ptr<CardState>)>;

    engine::Ref<CardUIScript> cardUI;
    engine::Ref<engine::Transform> particleSocket;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<SetTextCore> upgradeCardsText;
    engine::Ref<engine::GameObject> upgradeMaxed;
    engine::Ref<SetTextCore> upgradeCostText;
    engine::Ref<engine::Transform> tutorialUpgradeButtonTarget;
    engine::Ref<engine::GameObject> stats;
    engine::Ref<SetTextCore> multiplierTextCurrent;
    engine::Ref<SetTextCore> multiplierTextNext;
    engine::Ref<engine::Animator> dpsAnimator;
    engine::Ref<SetTextCore> dpsText;
    engine::Ref<SetTextCore> infoText;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::ParticleSystem> upgradeParticles;
    engine::DesignerEvent<> onCardUpgraded;
    engine::Vector3 particleScale = engine::Vector3::one();
    float delayParticle = 0.5f;
    OnSelected onCardSelected;
    std::string dpsUpgradeTrigger = "Upgrade";
    std::shared_ptr<CardState> cardState;
    std::uint32_t cardsAddedByLootbox = 0;

    // Nothing is shown until ApplyData.
    void SetData(std::shared_ptr<CardState> inState, std::uint32_t inCardsAddedByLootbox,
                 OnSelected onSelect);
    void ApplyData();
    void UpdateCardUI();
    void UpdateUpgradeButtons();
    void UpdateUpgradeButtonCardRequirement();
    void UpdateUpgradeButtonAffordability();
    void UpdateStatistics();
    void UpdateDPS();
    // The upgrade button: pays and levels, or offers what is missing for gems.
    void UpgradeCard();
    // Also the instant purchase's success action; the rest follows only when a level was gained.
    void PerformCardUpgrade();
    void VisualizeCardUpgrade();
    void OnCardUpgradeScreenClosed();
    void OnSelectPressed();
    void OnStatDetailsPressed();
    engine::Transform* TutorialUpgradeButtonTarget() const { return tutorialUpgradeButtonTarget.get(); }
    engine::Transform* TutorialSelectButtonTarget() const;

protected:
    void OnInitialize() override;

private:
    bool IsTower() const;
    void SetCostColour(SetTextCore* text, bool enough) const;
    void AfterTowerUpgrade();
    engine::Routine _ShowParticlesAfter(float seconds);
    engine::Routine _RefreshAfterUpgrade();
    engine::Routine _CountDPS(int from, int to, float duration);

    // The upgrade screen's closed listener, added at most once.
    engine::ListenerId upgradeClosedListener_ = 0;
};

} // namespace vyr
