#pragma once

#include "lib/DateTime.h"
#include "platform/InAppStore.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace vyr {

// A receipt that cannot be read as the store's JSON.
struct InvalidReceiptDataException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One purchase as analytics receives it.
struct ProductStored {
    std::string id;
    std::string storeID;
    std::string iso;
    int quantity = 1;
    double unitPrice = 0.0;
    double revenue = 0.0;
    std::optional<std::string> transactionId;
    std::string receipt;
    std::string signature;
    std::string startdate;
    std::string placement = "Unknown";
    std::string type = "purchase";

    // The receipt's "Payload" is JSON again, holding "json" and "signature"; a receipt that is not JSON
    // throws InvalidReceiptDataException.
    ProductStored(const platform::StoreProduct& product, DateTime timestamp, double revenueUsd);
    // With the catalogue's revenue, or the store's price when the catalogue has none.
    ProductStored(const platform::StoreProduct& product, DateTime timestamp);

    const std::string& Payload() const { return receipt; }
    // The minimum date for empty text or text that is not a 64-bit integer.
    DateTime StartDateTime() const;
    void SetStartDateTime(DateTime time);
};

} // namespace vyr
