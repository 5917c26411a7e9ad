/*
 * Runs a star rating prompt: Show stores the callback and presets five stars, PressedStar records
 * and displays a choice, and HandleRating turns it into the answer passed to the callback.
 */
#include "services/UIRateUs.h"

#include "game/IInfoScript.h"
#include "services/RateUsStar.h"

#include <utility>

namespace vyr {

void UIRateUs::Show(std::function<void(int)> answer) {
    callback = std::move(answer);
    PressedStar(5);
    if (IInfoScript* info = InfoUI()) {
        info->PushRateUs();
    } else {
        RequestPage();
    }
}

void UIRateUs::PressedStar(int amount) {
    ratingGiven = amount;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) {
            // An amount of 3 lights indexes 0 to 2 and turns the rest off.
            stars[i]->SetState(static_cast<int>(i) < amount);
        }
    }
}

void UIRateUs::HandleRating() {
    if (ratingGiven >= GoodRating) {
        Yes();
    } else {
        No();
    }
}

bool UIRateUs::HandleBackButton() {
    Later();
    return true;
}

void UIRateUs::Answer(int answer) const {
    if (callback) {
        callback(answer);
    }
}

} // namespace vyr
