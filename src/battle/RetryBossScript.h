#pragma once

#include "app/InfoPopup.h"
#include "engine/Event.h"

#include <string>

namespace vyr {

// Offers to fight a failed boss again.
class RetryBossScript : public InfoPopup {
public:
    engine::Event<std::string> onBossHealth;

    using InfoPopup::RequestPage;
    // The queued opening, then the boss's health for the popup's text.
    void RequestPage(const std::string& bossHealth) {
        InfoPopup::RequestPage();
        onBossHealth.Invoke(bossHealth);
    }
};

} // namespace vyr
