#pragma once

#include "engine/Ref.h"
#include "game/ArtSettingsData.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class Material;
} // namespace engine

namespace platform {
class RichText;
}

namespace vyr {

class IGameController;

// What the shop's box options and the box information popup share: the buy button's two stylings (the
// gift box's premium one and the plain one) and whether a gift video can be shown.
class LootboxStyling {
public:
    static constexpr const char* NoImageError =
        "Lootbox buy button has no target graphic or it's not an Image.";

    // The button's target graphic as an image; throws std::logic_error without one.
    static engine::Image& BuyButtonImage(const engine::Button* button);
    // The gift styling takes the shop art's premium sprite and text material, the plain one the
    // button's own sprite and material as they were set up.
    static void ApplyBuyButton(bool gift, engine::Image& image, platform::RichText* text,
                               const std::string& normalSprite,
                               const std::shared_ptr<engine::Material>& normalMaterial,
                               const ArtSettingsData::ShopSettings& shop);
    // A rewarded video for the gift box: internet and a ready video.
    static bool GiftVideoReady(const IGameController& game);
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    static void Show(engine::Component* part, bool shown);
};

} // namespace vyr
