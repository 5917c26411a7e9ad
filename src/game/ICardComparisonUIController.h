#pragma once

namespace engine {
class Transform;
}

namespace vyr {

// The card comparison page as the tutorial points on it. The page of cards/ fills it.
class ICardComparisonUIController {
public:
    ICardComparisonUIController() = default;
    ICardComparisonUIController(const ICardComparisonUIController&) = delete;
    ICardComparisonUIController& operator=(const ICardComparisonUIController&) = delete;
    virtual ~ICardComparisonUIController() = default;

    virtual engine::Transform* TutorialSelectButtonTarget() const = 0;
};

} // namespace vyr
