#pragma once

#include "engine/Color.h"
#include "lib/EnumNames.h"

#include <cstdint>
#include <string>

namespace vyr {

// Border animation flags of an offer part.
enum class PackBorderAnimation : std::int32_t { None = 0, Ping = 1, Shine = 2, PingShine = 3 };

template <>
struct EnumNames<PackBorderAnimation> {
    static constexpr const char* TypeName = "PackBorderAnimation";
    static constexpr EnumName<PackBorderAnimation> Names[] = {
        {PackBorderAnimation::None, "None"},
        {PackBorderAnimation::Ping, "Ping"},
        {PackBorderAnimation::Shine, "Shine"},
        {PackBorderAnimation::PingShine, "PingShine"},
    };
};

// The look of one part of an offer.
struct OfferPartSettings {
    static constexpr const char* RecordName = "OfferPartSettings";

    // Localized term of the rarity banner when no box data decides it.
    std::string termBannerRarity;
    float bannerSize = 68.0f;
    // Resource path of the content shown in the part.
    std::string prefab;
    PackBorderAnimation animateBorder = PackBorderAnimation::None;
    engine::Color colorBackground{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color colorBorder{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color colorPing{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color colorRarity{1.0f, 0.0f, 1.0f, 1.0f};

    template <class V>
    void Visit(V& v) {
        v("termBannerRarity", termBannerRarity);
        v("bannerSize", bannerSize);
        v("prefab", prefab);
        v("animateBorder", animateBorder);
        v("colorBackground", colorBackground);
        v("colorBorder", colorBorder);
        v("colorPing", colorPing);
        v("colorRarity", colorRarity);
    }
};

} // namespace vyr
