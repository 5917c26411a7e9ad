/*
 * Turns the controller's verdict on a consumable into the store's answer: true becomes Complete,
 * false Pending.
 */
#include "economy/PurchaserPlatformAndroid.h"

#include "economy/PurchaserCore.h"

namespace vyr {

platform::StoreProcessingResult
PurchaserPlatformAndroid::ProcessProduct(const platform::StoreProduct& product) {
    // The definition is read unchecked because PurchaserCore::ProcessPurchase turns away purchases
    // without one.
    if (product.definition->type != platform::ProductType::Consumable) {
        return platform::StoreProcessingResult::Pending; // the catalogue sells consumables only
    }
    return core_.PurchaserController().OnPurchaseSuccessConsumable(product)
               ? platform::StoreProcessingResult::Complete
               : platform::StoreProcessingResult::Pending;
}

} // namespace vyr
