#pragma once

namespace engine {
class Transform;
}

namespace vyr {

class GameController;
class IAP_Pack;

// A screen that hosts store pack sections (the shop, the quick shop, the offer popup).
class IHandleIAP_Pack {
public:
    virtual ~IHandleIAP_Pack() = default;
    virtual vyr::GameController* GameController() const = 0;
    // Where gem particles of a purchase fly to; none without one.
    virtual engine::Transform* TargetHardCurrency() const = 0;
    // A pack of a hosted section was bought.
    virtual void OnPurchase(IAP_Pack& pack) = 0;
};

} // namespace vyr
