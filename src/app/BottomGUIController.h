#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace engine {
class Animator;
class Image;
class Transform;
} // namespace engine

namespace vyr {

class BonusUIController;
class CollectionButtonUIController;
class FocusScript;
class LeaderboardButton;
class UI_ShopButton;

// The bottom bar: shop, collection and leaderboard buttons, and the tutorial's pointer over them.
class BottomGUIController : public GameBehaviour {
public:
    static constexpr const char* SAVE_CanUseCollection = "CanUseCollection";

    engine::Ref<UI_ShopButton> shopButton;
    engine::Ref<CollectionButtonUIController> collectionButton;
    engine::Ref<BonusUIController> bonusUI;
    engine::Ref<engine::Transform> currencyParticlesTarget;
    engine::Ref<FocusScript> tutorialFocus;
    engine::Ref<engine::Animator> tutorialHand;
    engine::Ref<engine::Transform> tutorialTarget;
    engine::Ref<engine::Transform> tutorialShop;
    engine::Ref<engine::Transform> tutorialCollection;
    engine::Ref<engine::Transform> tutorialTowerSpeed;
    engine::Ref<engine::Transform> bossChestTarget;
    engine::Ref<LeaderboardButton> leaderboardButton;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> shopBackground;
    engine::Ref<engine::Image> moneyBackground;
    engine::Ref<engine::Image> towerBackground;
    engine::Ref<engine::Image> stageBackground;
    engine::Ref<engine::Image> collectionBackground;
    bool canUseCollection = false;

    bool CanUseCollection() const { return canUseCollection; }
    // Shows or hides the collection button; not saved.
    void SetCanUseCollection(bool value);
    // Unlocks the collection button for good.
    void EnableCardCollection();
    void OpenPremiumCurrencyShop();
    void OpenCardCollection();
    void OpenLeaderboard();
    void SetTutorialTarget(engine::Transform* target) { tutorialTarget = target; }
    void RemoveTutorialTarget() { tutorialTarget.reset(); }
    void HandleUpdate() override;

protected:
    // The engine's per-frame call.
    void Update() override { HandleUpdate(); }
    void OnInitialize() override;
};

} // namespace vyr
