/*
 * Adds products to a store configuration, one id twice, and checks both the list's order and
 * lookup by id, which gives null for an unknown id.
 */
#include "platform/StoreConfiguration.h"

#include <gtest/gtest.h>

namespace {

using platform::ProductType;
using platform::StoreConfiguration;

TEST(StoreConfiguration, ProductsKeepTheirOrderAndAnIdAddedAgainIsReplacedInPlace) {
    StoreConfiguration configuration;
    configuration.AddProduct("a", ProductType::Consumable, {{"GooglePlay", "g.a"}});
    configuration.AddProduct("b", ProductType::NonConsumable, {});
    // The second "a" replaces the type and the whole store id map: "GooglePlay" is gone, and the
    // entry stays at index 0.
    configuration.AddProduct("a", ProductType::Subscription, {{"AppleAppStore", "p.a"}});
    ASSERT_EQ(configuration.products.size(), 2u);
    EXPECT_EQ(configuration.products[0].id, "a");
    EXPECT_EQ(configuration.products[0].type, ProductType::Subscription);
    EXPECT_EQ(configuration.products[0].storeIDs, (StoreConfiguration::StoreIDs{{"AppleAppStore", "p.a"}}));
    EXPECT_EQ(configuration.products[1].id, "b");
    EXPECT_EQ(configuration.Find("b")->type, ProductType::NonConsumable);
    EXPECT_EQ(configuration.Find("c"), nullptr);
}

} // namespace
