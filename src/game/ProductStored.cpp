/*
 * Builds the analytics record of a purchase from a store product and converts its start date to
 * and from text. The shorter constructor only picks the revenue and delegates to the longer one,
 * which copies the product data and unpacks the receipt.
 */
#include "game/ProductStored.h"

#include "game/IAP_Catalog.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace vyr {

namespace {

// Gives empty text when the member is missing, is not a string, or when the JSON value is not an
// object at all.
std::string Member(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

ProductStored::ProductStored(const platform::StoreProduct& product, DateTime timestamp, double revenueUsd)
    : iso(product.metadata.isoCurrencyCode), unitPrice(product.metadata.localizedPrice), revenue(revenueUsd) {
    if (product.definition) {
        id = product.definition->id;
        storeID = product.definition->storeSpecificId;
    }
    SetStartDateTime(timestamp);
    try {
        const nlohmann::json outer = nlohmann::json::parse(product.receipt);
        // A missing "Payload" comes back as empty text, which is not JSON, so this parse throws
        // too; a missing "json" or "signature" only leaves its field empty.
        const nlohmann::json payload = nlohmann::json::parse(Member(outer, "Payload"));
        receipt = Member(payload, "json");
        signature = Member(payload, "signature");
    } catch (const nlohmann::json::exception& error) {
        throw InvalidReceiptDataException(std::string("invalid receipt data: ") + error.what());
    }
}

ProductStored::ProductStored(const platform::StoreProduct& product, DateTime timestamp)
    : ProductStored(product, timestamp, [&product] {
          const CatalogProduct* known =
              product.definition ? IAP_Catalog::GetProduct(IAP_Catalog::GetStoreID(product.definition->id))
                                 : nullptr;
          const double catalogue = known != nullptr ? known->Revenue() : 0.0;
          // A catalogue revenue of 0 counts as none: with a price of 4.99 the revenue becomes
          // 4.99.
          return catalogue != 0.0 ? catalogue : product.metadata.localizedPrice;
      }()) {}

DateTime ProductStored::StartDateTime() const {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(startdate.data(), startdate.data() + startdate.size(), binary);
    // The end check refuses trailing characters: "12x" parses as 12 but stops at the x.
    if (startdate.empty() || error != std::errc() || end != startdate.data() + startdate.size()) {
        return DateTime();
    }
    return DateTime::FromBinary(binary).value_or(DateTime());
}

void ProductStored::SetStartDateTime(DateTime time) {
    startdate = std::to_string(time.ToUniversalTime().ToBinary());
}

} // namespace vyr
