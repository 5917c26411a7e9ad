/*
 * Checks the static product catalogue, from the IDs of packs, offers and names to the entries
 * behind them and their registration with the store. A lookup runs in two steps: GetStoreID turns
 * a pack, offer or name into a product ID, and GetProduct finds the entry for it in a map that
 * Create builds. The entries are static objects beside that map and keep their state when it is
 * reset, so a test that changes an entry has to put it back.
 */
#include "game/IAP_Catalog.h"
#include "platform/StoreConfiguration.h"

#include <gtest/gtest.h>

namespace {

using platform::StoreConfiguration;
using vyr::IAP_Catalog;
using vyr::IAP_GemPackID;
using vyr::IAP_OfferID;
using vyr::IAP_ProductID;

// The catalogue is static: every test starts from before its first Create.
struct Catalog : ::testing::Test {
    Catalog() { IAP_Catalog::products.reset(); }
    // Resets on the way out too, so the map built by the last test is not left behind for other
    // suites in the same program.
    ~Catalog() override { IAP_Catalog::products.reset(); }
};

TEST_F(Catalog, StoreIDsOfPacksOffersAndNames) {
    EXPECT_EQ(IAP_Catalog::GetStoreID(IAP_GemPackID::Small), IAP_ProductID::pack_1);
    EXPECT_EQ(IAP_Catalog::GetStoreID(IAP_GemPackID::Mega), IAP_ProductID::pack_5);
    EXPECT_EQ(IAP_Catalog::GetStoreID(IAP_GemPackID::Giga), IAP_ProductID::pack_6);
    // The casts of 7 and -1 name no pack and must end at INVALID instead of some neighbouring
    // product.
    for (const auto pack :
         {IAP_GemPackID::INVALID, static_cast<IAP_GemPackID>(7), static_cast<IAP_GemPackID>(-1)}) {
        EXPECT_EQ(IAP_Catalog::GetStoreID(pack), IAP_ProductID::INVALID) << static_cast<int>(pack);
    }

    const struct {
        IAP_OfferID offer;
        IAP_ProductID product;
    } offers[] = {{IAP_OfferID::SmallA, IAP_ProductID::A_Offer_1},
                  {IAP_OfferID::SmallB, IAP_ProductID::A_Offer_2},
                  {IAP_OfferID::MediumA, IAP_ProductID::B_Offer_1},
                  {IAP_OfferID::MediumB, IAP_ProductID::B_Offer_2},
                  {IAP_OfferID::LargeA, IAP_ProductID::C_Offer_1},
                  {IAP_OfferID::LargeB, IAP_ProductID::C_Offer_2},
                  {IAP_OfferID::HugeA, IAP_ProductID::D_Offer_1},
                  {IAP_OfferID::HugeB, IAP_ProductID::D_Offer_2},
                  {IAP_OfferID::StarterPack, IAP_ProductID::StarterIAP_1},
                  {IAP_OfferID::Event_AutoSpawn, IAP_ProductID::OfferEvent_1a},
                  {IAP_OfferID::None, IAP_ProductID::INVALID},
                  {IAP_OfferID::Completed, IAP_ProductID::INVALID},
                  {static_cast<IAP_OfferID>(12), IAP_ProductID::INVALID}};
    for (const auto& c : offers) {
        EXPECT_EQ(IAP_Catalog::GetStoreID(c.offer), c.product) << static_cast<int>(c.offer);
    }

    // Names have to match to the letter. Lower case, a leading space, an empty name and a number
    // written as text are all refused, so a name from outside cannot reach a product by its
    // numeric value.
    const struct {
        const char* name;
        IAP_ProductID product;
    } names[] = {{"B_Offer_2", IAP_ProductID::B_Offer_2},
                 {"pack_3", IAP_ProductID::pack_3},
                 {"b_offer_2", IAP_ProductID::INVALID},
                 {"13", IAP_ProductID::INVALID},
                 {"", IAP_ProductID::INVALID},
                 {" B_Offer_2", IAP_ProductID::INVALID},
                 {"INVALID", IAP_ProductID::INVALID}};
    for (const auto& c : names) {
        EXPECT_EQ(IAP_Catalog::GetStoreID(c.name), c.product) << '"' << c.name << '"';
    }
}

TEST_F(Catalog, EachProductHasBothStoreIDsTheDefaultPriceAndItsRevenue) {
    const vyr::CatalogProduct& large = IAP_Catalog::offerLargeA;
    EXPECT_EQ(large.ID(), "C_Offer_1");
    EXPECT_EQ(*large.StoreID(StoreConfiguration::GooglePlay), "tarn.well.vyr.coffer1a");
    // The two stores may spell one product differently: here the IDs differ in a capital letter,
    // while the gem pack below uses the same text for both. Neither ID can be derived from the
    // other.
    EXPECT_EQ(*large.StoreID(StoreConfiguration::AppleAppStore), "tarn.well.vyr.COffer1a");
    // A store without an ID gives null, so callers must check before they dereference.
    EXPECT_EQ(large.StoreID("Amazon"), nullptr);
    EXPECT_EQ(large.price, "$4.99");
    EXPECT_EQ(large.type, platform::ProductType::Consumable);

    const vyr::CatalogProduct& pack = IAP_Catalog::gemPack1;
    EXPECT_EQ(*pack.StoreID(StoreConfiguration::GooglePlay), "tarn.well.vyr.diamonds1a");
    EXPECT_EQ(*pack.StoreID(StoreConfiguration::AppleAppStore), "tarn.well.vyr.diamonds1a");
    // 0.99 has no exact binary form. The float nearest to it becomes 0.9900000095367432 as a
    // double, and an exact comparison with the double 0.99 would fail.
    EXPECT_EQ(pack.Revenue(), 0.9900000095367432) << "the float widened, not the decimal";
    EXPECT_EQ(IAP_Catalog::gemPack4.revenue, 19.99f);

    // A product can also be built from a ready map of store IDs, which is taken as given: one
    // store in, one store out, with no second ID filled in.
    const vyr::CatalogProduct ready(IAP_ProductID::pack_2, {{"GooglePlay", "x.y"}}, "$1", 1.0f);
    EXPECT_EQ(ready.ids.size(), 1u);
    EXPECT_EQ(*ready.StoreID("GooglePlay"), "x.y");
}

TEST_F(Catalog, CreateRegistersTheSixteenProductsInOrderAndLookUpsNeedIt) {
    // The entry gemPack1 exists already, but GetProduct searches the map, which is unset until
    // Create runs.
    EXPECT_EQ(IAP_Catalog::GetProduct(IAP_ProductID::pack_1), nullptr) << "nothing before Create";
    StoreConfiguration configuration;
    IAP_Catalog::Create(configuration);
    const std::vector<std::string> expected = {"pack_1",    "pack_2",    "pack_3",       "pack_4",
                                               "pack_5",    "pack_6",    "A_Offer_1",    "A_Offer_2",
                                               "B_Offer_1", "B_Offer_2", "C_Offer_1",    "C_Offer_2",
                                               "D_Offer_1", "D_Offer_2", "StarterIAP_1", "OfferEvent_1a"};
    std::vector<std::string> ids;
    for (const StoreConfiguration::Product& product : configuration.products) {
        ids.push_back(product.id);
        EXPECT_EQ(product.type, platform::ProductType::Consumable) << product.id;
        EXPECT_EQ(product.storeIDs.size(), 2u) << product.id;
        // Goes from the registered name back through GetStoreID to the entry, which ties what the
        // store was told to what the catalogue holds.
        const vyr::CatalogProduct* entry = IAP_Catalog::GetProduct(IAP_Catalog::GetStoreID(product.id));
        // Stops the test on null, as the next check dereferences the entry.
        ASSERT_NE(entry, nullptr) << product.id;
        EXPECT_EQ(product.storeIDs, entry->ids) << product.id;
    }
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(IAP_Catalog::products->size(), 16u);
    EXPECT_EQ(configuration.Find("OfferEvent_1a")->storeIDs.at("GooglePlay"), "tarn.well.vyr.offerevent1a");
    EXPECT_EQ(configuration.Find("pack_7"), nullptr);

    EXPECT_EQ(IAP_Catalog::GetProduct(IAP_ProductID::INVALID), nullptr);
    EXPECT_EQ(IAP_Catalog::GetProduct(static_cast<IAP_ProductID>(4)), nullptr);
    // The overload for gem packs leads to the static entry itself, as the address shows, so
    // changes made through it are seen everywhere.
    EXPECT_EQ(IAP_Catalog::GetProduct(IAP_GemPackID::Huge), &IAP_Catalog::gemPack4);
    EXPECT_EQ(IAP_Catalog::GetProduct(IAP_GemPackID::INVALID), nullptr);

    // A localized price set through the map is the entry's own.
    IAP_Catalog::GetProduct(IAP_ProductID::StarterIAP_1)->price = "1,09 €";
    EXPECT_EQ(IAP_Catalog::starterPack.price, "1,09 €");
    // Restores the default price, because the fixture resets the map but not the entries.
    IAP_Catalog::starterPack.price = "$0.99";

    // The purchase controller builds again at every store start: the same sixteen, once each.
    IAP_Catalog::Create(configuration);
    // Create replaces what the configuration held before; appending would give 32 products.
    EXPECT_EQ(configuration.products.size(), 16u);
    // An empty map is a different state from the unset one at the start of the test, and the
    // lookup has to cope with both.
    IAP_Catalog::products->clear();
    EXPECT_EQ(IAP_Catalog::GetProduct(IAP_ProductID::pack_1), nullptr) << "an empty map finds nothing";
}

TEST_F(Catalog, PricePointsAreTheFourAOffersByRevenue) {
    const auto points = IAP_Catalog::PricePoints();
    // The loop below indexes four elements, so a shorter list has to stop the test here.
    ASSERT_EQ(points.size(), 4u);
    // The key is the revenue as text with two decimals. From each of the four sizes comes the
    // first offer, the one whose product name ends in _1, and the list runs from the cheapest to
    // the dearest.
    const std::pair<std::string, IAP_ProductID> expected[] = {{"1.99", IAP_ProductID::A_Offer_1},
                                                              {"2.99", IAP_ProductID::B_Offer_1},
                                                              {"4.99", IAP_ProductID::C_Offer_1},
                                                              {"9.99", IAP_ProductID::D_Offer_1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(points[i], expected[i]) << i;
    }
}

} // namespace
