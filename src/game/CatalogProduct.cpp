/*
 * Builds catalogue products and looks up their store ids. Both suffix constructors end in the one
 * that takes a StoreIDs map, which alone initialises the fields, so a change to initialisation
 * belongs there. None of them sets type, which keeps its default of Consumable.
 */
#include "game/CatalogProduct.h"

#include "game/IAP_Catalog.h"

#include <utility>

namespace vyr {

namespace {

std::string PrefixedID(std::string_view suffix) {
    return std::string(IAP_Catalog::IAP_ProjectStorePrefix) + std::string(suffix);
}

} // namespace

// Passes the one suffix twice, so the Apple and Google ids come out identical.
CatalogProduct::CatalogProduct(IAP_ProductID productID, std::string_view suffix, std::string defaultPrice,
                               float usd)
    : CatalogProduct(productID, std::move(defaultPrice), usd, suffix, suffix) {}

CatalogProduct::CatalogProduct(IAP_ProductID productID, std::string defaultPrice, float usd,
                               std::string_view appleSuffix, std::string_view googleSuffix)
    : CatalogProduct(productID,
                     StoreIDs{{platform::StoreConfiguration::AppleAppStore, PrefixedID(appleSuffix)},
                              {platform::StoreConfiguration::GooglePlay, PrefixedID(googleSuffix)}},
                     std::move(defaultPrice), usd) {}

CatalogProduct::CatalogProduct(IAP_ProductID productID, StoreIDs storeIDs, std::string defaultPrice,
                               float usd)
    : id(productID), revenue(usd), price(std::move(defaultPrice)), ids(std::move(storeIDs)) {}

// The pointer leads into ids, so it must not outlive the product or the map entry.
const std::string* CatalogProduct::StoreID(const std::string& store) const {
    const auto found = ids.find(store);
    return found != ids.end() ? &found->second : nullptr;
}

} // namespace vyr
