#pragma once

#include "economy/IPurchaserController.h"
#include "economy/IPurchaserPlatform.h"
#include "economy/PurchaserFailureReasons.h"
#include "game/IAP_ProductID.h"
#include "platform/InAppStore.h"

#include <memory>
#include <string>

namespace vyr {

// Between the purchase controller and the store: starts the store with the catalogue, sends buy requests
// and passes the store's answers on as controller calls.
class PurchaserCore : public platform::IStoreListener {
public:
    static constexpr const char* logCategory = "[PurchaserCore] ";

    // A missing controller throws.
    explicit PurchaserCore(IPurchaserController* controller,
                           platform::InAppStore& store = platform::InAppStore::Instance());

    PurchaserState State() const { return state_; }
    bool IsInitialized() const { return state_ == PurchaserState::Initialized; }
    bool BuyingItem() const { return buyingItem_; }
    IPurchaserController& PurchaserController() const { return *controller_; }

    // The store answers a frame later; a second start, or no configuration, fails at once.
    void Initialize(const platform::StoreConfiguration* configuration);
    // True when the request reached the store (every refusal is reported to the controller first).
    bool BuyProduct(IAP_ProductID id);
    // Asks the store to hand over the purchases still pending.
    void RedeliverPending();
    // By catalogue id, else by store-specific id.
    const platform::StoreProduct* GetProductByID(const std::string& id) const;
    const platform::StoreProduct* GetProductByStoreID(const std::string& storeID) const;
    // Empty when not initialised or when the store has no such product.
    std::string GetLocalizedPrice(const std::string& productId) const;
    void SavePlatformData();

    void OnInitializeFailed(platform::StoreInitializationFailureReason reason) override;
    platform::StoreProcessingResult ProcessPurchase(const platform::StoreProduct& purchased) override;
    void OnPurchaseFailed(const platform::StoreProduct* product,
                          platform::StorePurchaseFailureReason reason) override;
    void OnInitialized() override;

private:
    IPurchaserController* controller_;
    platform::InAppStore& store_;
    std::unique_ptr<IPurchaserPlatform> platform_;
    PurchaserState state_ = PurchaserState::NotInitialized;
    platform::StoreConfiguration configuration_;
    bool buyingItem_ = false;
};

} // namespace vyr
