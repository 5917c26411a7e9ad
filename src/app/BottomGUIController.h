#pragma once

#include "engine/Ref.h"
#include "game/IBottomGUIController.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace vyr {

class BonusUIController;
class CollectionButtonUIController;
class LeaderboardButton;

// The bottom bar: shop, collection and leaderboard buttons, and the tutorial's pointer over them.
class BottomGUIController : public IBottomGUIController {
public:
    static constexpr const char* SAVE_CanUseCollection = "CanUseCollection";

    engine::Ref<CollectionButtonUIController> collectionButton;
    engine::Ref<BonusUIController> bonusUI;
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
    void EnableCardCollection() override;
    void OpenPremiumCurrencyShop();
    void OpenCardCollection();
    void OpenLeaderboard();
    void HandleUpdate() override;

protected:
    // The engine's per-frame call.
    void Update() override { HandleUpdate(); }
    void OnInitialize() override;
};

} // namespace vyr
