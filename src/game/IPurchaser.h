#pragma once

#include <optional>
#include <string>

namespace vyr {

// The purchase controller as the folders below economy/ see it: what the purchase events report.
// Purchaser fills it.
class IPurchaser {
public:
    // Where the store was last opened from; the purchase events carry it.
    inline static std::string lastOpenedFrom = "AppStart";

    virtual ~IPurchaser() = default;

    // The store's id of a catalogue product; none while the store does not know it.
    virtual std::optional<std::string> GetStoreSpecificID(const std::string& id) const = 0;
    virtual int PurchasesMade() const = 0;
};

} // namespace vyr
