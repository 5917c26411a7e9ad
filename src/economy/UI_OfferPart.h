#pragma once

#include "economy/IAPOfferPack.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/IAPOfferPackData.h"

#include <optional>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace vyr {

class SetTextCore;
class SetTextI2;
struct OfferPartContent;
struct OfferPartSettings;
struct OfferSettings;

// One of an offer's two parts: its content picture, its amount, its rarity banner and sticker, in the
// theme's colours.
class UI_OfferPart : public GameBehaviour {
public:
    using OfferPartID = vyr::OfferPartID;
    enum class OfferVisualType : int { Normal = 0, Variant = 1, Remote = 2 };

    engine::Ref<engine::Transform> contentParent;
    engine::Ref<engine::RectTransform> rectRarityBanner;
    engine::Ref<SetTextI2> setRarityBanner;
    engine::Ref<engine::Image> animatedBorder;
    engine::Ref<engine::Image> border;
    engine::Ref<engine::Image> borderShine;
    engine::Ref<engine::Image> background;
    engine::Ref<SetTextCore> setSticker;
    engine::Ref<SetTextCore> setGemAmount;
    engine::Ref<SetTextCore> setMediumAmount;
    // The box a lootbox part gives, by name ("2 × Master box"); optional.
    engine::Ref<SetTextCore> setLootboxName;
    std::string formatGems = "<sprite=0>{0}";
    std::string formatMedium = "<sprite=0>{0}";

    static std::string LootboxName(const IAPOfferPackData::LootboxDrop& box, int amount);

    // A timeline offer's part: the box data decides the banner.
    void Setup(const IAPOfferPackData& data, const OfferSettings& visuals,
               const std::optional<IAPOfferPack::BoxMetaData>& boxMetaData, OfferPartID part);
    // The layouts of designer offers.
    void SetupA(const IAPOfferPackData& data, const OfferSettings& visuals, OfferVisualType type,
                int specialCards);
    void SetupB(const IAPOfferPackData& data, const OfferSettings& visuals, OfferVisualType type,
                int specialCards);
    // The content shown: the picture's resource path, or the name of the box drawing made for it;
    // empty for none.
    const std::string& Content() const { return content_; }

protected:
    void OnInitialize() override {}

private:
    void SetupTheme(const OfferPartSettings& settings);
    void SetupPart(const OfferPartSettings& settings, const OfferPartContent& content,
                   const IAPOfferPackData& data, const std::string& bannerTerm, int specialCardAmount,
                   OfferPartID part);
    void SetupContent(const OfferPartContent& content);
    std::string content_;
};

} // namespace vyr
