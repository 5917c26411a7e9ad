/*
 * Builds store products with chosen receipts and checks what a ProductStored record takes from
 * them: ids, price and currency from the product, revenue from the last argument, payload and
 * signature from JSON nested in the receipt. An unreadable receipt must throw, while an unreadable
 * start date must read as zero ticks.
 */
#include "game/ProductStored.h"

#include <gtest/gtest.h>

namespace {

platform::StoreProduct Product(std::string receipt) {
    platform::StoreProduct product;
    product.definition = platform::StoreProduct::Definition{"pack_3", "tarn.well.vyr.diamonds3a"};
    product.metadata = {"5,49 €", 5.49, "EUR"};
    product.receipt = std::move(receipt);
    return product;
}

const vyr::DateTime bought = vyr::DateTime::FromParts(2024, 6, 1, 12, 0, 0, vyr::DateTimeKind::Utc);

TEST(ProductStored, ThePayloadIsReadAsJsonInsideTheReceipt) {
    const vyr::ProductStored stored(
        Product(
            R"({"Store":"GooglePlay","TransactionID":"GPA.1","Payload":"{\"json\":\"{\\\"orderId\\\":1}\",\"signature\":\"sig\"}"})"),
        bought, 5.99);
    EXPECT_EQ(stored.id, "pack_3");
    EXPECT_EQ(stored.storeID, "tarn.well.vyr.diamonds3a");
    EXPECT_EQ(stored.iso, "EUR");
    EXPECT_DOUBLE_EQ(stored.unitPrice, 5.49);
    EXPECT_DOUBLE_EQ(stored.revenue, 5.99);
    EXPECT_EQ(stored.Payload(), R"({"orderId":1})");
    EXPECT_EQ(stored.signature, "sig");
    EXPECT_EQ(stored.StartDateTime().Ticks(), bought.Ticks());
}

TEST(ProductStored, AReceiptThatIsNotJsonThrowsAndBadDatesReadAsTheMinimum) {
    for (const char* receipt : {"", "not json", R"({"Payload":"not json either"})"}) {
        // The third receipt parses on the outside and fails at its payload, so both levels must
        // throw.
        EXPECT_THROW(vyr::ProductStored(Product(receipt), bought, 1.0), vyr::InvalidReceiptDataException)
            << receipt;
    }
    vyr::ProductStored stored(Product(R"({"Payload":"{}"})"), bought, 1.0);
    // Twenty nines exceed a signed 64-bit number (about 9.2e18), so overflow must also read as
    // zero.
    for (const char* text : {"", "12x", "99999999999999999999"}) {
        stored.startdate = text;
        EXPECT_EQ(stored.StartDateTime().Ticks(), 0) << text;
    }
}

} // namespace
