#pragma once

#include "engine/Color.h"
#include "game/IAP_OfferID.h"
#include "game/OfferPartSettings.h"

#include <string>
#include <string_view>

namespace vyr {

// The art of one offer theme (ArtSettings::OfferSettings). Sprites and materials are resource ids.
struct OfferSettings {
    static constexpr const char* RecordName = "OfferSettings";

    std::string bannerSprite;
    engine::Color bannerHighlight;
    engine::Color banner;
    engine::Color offerEnds;
    engine::Color shade1;
    engine::Color shade2;
    engine::Color shade3;
    engine::Color shade4;
    std::string buttonSprite;
    std::string materialText;
    // Localized title term.
    std::string shopTitle;
    // Parts A and B of a remote offer, and of the variant layout.
    OfferPartSettings partA_A;
    OfferPartSettings partA_B;
    OfferPartSettings partB_A;
    OfferPartSettings partB_B;

    // The B offers of the ladder use the variant layout.
    static bool UsesVariantParts(IAP_OfferID offer) {
        return offer == IAP_OfferID::SmallB || offer == IAP_OfferID::MediumB ||
               offer == IAP_OfferID::LargeB || offer == IAP_OfferID::HugeB;
    }
    static bool UsesVariantParts(std::string_view) { return false; }

    template <class V>
    void Visit(V& v) {
        v("bannerSprite", bannerSprite);
        v("bannerHighlight", bannerHighlight);
        v("banner", banner);
        v("offerEnds", offerEnds);
        v("shade1", shade1);
        v("shade2", shade2);
        v("shade3", shade3);
        v("shade4", shade4);
        v("buttonSprite", buttonSprite);
        v("materialText", materialText);
        v("shopTitle", shopTitle);
        v("partA_A", partA_A);
        v("partA_B", partA_B);
        v("partB_A", partB_A);
        v("partB_B", partB_B);
    }
};

} // namespace vyr
