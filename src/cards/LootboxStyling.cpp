/*
 * Holds the stateless helpers for dressing a box's buy button, checking for a gift video and
 * toggling parts. A caller gets the image from BuyButtonImage, keeps its original sprite and
 * material, and passes them back to ApplyBuyButton as the plain look.
 */
#include "cards/LootboxStyling.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "game/IGameController.h"
#include "platform/RichText.h"
#include "services/IAdController.h"

#include <stdexcept>

namespace vyr {

engine::Image& LootboxStyling::BuyButtonImage(const engine::Button* button) {
    // A missing button, a missing graphic and a graphic of another type all end as null, so one
    // check covers the three.
    auto* image = button != nullptr ? dynamic_cast<engine::Image*>(button->targetGraphic.get()) : nullptr;
    if (image == nullptr) {
        throw std::logic_error(NoImageError);
    }
    return *image;
}

void LootboxStyling::ApplyBuyButton(bool gift, engine::Image& image, platform::RichText* text,
                                    const std::string& normalSprite,
                                    const std::shared_ptr<engine::Material>& normalMaterial,
                                    const ArtSettingsData::ShopSettings& shop) {
    // The sprite is set even when the button has no text.
    image.sprite = gift ? shop.buyButtonPremium : normalSprite;
    if (text == nullptr) {
        return;
    }
    if (!gift) {
        // Compared by name, so repeated gift styling keeps the material it has. A new one is
        // assigned rather than the old one changed, because the old one may be shared with other
        // texts.
        text->fontSharedMaterial = normalMaterial;
    } else if (text->fontSharedMaterial == nullptr ||
               text->fontSharedMaterial->Name() != shop.buyTextMaterialPremium) {
        text->fontSharedMaterial = std::make_shared<engine::Material>(shop.buyTextMaterialPremium);
    }
}

bool LootboxStyling::GiftVideoReady(const IGameController& game) {
    const IAdController* ads = game.AdController();
    return game.HasInternet() && ads != nullptr && ads->IsIncentivizedAvailable();
}

void LootboxStyling::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Toggles the whole object that holds the component, so anything else on that object goes with it.
void LootboxStyling::Show(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject().SetActive(shown);
    }
}

} // namespace vyr
