#pragma once

namespace engine {
class Transform;
}

namespace vyr {

// The card overview page as the tutorial points on it. The page of cards/ fills it.
class ICardOverviewUIController {
public:
    ICardOverviewUIController() = default;
    ICardOverviewUIController(const ICardOverviewUIController&) = delete;
    ICardOverviewUIController& operator=(const ICardOverviewUIController&) = delete;
    virtual ~ICardOverviewUIController() = default;

    virtual engine::Transform* TutorialUpgradeButtonTarget() const = 0;
    virtual engine::Transform* TutorialSelectButtonTarget() const = 0;
    virtual engine::Transform* TutorialExitButtonTarget() const = 0;
};

} // namespace vyr
