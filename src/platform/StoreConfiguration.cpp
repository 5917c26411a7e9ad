/*
 * Builds and searches the store's product list by linear search on the id, one entry per id, in
 * the order of first adding.
 */
#include "platform/StoreConfiguration.h"

#include <algorithm>
#include <utility>

namespace platform {

void StoreConfiguration::AddProduct(std::string id, ProductType type, StoreIDs storeIDs) {
    Product product{std::move(id), type, std::move(storeIDs)};
    const auto same = std::find_if(products.begin(), products.end(),
                                   [&product](const Product& p) { return p.id == product.id; });
    if (same != products.end()) {
        *same = std::move(product);
        return;
    }
    products.push_back(std::move(product));
}

const StoreConfiguration::Product* StoreConfiguration::Find(const std::string& id) const {
    const auto found =
        std::find_if(products.begin(), products.end(), [&id](const Product& p) { return p.id == id; });
    // Points into the vector, so an AddProduct that makes it grow can leave the pointer dangling.
    return found != products.end() ? &*found : nullptr;
}

} // namespace platform
