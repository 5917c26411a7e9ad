#pragma once

#include "game/CatalogProduct.h"
#include "game/IAP_GemPackID.h"
#include "game/IAP_OfferID.h"
#include "game/IAP_ProductID.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
struct StoreConfiguration;
}

namespace vyr {

// The store products the game sells, all consumable: six gem packs, the old offer ladder's eight offers
// (also behind the remote timed offers), the starter pack and one event pack.
class IAP_Catalog {
public:
    static constexpr std::string_view IAP_ProjectStorePrefix = "tarn.well.vyr.";

    static inline CatalogProduct gemPack1{IAP_ProductID::pack_1, "diamonds1a", "$0.99", 0.99f};
    static inline CatalogProduct gemPack2{IAP_ProductID::pack_2, "diamonds2a", "$2.99", 2.99f};
    static inline CatalogProduct gemPack3{IAP_ProductID::pack_3, "diamonds3a", "$5.99", 5.99f};
    static inline CatalogProduct gemPack4{IAP_ProductID::pack_4, "diamonds4a", "$19.99", 19.99f};
    static inline CatalogProduct gemPack5{IAP_ProductID::pack_5, "diamonds5a", "$49.99", 49.99f};
    static inline CatalogProduct gemPack6{IAP_ProductID::pack_6, "diamonds6a", "$99.99", 99.99f};
    static inline CatalogProduct offerSmallA{IAP_ProductID::A_Offer_1, "$1.99", 1.99f, "AOffer1a",
                                             "aoffer1a"};
    static inline CatalogProduct offerSmallB{IAP_ProductID::A_Offer_2, "$0.99", 0.99f, "AOffer2a",
                                             "aoffer2a"};
    static inline CatalogProduct offerMediumA{IAP_ProductID::B_Offer_1, "$2.99", 2.99f, "BOffer1a",
                                              "boffer1a"};
    static inline CatalogProduct offerMediumB{IAP_ProductID::B_Offer_2, "$2.99", 2.99f, "BOffer2a",
                                              "boffer2a"};
    static inline CatalogProduct offerLargeA{IAP_ProductID::C_Offer_1, "$4.99", 4.99f, "COffer1a",
                                             "coffer1a"};
    static inline CatalogProduct offerLargeB{IAP_ProductID::C_Offer_2, "$4.99", 4.99f, "COffer2a",
                                             "coffer2a"};
    static inline CatalogProduct offerHugeA{IAP_ProductID::D_Offer_1, "$9.99", 9.99f, "DOffer1a", "doffer1a"};
    static inline CatalogProduct offerHugeB{IAP_ProductID::D_Offer_2, "$9.99", 9.99f, "DOffer2a", "doffer2a"};
    static inline CatalogProduct starterPack{IAP_ProductID::StarterIAP_1, "starteriap1", "$0.99", 0.99f};
    static inline CatalogProduct eventPack1a{IAP_ProductID::OfferEvent_1a, "$4.99", 4.99f, "OfferEvent1a",
                                             "offerevent1a"};

    // The registered products (the entries above); none until Create.
    static inline std::optional<std::map<IAP_ProductID, CatalogProduct*>> products;

    // A new map with every product, each also added to the store configuration, in catalogue order.
    static void Create(platform::StoreConfiguration& configuration);
    // Adds each product to the map (made when missing) and to the store configuration.
    static void Handle(platform::StoreConfiguration& configuration,
                       std::initializer_list<CatalogProduct*> add);

    // None before Create, for INVALID and for an id not registered.
    static CatalogProduct* GetProduct(IAP_ProductID id);
    static CatalogProduct* GetProduct(IAP_GemPackID pack) { return GetProduct(GetStoreID(pack)); }
    // Small..Giga give pack_1..pack_6; anything else INVALID.
    static IAP_ProductID GetStoreID(IAP_GemPackID pack);
    // The ladder's offers, the starter pack and the event pack; INVALID for None, Completed and others.
    static IAP_ProductID GetStoreID(IAP_OfferID offer);
    // The value of that exact name; INVALID for anything else (digits included).
    static IAP_ProductID GetStoreID(std::string_view name);
    // The editor's choice of price points: the four A offers, each labelled with its revenue.
    static std::vector<std::pair<std::string, IAP_ProductID>> PricePoints();
};

} // namespace vyr
