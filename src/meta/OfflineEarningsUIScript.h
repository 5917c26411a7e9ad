#pragma once

#include "app/InfoPopup.h"
#include "engine/Ref.h"
#include "lib/BigValue.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
} // namespace engine

namespace vyr {

class SetTextCore;

// What the stage earned while the player was away, and the offer to double it (lazily loaded page).
// The game controller keeps and pays the amount; the page only shows it and passes the choice on.
class OfflineEarningsUIScript : public InfoPopup {
public:
    engine::Ref<SetTextCore> offlineEarningsText;
    engine::Ref<SetTextCore> doubleEarningsText;
    engine::Ref<engine::ParticleSystem> doubleEarningsClaimParticle;
    // The double button, shown while a video can be watched; offlineButton stands in for it otherwise.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> offlineButton;
    // The amounts shown.
    BigValue gain;
    BigValue doubleGain;

    // Shows the amount and twice the amount; a new offer takes the choice again.
    virtual void SetData(const BigValue& amount);
    void OpenPage() override;
    void HandleUpdate() override;
    // The collect button (and the back key): the single amount, once.
    void ClickClose() override;
    bool HandleBackButton() override;
    // The double button: asks for the video, unless the amount was already taken.
    void ClickDouble();
    // The doubled amount was granted: its particles play, and the page takes no further choice.
    virtual void OnRewardOfflineEarningsDouble();
    bool IsClaimed() const { return claimed_; }

protected:
    engine::Routine _ShowInfoPopup() override;

private:
    bool claimed_ = false;
};

} // namespace vyr
