/*
 * Guards the way to the store with two pieces of state: the start-up state, which must reach
 * Initialized before a product can be looked up or bought, and a busy flag that admits one buy
 * request at a time. Requests go down through BuyProduct. The store's answers come back through
 * the listener methods, which pass them to the controller or, for a purchase, to the platform
 * object that picks Complete or Pending. Initialize must come first; OnInitialized then opens the
 * rest.
 */
#include "economy/PurchaserCore.h"

#include "economy/PurchaserPlatformAndroid.h"
#include "lib/DevLog.h"

#include <stdexcept>

namespace vyr {

PurchaserCore::PurchaserCore(IPurchaserController* controller, platform::InAppStore& store)
    : controller_(controller), store_(store) {
    if (controller == nullptr) {
        throw std::invalid_argument("Must supply a IPurchaserController");
    }
    platform_ = std::make_unique<PurchaserPlatformAndroid>(*this);
}

void PurchaserCore::Initialize(const platform::StoreConfiguration* given) {
    if (state_ != PurchaserState::NotInitialized || given == nullptr) {
        // The state is tested first, so a null configuration while Initializing is reported as
        // InvalidState, not InvalidStoreConfiguration.
        controller_->OnPurchasingInitializionFailure(
            state_ != PurchaserState::NotInitialized
                ? PurchaserInitializationFailureReason::InvalidState
                : PurchaserInitializationFailureReason::InvalidStoreConfiguration);
        return;
    }
    // Set before the store is called, so a second Initialize is refused until OnInitializeFailed
    // puts the state back.
    state_ = PurchaserState::Initializing;
    configuration_ = *given;
    store_.Initialize(this, configuration_);
}

bool PurchaserCore::BuyProduct(IAP_ProductID id) {
    if (!IsInitialized()) {
        controller_->OnPurchaseStoreFailure(nullptr,
                                            platform::StorePurchaseFailureReason::PurchasingUnavailable);
        buyingItem_ = false;
        return false;
    }
    if (buyingItem_) {
        // The busy flag stays set here, because it belongs to the purchase already under way.
        controller_->OnPurchaseFailure(nullptr, PurchaserPurchaseFailureReason::BusyPurchasing);
        return false;
    }
    const platform::StoreProduct* product = store_.WithID(EnumNameOrNumber(id));
    if (product == nullptr || !product->availableToPurchase) {
        controller_->OnPurchaseStoreFailure(product,
                                            platform::StorePurchaseFailureReason::ProductUnavailable);
        buyingItem_ = false;
        return false;
    }
    // Raised before the request, so an answer given inside the call can lower it without being
    // overwritten afterwards.
    buyingItem_ = true;
    store_.InitiatePurchase(product->definition->id);
    return true;
}

void PurchaserCore::RedeliverPending() {
    if (IsInitialized()) {
        store_.RedeliverPending();
    }
}

const platform::StoreProduct* PurchaserCore::GetProductByID(const std::string& id) const {
    if (!IsInitialized()) {
        return nullptr;
    }
    const platform::StoreProduct* product = store_.WithID(id);
    return product != nullptr ? product : store_.WithStoreID(id);
}

const platform::StoreProduct* PurchaserCore::GetProductByStoreID(const std::string& storeID) const {
    return IsInitialized() ? store_.WithStoreID(storeID) : nullptr;
}

std::string PurchaserCore::GetLocalizedPrice(const std::string& productId) const {
    const platform::StoreProduct* product = GetProductByID(productId);
    return product != nullptr ? product->metadata.localizedPriceString : std::string();
}

void PurchaserCore::SavePlatformData() {
    if (ISaveController* saveGame = controller_->GetSaveGame()) {
        platform_->SaveData(*saveGame);
    }
}

void PurchaserCore::OnInitializeFailed(platform::StoreInitializationFailureReason reason) {
    // Reset before the controller is told, so its handler may already call Initialize again.
    state_ = PurchaserState::NotInitialized;
    controller_->OnPurchasingInitializionStoreFailure(reason);
}

platform::StoreProcessingResult PurchaserCore::ProcessPurchase(const platform::StoreProduct& purchased) {
    if (!purchased.definition) {
        // Nothing can be granted for it; completing it would keep the money and give nothing.
        DevLog::LogError(nullptr,
                         std::string(logCategory) +
                             "Purchase without product definition left pending: " + purchased.transactionID);
        controller_->OnPurchaseFailure(nullptr, PurchaserPurchaseFailureReason::PurchasingArgumentsInvalid);
        buyingItem_ = false;
        return platform::StoreProcessingResult::Pending;
    }
    // Pending keeps the purchase at the store, where RedeliverPending can ask for it again.
    if (controller_->BlockPurchaseHandling()) {
        controller_->OnPurchaseFailure(&purchased, PurchaserPurchaseFailureReason::ProductProcessingFailed);
        buyingItem_ = false;
        return platform::StoreProcessingResult::Pending;
    }
    const platform::StoreProcessingResult result = platform_->ProcessProduct(purchased);
    buyingItem_ = false;
    return result;
}

void PurchaserCore::OnPurchaseFailed(const platform::StoreProduct* product,
                                     platform::StorePurchaseFailureReason reason) {
    // The controller still sees BuyingItem() as true during this call; the flag drops only
    // afterwards.
    controller_->OnPurchaseStoreFailure(product, reason);
    buyingItem_ = false;
}

void PurchaserCore::OnInitialized() {
    // Saved data is loaded before the platform starts, and the state becomes Initialized before
    // the controller hears of success, so its handler can already look up products and buy.
    if (ISaveController* saveGame = controller_->GetSaveGame()) {
        platform_->LoadData(*saveGame);
    }
    platform_->Initialize();
    SavePlatformData();
    state_ = PurchaserState::Initialized;
    controller_->OnPurchasingInitializionSuccess();
}

} // namespace vyr
