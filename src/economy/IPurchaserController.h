#pragma once

#include "economy/PurchaserFailureReasons.h"
#include "platform/InAppStore.h"

namespace vyr {

class ISaveController;

// What the store connection reports to the purchase controller.
class IPurchaserController {
public:
    virtual ~IPurchaserController() = default;
    // While set, deliveries stay pending at the store.
    virtual bool BlockPurchaseHandling() const = 0;
    virtual void OnPurchasingInitializionSuccess() = 0;
    virtual void OnPurchasingInitializionFailure(PurchaserInitializationFailureReason reason) = 0;
    virtual void OnPurchasingInitializionStoreFailure(platform::StoreInitializationFailureReason reason) = 0;
    // True once the purchase is granted and saved (now or by an earlier delivery of the same
    // transaction): the store may then forget it. False leaves it pending.
    virtual bool OnPurchaseSuccessConsumable(const platform::StoreProduct& product) = 0;
    virtual void OnPurchaseFailure(const platform::StoreProduct* product,
                                   PurchaserPurchaseFailureReason reason) = 0;
    virtual void OnPurchaseStoreFailure(const platform::StoreProduct* product,
                                        platform::StorePurchaseFailureReason reason) = 0;
    virtual ISaveController* GetSaveGame() = 0;
};

} // namespace vyr
