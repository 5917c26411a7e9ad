#pragma once

#include <cstdint>
#include <string>

namespace vyr {

class BigValue;
enum class ResourceItemType : std::int32_t;

// The gems as the folders below economy/ and the pages that pay them see them. PremiumCurrencyController
// fills it.
class IPremiumCurrencyController {
public:
    virtual ~IPremiumCurrencyController() = default;

    virtual const BigValue& Balance() const = 0;
    virtual const std::string& PremiumValueString() const = 0;
    virtual void GainPremiumCurrency(const BigValue& amount, ResourceItemType type, const std::string& source,
                                     bool updateShopUI) = 0;
    virtual void ReceiveDailyPremiumReward() = 0;
    virtual bool ReceiveGiftLootbox() = 0;
    virtual void Save() = 0;
};

} // namespace vyr
