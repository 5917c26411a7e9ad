/*
 * Numbers the offers and gives each its text; the catalogue turns an offer into the store product
 * behind it.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The old offer ladder's offers: 1 to 9 are rungs, 10 and above special offers.
enum class IAP_OfferID : std::int32_t {
    None = 0,
    SmallA = 1,
    SmallB = 2,
    MediumA = 3,
    MediumB = 4,
    LargeA = 5,
    LargeB = 6,
    HugeA = 7,
    HugeB = 8,
    // Follows HugeB (8), the last rung with a product; the catalogue answers INVALID here, as it
    // does for None.
    Completed = 9,
    StarterPack = 10,
    Event_AutoSpawn = 11,
};

template <>
struct EnumNames<IAP_OfferID> {
    static constexpr const char* TypeName = "IAP_OfferID";
    // The table is separate from the enum, so a new offer needs a row here as well.
    static constexpr EnumName<IAP_OfferID> Names[] = {
        {IAP_OfferID::None, "None"},
        {IAP_OfferID::SmallA, "SmallA"},
        {IAP_OfferID::SmallB, "SmallB"},
        {IAP_OfferID::MediumA, "MediumA"},
        {IAP_OfferID::MediumB, "MediumB"},
        {IAP_OfferID::LargeA, "LargeA"},
        {IAP_OfferID::LargeB, "LargeB"},
        {IAP_OfferID::HugeA, "HugeA"},
        {IAP_OfferID::HugeB, "HugeB"},
        {IAP_OfferID::Completed, "Completed"},
        {IAP_OfferID::StarterPack, "StarterPack"},
        {IAP_OfferID::Event_AutoSpawn, "Event_AutoSpawn"},
    };
};

} // namespace vyr
