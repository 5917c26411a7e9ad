/*
 * Bundles the sprite ids, colour and flair strength that belong to one rarity. Visit hands each
 * field to the visitor by name as a modifiable reference, so the same function can serve a visitor
 * that reads the fields and one that fills them in.
 */
#pragma once

#include "engine/Color.h"
#include "game/CardRarity.h"

#include <string>

namespace vyr {

// The card art of one rarity. Sprites are sprite ids.
struct CardVisual {
    static constexpr const char* RecordName = "CardVisual";

    CardRarity rarity = CardRarity::Common;
    engine::Color colour = engine::Color::white();
    std::string background;
    std::string bannerOutline;
    std::string banner;
    std::string levelBanner;
    std::string progressIndicator;
    std::string backgroundMask;
    float flairIntensity = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("rarity", rarity);
        v("colour", colour);
        v("background", background);
        v("bannerOutline", bannerOutline);
        v("banner", banner);
        v("levelBanner", levelBanner);
        v("progressIndicator", progressIndicator);
        v("backgroundMask", backgroundMask);
        v("flairIntensity", flairIntensity);
    }
};

} // namespace vyr
