#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"

#include <functional>
#include <vector>

namespace vyr {

class RateUsStar;

// The rate-us prompt: the player picks stars and answers yes (1), no (0) or later (-1).
class UIRateUs : public InfoPopup {
public:
    static constexpr int YesAnswer = 1;
    static constexpr int NoAnswer = 0;
    static constexpr int LaterAnswer = -1;
    // From this many stars a rating answers yes.
    static constexpr int GoodRating = 4;

    std::function<void(int)> callback;
    // In display order.
    std::vector<engine::Ref<RateUsStar>> stars;
    int ratingGiven = 5;

    // Keeps the callback, preselects five stars and asks for the page.
    void Show(std::function<void(int)> answer);
    void PressedStar(int amount);
    // A good rating answers yes, any other no.
    void HandleRating();
    void Yes() { Answer(YesAnswer); }
    void No() { Answer(NoAnswer); }
    void Later() { Answer(LaterAnswer); }
    // The back key answers later.
    bool HandleBackButton() override;

private:
    void Answer(int answer) const;
};

} // namespace vyr
