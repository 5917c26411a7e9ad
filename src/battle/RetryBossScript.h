#pragma once

#include "engine/DesignerEvent.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/InfoPopup.h"

#include <string>

namespace vyr {

// Offers to fight a failed boss again for a rewarded video; declines itself after a while.
class RetryBossScript : public InfoPopup {
public:
    // Off.
    static constexpr float AutoDeclineOff = -100.0f;

    // The share of the boss's life the retry brings back, as a whole percent.
    engine::DesignerEvent<std::string> onPushBossHealthRemaining;
    engine::Ref<engine::GameObject> buttonActive;
    engine::Ref<engine::GameObject> buttonOffline;
    float autoDeclineTimer = AutoDeclineOff;

    // Refused: the popup needs the boss's health.
    void RequestPage() override;
    void RequestPage(const std::string& bossHealth);
    void OpenPage() override;
    // Counts the automatic decline down (not while paused) and picks the accept or offline button.
    void HandleUpdate() override;
    void Accept();
    // Only while the popup is requested.
    void Decline();
    bool HandleBackButton() override;
};

} // namespace vyr
