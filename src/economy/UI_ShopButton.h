#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class Image;
} // namespace engine

namespace vyr {

class ExclamationMarker;
class SetTextCore;

// The bottom bar's shop button: its marker and flair tell of a free box to collect; it shows medium
// currency awarded elsewhere.
class UI_ShopButton : public GameBehaviour {
public:
    static constexpr const char* ShowTrigger = "Show";

    engine::Ref<ExclamationMarker> marker;
    engine::Ref<engine::GameObject> flair;
    engine::Ref<engine::Image> icon;
    // The "+amount" that pops up over the button after medium currency was awarded.
    engine::Ref<engine::Animator> animMediumCurrency;
    engine::Ref<SetTextCore> setMediumCurrencyAmount;
    // Seconds, so the amount shows as the currency particles arrive.
    float delayMediumCurrencyAmount = 1.5f;

    // While the game runs: the marker and the flair show exactly while a free box can be collected.
    void HandleUpdate() override;
    // Only while the button shows: after the delay, writes the amount and plays its "Show".
    void ShowDelayedBrushesAdded(int amount);

protected:
    void OnInitialize() override;

private:
    void ShowBrushesAdded();
    int pendingAmount_ = 0;
};

} // namespace vyr
