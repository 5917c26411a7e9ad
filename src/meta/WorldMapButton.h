#pragma once

#include "app/GameBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Image;
}

namespace vyr {

struct Theme;

// The top bar's button to the world map: the stage's number (or the event's) and the marks of a newly
// unlocked island.
class WorldMapButton : public GameBehaviour {
public:
    engine::Ref<engine::GameObject> exclamationMark;
    engine::Ref<engine::GameObject> flair;
    // The hint shown on event stages.
    engine::Ref<engine::GameObject> goBackBubble;
    engine::Ref<engine::Image> worldMapBackgroundImage;
    engine::Ref<engine::Image> worldMapLockedImage;

    void ShowNewlyUnlocked();
    void ApplyTheme(const Theme& theme);

protected:
    void OnInitialize() override {}
};

} // namespace vyr
