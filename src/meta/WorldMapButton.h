#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"

#include <string>

namespace engine {
class Image;
}

namespace vyr {

class SetTextCore;
struct Theme;

// The top bar's button to the world map: the stage's number (or the event's) and the marks of a newly
// unlocked island.
class WorldMapButton : public GameBehaviour {
public:
    engine::Ref<SetTextCore> levelText;
    engine::Ref<engine::GameObject> exclamationMark;
    engine::Ref<engine::GameObject> flair;
    // The hint shown on event stages.
    engine::Ref<engine::GameObject> goBackBubble;
    engine::Ref<engine::Image> worldMapBackgroundImage;
    engine::Ref<engine::Image> worldMapLockedImage;
    // Localized terms; a translation's "[value]" is the number.
    std::string termLevelNormal = "cardUpgradeLevel";
    std::string termLevelEvent = "eventCounter";

    // The stage's place on the world map with the normal term; the go-back hint hidden.
    void SetLevel(int level);
    // The event's number with the event term; the go-back hint shown.
    void SetEventLevel(int level);
    void ShowNewlyUnlocked();
    void ApplyTheme(const Theme& theme);
    // The button's click.
    void GotoWorldMap();

protected:
    void OnInitialize() override {}

private:
    void ShowLevel(const std::string& term, int level, bool showGoBack);
};

} // namespace vyr
