#pragma once

#include "game/GameBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
} // namespace engine

namespace vyr {

class SetTextCore;

// The bottom bar's shop button.
class UI_ShopButton : public GameBehaviour {
public:
    // The "+amount" that pops up over the button after medium currency was awarded.
    engine::Ref<engine::Animator> animMediumCurrency;
    engine::Ref<SetTextCore> setMediumCurrencyAmount;
    // Seconds, so the amount shows as the currency particles arrive.
    float delayMediumCurrencyAmount = 1.5f;

    // Only while the button shows: after the delay, writes the amount and plays its "Show".
    void ShowDelayedBrushesAdded(int amount);

protected:
    void OnInitialize() override;

private:
    engine::Routine _ShowBrushesAdded(int amount);
};

} // namespace vyr
