#pragma once

#include "economy/PremiumCurrencyController.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"

#include <functional>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace vyr {

class CardUIController;
class CardUIScript;
class SetTextCore;

// One daily deal in the shop: a card view with its copies, its price and the buy button.
class DailyDealCardUI : public GameBehaviour {
public:
    engine::Ref<SetTextCore> textSetterPrice;
    engine::Ref<engine::Transform> cardSpawnTransform;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> soldOverlay;
    float cardScale = 1.0f;
    engine::Ref<CardUIController> cardController;
    engine::Ref<CardUIScript> cardUI;
    std::function<void()> startPurchaseDelegate;

    void Initialize(GameBehaviour& parent, CardUIController& pool,
                    std::function<void()> startPurchaseCallback);
    using GameBehaviour::Initialize;
    void UpdateDailyDeal(const PremiumCurrencyController::DailyDealInfo& info);
    // The buy button.
    void TriggerDailyDealPurchase();

protected:
    void OnInitialize() override;
};

} // namespace vyr
