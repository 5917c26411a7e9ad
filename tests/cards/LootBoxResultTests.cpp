/*
 * Checks a rolled result as a whole, with its regular, premium and rewarded parts. One test stores
 * a result and copies it, the other runs replacement rows over all parts.
 */
#include "game/DropReplacer.h"
#include "game/LootBoxResult.h"
#include "lib/SerializationExtensions.h"
#include "lib/XmlUtility.h"

#include <gtest/gtest.h>

namespace {

using vyr::BigValue;
using vyr::CardID;
using vyr::DropResult;
using vyr::LootBoxResult;

TEST(LootBoxResultTest, OnlyPartsWithDropsAreStoredAndMissingOnesReadEmpty) {
    LootBoxResult result;
    result.resultRegular = {DropResult(CardID::C_Money, BigValue(10.0)),
                            DropResult(CardID::C_TowerSTC, BigValue())};
    result.resultRV = {DropResult(CardID::R_TowerSTC, BigValue())};
    vyr::Bytes xml;
    vyr::XmlUtility::ObjectToXMLStream(result, xml);
    const std::string text(xml.begin(), xml.end());
    EXPECT_NE(text.find("<resultRegular>"), std::string::npos);
    // Searched without the bracket, so an empty element in any spelling would fail as well.
    EXPECT_EQ(text.find("resultPremium"), std::string::npos);
    EXPECT_NE(text.find("<resultRV>"), std::string::npos);

    const LootBoxResult copy = vyr::SerializationExtensions::DeepCopy(result);
    EXPECT_EQ(copy.resultRegular, result.resultRegular);
    EXPECT_TRUE(copy.resultPremium.empty());
    EXPECT_EQ(copy.resultRV, result.resultRV);
    // Two regular drops, no premium one and one rewarded.
    EXPECT_EQ(copy.AllResults().size(), 3u);
}

TEST(LootBoxResultTest, ReplacersChangeEveryPartInOrderWhateverTheValue) {
    LootBoxResult result;
    result.resultRegular = {DropResult(CardID::C_Gems, BigValue(7.0)),
                            DropResult(CardID::C_Money, BigValue(1.0))};
    result.resultPremium = {DropResult(CardID::C_Gems, BigValue(3.0))};
    result.resultRV = {DropResult(CardID::R_Gems, BigValue(3.0))};
    // The second row picks up what the first one made: 7 gems become 100 medium currency, which
    // then become 5 of the epic kind. The amount is set, not scaled, so the premium part's 3 gems
    // end at 5 too.
    const std::vector<vyr::DropReplacer> rows = {{CardID::C_Gems, CardID::C_MediumCurrency, 100},
                                                 {CardID::C_MediumCurrency, CardID::E_MediumCurrency, 5}};
    result.Replace(rows);
    const DropResult chained(CardID::E_MediumCurrency, BigValue(5.0));
    EXPECT_EQ(result.resultRegular, (std::vector{chained, DropResult(CardID::C_Money, BigValue(1.0))}));
    EXPECT_EQ(result.resultPremium, std::vector{chained}) << "rows apply in order";
    // Rows match the exact card; R_Gems is not C_Gems and stays.
    EXPECT_EQ(result.resultRV, std::vector{DropResult(CardID::R_Gems, BigValue(3.0))});
}

} // namespace
