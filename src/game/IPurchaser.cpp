/*
 * Answers revenue from the static catalogue without a purchaser instance; the text overload maps
 * its id and defers to the other.
 */
#include "game/IPurchaser.h"

#include "game/CatalogProduct.h"
#include "game/IAP_Catalog.h"

namespace vyr {

double IPurchaser::GetRevenue(const std::string& id) {
    return GetRevenue(IAP_Catalog::GetStoreID(id));
}

double IPurchaser::GetRevenue(IAP_ProductID id) {
    const CatalogProduct* product = IAP_Catalog::GetProduct(id);
    return product != nullptr ? product->Revenue() : 0.0;
}

} // namespace vyr
