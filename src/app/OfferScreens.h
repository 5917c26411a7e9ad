#pragma once

#include <memory>

namespace engine {
class RuntimeAnimatorController;
}

namespace vyr {

class InGameMenu;
class InfoPagesScript;

// The offers' part of the game scene: the shop's offer section, the in-game menu's offer button, and the
// lazily loaded offer popup and kickstart popup with its five card templates.
struct OfferScreens {
    static constexpr const char* KickstartTemplate = "UI/Kickstart";
    static constexpr const char* OffersTemplate = "UI/Offers";
    static constexpr const char* KickstartCardTemplate = "UI/KickstartCard";

    static void Furnish(InGameMenu& menu, InfoPagesScript& pages,
                        const std::shared_ptr<const engine::RuntimeAnimatorController>& pageAnimator,
                        float closeLength);
};

} // namespace vyr
