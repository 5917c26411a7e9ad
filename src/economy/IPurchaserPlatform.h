#pragma once

#include "platform/InAppStore.h"

namespace vyr {

class ISaveController;

// How one device platform processes completed purchases.
class IPurchaserPlatform {
public:
    virtual ~IPurchaserPlatform() = default;
    virtual void Initialize() = 0;
    virtual platform::StoreProcessingResult ProcessProduct(const platform::StoreProduct& product) = 0;
    virtual void SaveData(ISaveController& saveGame) = 0;
    virtual void LoadData(ISaveController& saveGame) = 0;
};

} // namespace vyr
