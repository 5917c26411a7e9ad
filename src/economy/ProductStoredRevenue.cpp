// The record's catalogue revenue: the catalogue is the economy's, so this constructor lives with it.
#include "economy/IAP_Catalog.h"
#include "game/ProductStored.h"

namespace vyr {

ProductStored::ProductStored(const platform::StoreProduct& product, DateTime timestamp)
    : ProductStored(product, timestamp, [&product] {
          const CatalogProduct* known =
              product.definition ? IAP_Catalog::GetProduct(IAP_Catalog::GetStoreID(product.definition->id))
                                 : nullptr;
          const double catalogue = known != nullptr ? known->Revenue() : 0.0;
          return catalogue != 0.0 ? catalogue : product.metadata.localizedPrice;
      }()) {}

} // namespace vyr
