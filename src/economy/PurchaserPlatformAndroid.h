#pragma once

#include "economy/IPurchaserPlatform.h"

namespace vyr {

class PurchaserCore;

// Consumables are handed to the purchase controller; nothing of its own is kept.
class PurchaserPlatformAndroid : public IPurchaserPlatform {
public:
    static constexpr const char* logCategory = "[PurchaserPlatformAndroid] ";

    explicit PurchaserPlatformAndroid(PurchaserCore& core) : core_(core) {}
    void Initialize() override {}
    platform::StoreProcessingResult ProcessProduct(const platform::StoreProduct& product) override;
    void SaveData(ISaveController&) override {}
    void LoadData(ISaveController&) override {}

private:
    PurchaserCore& core_;
};

} // namespace vyr
