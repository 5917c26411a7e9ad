/*
 * Turns a box into its payload text, reads it back and compares the two, then feeds the reader
 * text that it must refuse with an empty optional.
 */
#include "game/RemoteLootbox.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteLootboxTest, PayloadReadsBackWithItsTextAsIdentity) {
    vyr::RemoteLootbox box;
    box.name = "offer_7";
    box.boxType = vyr::LootBoxType::Master;
    box.drops.resultRegular = {vyr::DropResult(vyr::CardID::C_Money, vyr::BigValue(120.0)),
                               vyr::DropResult(vyr::CardID::E_TowerSTC, vyr::BigValue())};
    const std::string payload = box.ToPayload();
    EXPECT_GT(payload.size(), 180u) << "the queue tells payloads from names by length";
    const std::optional<vyr::RemoteLootbox> read = vyr::RemoteLootbox::FromPayload(payload);
    ASSERT_TRUE(read);
    // The identity is the whole payload text, not the short name.
    EXPECT_EQ(read->ID(), payload);
    EXPECT_EQ(read->Name(), "offer_7");
    EXPECT_EQ(read->BoxType(), vyr::LootBoxType::Master);
    EXPECT_EQ(read->drops.resultRegular, box.drops.resultRegular);
    EXPECT_EQ(read->BaseCount(), 2);
    EXPECT_EQ(read->PremiumCount(), 0);
    EXPECT_FALSE(read->RerollAllowed());
    EXPECT_EQ(read->CalculateRerollPrice(nullptr, true), vyr::BigValue(88888888.0));

    // At 200 characters this is as long as a payload, so its length alone does not get it refused.
    EXPECT_FALSE(vyr::RemoteLootbox::FromPayload(std::string(200, 'A')));
    EXPECT_FALSE(vyr::RemoteLootbox::FromPayload("not base64 at all!"));
}

} // namespace
