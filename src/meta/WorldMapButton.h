#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/IWorldMapButton.h"

#include <string>

namespace engine {
class Image;
} // namespace engine

namespace vyr {

class SetTextCore;
struct Theme;

// The top bar's button to the world map: the stage's number (or the event's) and the marks of a newly
// unlocked island. On the first stage it stays locked until its wave or the events-unlocked hint.
class WorldMapButton : public IWorldMapButton {
public:
    engine::Ref<SetTextCore> levelText;
    // The usable button, which takes the click; hidden while locked.
    engine::Ref<engine::GameObject> worldMap;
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
    // The marks of a newly available island (kept hidden while the button is locked).
    void ShowNewlyUnlocked();
    void ApplyTheme(const Theme& theme);
    // The button's click: the button sound, the end of the events-unlocked hint, then the world map.
    void GotoWorldMap();
    // Every stage but the first; there from its wave on, or while the events-unlocked hint runs.
    bool IsUsable() const;
    // Every frame while the game runs.
    void HandleUpdate() override;

protected:
    void OnInitialize() override {}

private:
    void ShowLevel(const std::string& term, int level, bool showGoBack);
    void ShowUsability(bool usable);
};

} // namespace vyr
