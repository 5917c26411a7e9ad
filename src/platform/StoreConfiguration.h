#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

// The kind of a store product.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The products the in-app store is initialised with: each with the game's id, its kind and its id in
// each store. Plain data; the store connection reads it.
struct StoreConfiguration {
    // Store name to the product's id in that store.
    using StoreIDs = std::map<std::string, std::string>;

    static constexpr const char* AppleAppStore = "AppleAppStore";
    static constexpr const char* GooglePlay = "GooglePlay";

    struct Product {
        std::string id;
        ProductType type = ProductType::Consumable;
        StoreIDs storeIDs;
    };

    // In the order they were added; ids are unique.
    std::vector<Product> products;

    // A product whose id is already there is replaced in its place, so building again gives the same list.
    void AddProduct(std::string id, ProductType type, StoreIDs storeIDs);
    // None when no product has that id.
    const Product* Find(const std::string& id) const;
};

} // namespace platform
