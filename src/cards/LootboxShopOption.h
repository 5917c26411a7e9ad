#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Material;
} // namespace engine

namespace platform {
class RichText;
}

namespace vyr {

class BaseLootboxDefinition;
class SetTextCore;

// One box in the shop's lootbox section: its card counts, its price button and its picture, which opens
// the box's information popup.
class LootboxShopOption : public GameBehaviour {
public:
    static constexpr const char* NoDefinitionError = "No lootbox definition found with name {0}";

    engine::Ref<engine::GameObject> borderNormal;
    engine::Ref<engine::GameObject> borderPremium;
    engine::Ref<engine::Image> cardCrown;
    engine::Ref<SetTextCore> cardCountText;
    engine::Ref<SetTextCore> cardExtraPremium;
    engine::Ref<engine::Image> buyCrown;
    // Its target graphic must be an image.
    engine::Ref<engine::Button> buyButton;
    engine::Ref<platform::RichText> buyText;
    std::string lootBoxName = "INVALID";

    engine::Ref<engine::Image> buyButtonImage;
    std::string buyButtonSpriteNormal;
    std::shared_ptr<engine::Material> buyTextFontMaterial;
    const BaseLootboxDefinition* definition = nullptr;
    int premiumCardCount = 0;

    // The box picture's button: ignored during the tutorial's box-buying steps.
    void OpenLootboxInfo();

protected:
    // Throws std::logic_error for a buy button without an image or a name not in the catalogue.
    void OnInitialize() override;
};

} // namespace vyr
