#pragma once

#include "game/IAP_ProductID.h"

#include <optional>
#include <string>

namespace vyr {

// The purchase controller as the folders below economy/ see it: what the purchase events report.
// Purchaser fills it.
class IPurchaser {
public:
    // Where the store was last opened from; the purchase events carry it.
    inline static std::string lastOpenedFrom = "AppStart";

    // The catalogue's revenue of a product; 0 for a product it does not know.
    static double GetRevenue(const std::string& id);
    static double GetRevenue(IAP_ProductID id);

    virtual ~IPurchaser() = default;

    // The store's id of a catalogue product; none while the store does not know it.
    virtual std::optional<std::string> GetStoreSpecificID(const std::string& id) const = 0;
    virtual int PurchasesMade() const = 0;
};

} // namespace vyr
