#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "game/LootBoxType.h"

#include <string>

namespace engine {
class GameObject;
}

namespace vyr {

class LootboxOpeningScript;
class SetTextCore;

// What the opening page shows at each step, so a player can follow it: the closed box with its name
// until it is tapped open, then the large card of each drop with a hint to tap on, then the overview of
// the cards; the title names the box, and the claim button says what it does at that step.
class LootboxOpeningView : public engine::MonoBehaviour {
public:
    engine::Ref<LootboxOpeningScript> opening;
    engine::Ref<engine::GameObject> chest;
    engine::Ref<SetTextCore> chestLabel;
    engine::Ref<SetTextCore> title;
    engine::Ref<engine::GameObject> revealHint;
    engine::Ref<SetTextCore> claimLabel;

    void Update() override;

    // The name a player knows the box by.
    static std::string BoxName(LootBoxType type);

private:
    bool ShowsOverview() const;
    std::string shownChest_;
    std::string shownTitle_;
    std::string shownClaim_;
};

} // namespace vyr
