#pragma once

#include "engine/Vector2.h"

namespace engine {
class Transform;
}

namespace vyr {

class IUseInfoTopUI;

// The currency header as the pages that embed it see it; the header of app/ fills it.
class IInfoTopUI {
public:
    IInfoTopUI() = default;
    IInfoTopUI(const IInfoTopUI&) = default;
    IInfoTopUI& operator=(const IInfoTopUI&) = default;
    virtual ~IInfoTopUI() = default;

    // The only way to initialise the header.
    virtual void Initialize(IUseInfoTopUI& owner) = 0;
    virtual engine::Transform* TargetCurrencyMedium() const = 0;
    virtual engine::Transform* TargetCurrencyHard() const = 0;
    virtual engine::Transform* TargetExit() const = 0;
    virtual void SetShowExit(bool show) = 0;
    virtual void ShowMediumCurrency(bool show) = 0;
    virtual void HandleUpdate() = 0;
    virtual engine::Vector2 GetPremiumSpace() = 0;
};

} // namespace vyr
