/*
 * Registers the products with the store and translates between the game's pack ids and store
 * product ids. Create fills the product map and the store configuration in the same pass, and
 * GetProduct then searches that map. The GetStoreID overloads and PricePoints do not use the map.
 */
#include "game/IAP_Catalog.h"

#include "lib/EnumExtensions.h"
#include "platform/StoreConfiguration.h"

#include <array>
#include <charconv>

namespace vyr {

void IAP_Catalog::Create(platform::StoreConfiguration& configuration) {
    // Replaces any earlier map with an empty one, so a second Create starts afresh.
    products.emplace();
    Handle(configuration, {&gemPack1, &gemPack2, &gemPack3, &gemPack4, &gemPack5, &gemPack6});
    Handle(configuration, {&offerSmallA, &offerSmallB, &offerMediumA, &offerMediumB, &offerLargeA,
                           &offerLargeB, &offerHugeA, &offerHugeB});
    Handle(configuration, {&starterPack});
    Handle(configuration, {&eventPack1a});
}

void IAP_Catalog::Handle(platform::StoreConfiguration& configuration,
                         std::initializer_list<CatalogProduct*> add) {
    // Lets Handle work even when Create has not run.
    if (!products) {
        products.emplace();
    }
    for (CatalogProduct* product : add) {
        (*products)[product->id] = product;
        // The map keeps plain pointers, so the products must outlive it. For a repeated id the
        // later product wins in the map, yet both are passed to the configuration.
        configuration.AddProduct(product->ID(), product->type, product->ids);
    }
}

CatalogProduct* IAP_Catalog::GetProduct(IAP_ProductID id) {
    // Before Create there is no map to search, and INVALID never names a product.
    if (!products || products->empty() || id == IAP_ProductID::INVALID) {
        return nullptr;
    }
    const auto found = products->find(id);
    return found != products->end() ? found->second : nullptr;
}

IAP_ProductID IAP_Catalog::GetStoreID(IAP_GemPackID pack) {
    const auto value = static_cast<std::int32_t>(pack);
    // The range test must come before the cast below, which would turn any number into a product
    // id.
    if (value < static_cast<std::int32_t>(IAP_GemPackID::Small) ||
        value > static_cast<std::int32_t>(IAP_GemPackID::Giga)) {
        return IAP_ProductID::INVALID;
    }
    // Relies on the gem products having consecutive values in pack order: a pack value of 2
    // becomes product value 6.
    return static_cast<IAP_ProductID>(value + 4);
}

IAP_ProductID IAP_Catalog::GetStoreID(IAP_OfferID offer) {
    // Spelled out case by case, so the two enums need not share an order.
    switch (offer) {
    case IAP_OfferID::SmallA:
        return IAP_ProductID::A_Offer_1;
    case IAP_OfferID::SmallB:
        return IAP_ProductID::A_Offer_2;
    case IAP_OfferID::MediumA:
        return IAP_ProductID::B_Offer_1;
    case IAP_OfferID::MediumB:
        return IAP_ProductID::B_Offer_2;
    case IAP_OfferID::LargeA:
        return IAP_ProductID::C_Offer_1;
    case IAP_OfferID::LargeB:
        return IAP_ProductID::C_Offer_2;
    case IAP_OfferID::HugeA:
        return IAP_ProductID::D_Offer_1;
    case IAP_OfferID::HugeB:
        return IAP_ProductID::D_Offer_2;
    case IAP_OfferID::StarterPack:
        return IAP_ProductID::StarterIAP_1;
    case IAP_OfferID::Event_AutoSpawn:
        return IAP_ProductID::OfferEvent_1a;
    default:
        return IAP_ProductID::INVALID;
    }
}

IAP_ProductID IAP_Catalog::GetStoreID(std::string_view name) {
    // INVALID is handed over as the fallback.
    return EnumExtensions::ToEnum(name, IAP_ProductID::INVALID);
}

std::vector<std::pair<std::string, IAP_ProductID>> IAP_Catalog::PricePoints() {
    std::vector<std::pair<std::string, IAP_ProductID>> points;
    // Takes only the A variant of each size, so the result has four entries, from small to huge.
    for (const CatalogProduct* offer : {&offerSmallA, &offerMediumA, &offerLargeA, &offerHugeA}) {
        // The shortest text that reads back as the same float: 1.99, not 1.99000001.
        std::array<char, 32> text{};
        // to_chars writes no terminating zero, so written.ptr marks where the text ends.
        const auto written = std::to_chars(text.data(), text.data() + text.size(), offer->revenue);
        points.emplace_back(std::string(text.data(), written.ptr), offer->id);
    }
    return points;
}

} // namespace vyr
