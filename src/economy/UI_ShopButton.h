#pragma once

#include "app/GameBehaviour.h"
#include "engine/Ref.h"
#include "lib/BigValue.h"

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
    engine::Ref<engine::Animator> animMediumCurrency;
    engine::Ref<SetTextCore> setMediumCurrencyAmount;
    float delayMediumCurrencyAmount = 1.5f;

    // While the game runs: the marker and the flair show exactly while a free box can be collected.
    void HandleUpdate() override;
    // Only while the button shows: after the delay the amount is written and its animation shown.
    void ShowDelayedBrushesAdded(const BigValue& amount);

protected:
    void OnInitialize() override;

private:
    void ShowBrushesAdded();
    BigValue pendingAmount_;
};

} // namespace vyr
