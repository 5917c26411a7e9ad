/*
 * Gives each store product a number and a text. Gem pack sizes and offers are resolved to these
 * values by the catalogue, which uses them as the keys of its product map.
 */
#pragma once

#include "lib/EnumNames.h"

#include <cstdint>

namespace vyr {

// The catalogue's products; a value's name is the product's id in the store configuration and in every
// text that names a product.
enum class IAP_ProductID : std::int32_t {
    INVALID = 0,
    // The values 1 to 4 have no enumerator, so a number cast from that range has no name and
    // matches no product.
    pack_1 = 5,
    pack_2 = 6,
    pack_3 = 7,
    pack_4 = 8,
    pack_5 = 9,
    pack_6 = 10,
    A_Offer_1 = 11,
    A_Offer_2 = 12,
    B_Offer_1 = 13,
    B_Offer_2 = 14,
    C_Offer_1 = 15,
    C_Offer_2 = 16,
    D_Offer_1 = 17,
    D_Offer_2 = 18,
    StarterIAP_1 = 19,
    OfferEvent_1a = 20,
};

template <>
struct EnumNames<IAP_ProductID> {
    static constexpr const char* TypeName = "IAP_ProductID";
    // The spelling matters, because names are matched exactly: "pack_1" gives the product numbered
    // 5, while "5" gives INVALID. Renaming a row changes the id the store is asked for.
    static constexpr EnumName<IAP_ProductID> Names[] = {
        {IAP_ProductID::INVALID, "INVALID"},
        {IAP_ProductID::pack_1, "pack_1"},
        {IAP_ProductID::pack_2, "pack_2"},
        {IAP_ProductID::pack_3, "pack_3"},
        {IAP_ProductID::pack_4, "pack_4"},
        {IAP_ProductID::pack_5, "pack_5"},
        {IAP_ProductID::pack_6, "pack_6"},
        {IAP_ProductID::A_Offer_1, "A_Offer_1"},
        {IAP_ProductID::A_Offer_2, "A_Offer_2"},
        {IAP_ProductID::B_Offer_1, "B_Offer_1"},
        {IAP_ProductID::B_Offer_2, "B_Offer_2"},
        {IAP_ProductID::C_Offer_1, "C_Offer_1"},
        {IAP_ProductID::C_Offer_2, "C_Offer_2"},
        {IAP_ProductID::D_Offer_1, "D_Offer_1"},
        {IAP_ProductID::D_Offer_2, "D_Offer_2"},
        {IAP_ProductID::StarterIAP_1, "StarterIAP_1"},
        {IAP_ProductID::OfferEvent_1a, "OfferEvent_1a"},
    };
};

} // namespace vyr
