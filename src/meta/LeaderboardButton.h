#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "lib/Timer.h"

#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace vyr {

class SetTextCore;

// The bottom bar's tournament button: the player's rank, a state icon and, on the event stage, the
// time left; refreshed once a second. The bottom bar drives it.
class LeaderboardButton : public GameBehaviour {
public:
    enum class Visual : int { Inactive = 0, Active = 1, Ended = 2 };

    std::string activeSprite;
    std::string inactiveSprite;
    engine::Ref<engine::Image> leaderboardIcon;
    engine::Ref<engine::GameObject> rank;
    engine::Ref<engine::GameObject> exclamationMark;
    engine::DesignerEvent<int> onSetRank;
    engine::Ref<SetTextCore> txtTimeLeft;
    // Done only once started.
    Timer timer = Timer(1.0f);

    void HandleUpdate() override;
    void UpdateRank();
    void HandleEventTimeLeft();
    void SetVisuals(Visual visual);

protected:
    void OnInitialize() override;
};

} // namespace vyr
