#pragma once

#include "game/IAP_ProductID.h"
#include "platform/StoreConfiguration.h"

#include <string>
#include <string_view>

namespace vyr {

// One product of the catalogue: its ids, its price text and its revenue.
struct CatalogProduct {
    using StoreIDs = platform::StoreConfiguration::StoreIDs;

    IAP_ProductID id = IAP_ProductID::INVALID;
    platform::ProductType type = platform::ProductType::Consumable;
    // In US dollars, for analytics.
    float revenue = 0.0f;
    // The default until the store's localized price is known.
    std::string price;
    StoreIDs ids;

    // Both stores know the product as the project's prefix + suffix.
    CatalogProduct(IAP_ProductID productID, std::string_view suffix, std::string defaultPrice, float usd);
    // Each store has its own suffix after the project's prefix.
    CatalogProduct(IAP_ProductID productID, std::string defaultPrice, float usd, std::string_view appleSuffix,
                   std::string_view googleSuffix);
    CatalogProduct(IAP_ProductID productID, StoreIDs storeIDs, std::string defaultPrice, float usd);

    // The name of the catalogue id.
    std::string ID() const { return EnumNameOrNumber(id); }
    // The single-precision revenue widened, where a double is needed (0.99 gives 0.9900000095367432).
    double Revenue() const { return static_cast<double>(revenue); }
    // None for a store without an id of this product.
    const std::string* StoreID(const std::string& store) const;
};

} // namespace vyr
