/*
 * Pins the equality, the hash and the stored XML of a drop. One helper turns a drop into raw XML
 * text and the other parses text back, so the two directions are checked apart, against literal
 * strings, and a mistake made alike in both cannot cancel out.
 */
#include "game/DropResult.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>

namespace {

using vyr::BigValue;
using vyr::CardID;
using vyr::DropResult;

std::string Written(const DropResult& drop) {
    pugi::xml_document doc;
    drop.WriteXml(doc.append_child("DropResult"));
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

// The target starts as a gems drop worth 9, so results with another card or a zero value show that
// ReadXml replaces what the object held before.
DropResult Read(const std::string& xml) {
    pugi::xml_document doc;
    // EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns one.
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    DropResult drop(CardID::C_Gems, BigValue(9.0));
    drop.ReadXml(doc.first_child());
    return drop;
}

TEST(DropResultTest, EqualWhenTheCardAndTheValueMatchAndHashedByCard) {
    const DropResult money(CardID::C_Money, BigValue(50.0));
    EXPECT_EQ(money, DropResult(CardID::C_Money, BigValue(50.0)));
    EXPECT_NE(money, DropResult(CardID::C_Money, BigValue(60.0)));
    EXPECT_NE(money, DropResult(CardID::R_Money, BigValue(50.0)));
    // Unequal drops may share a hash, while equal drops must; hashing the card alone keeps that
    // rule.
    EXPECT_EQ(std::hash<DropResult>()(money),
              std::hash<DropResult>()(DropResult(CardID::C_Money, BigValue(60.0))));
}

TEST(DropResultTest, StoredFormWritesTheValueOnlyAboveZero) {
    struct Case {
        const char* name;
        DropResult drop;
        std::string xml;
        DropResult readBack;
    };
    // Stored as 2.5 with exponent 6, since 2.5 times 10 to the 6th is 2500000.
    BigValue big(2500000.0); // 2.5 M
    for (const Case& c : {
             Case{"a tower card", DropResult(CardID::C_TowerSTC, BigValue()),
                  "<DropResult><id>C_TowerSTC</id></DropResult>", DropResult(CardID::C_TowerSTC, BigValue())},
             Case{"a negative value", DropResult(CardID::C_Money, BigValue(-5.0)),
                  "<DropResult><id>C_Money</id></DropResult>", DropResult(CardID::C_Money, BigValue())},
             Case{"a big value", DropResult(CardID::C_Money, big),
                  "<DropResult><id>C_Money</id><value><coreValue>2.5</coreValue><coreExponent>6</"
                  "coreExponent></value>"
                  "</DropResult>",
                  DropResult(CardID::C_Money, big)},
         }) {
        EXPECT_EQ(Written(c.drop), c.xml) << c.name;
        // Not a full round trip: -5 is left out of the XML and so comes back as 0.
        EXPECT_EQ(Read(c.xml), c.readBack) << c.name;
    }
}

TEST(DropResultTest, UnknownCardsReadAsInvalidAndBrokenNumbersAsZero) {
    EXPECT_EQ(Read("<DropResult><id>C_Dragon</id></DropResult>"), DropResult());
    EXPECT_EQ(Read("<DropResult><id></id></DropResult>"), DropResult());
    EXPECT_EQ(Read("<DropResult><id>C_Gems</id><value><coreValue>x</coreValue><coreExponent>3</coreExponent>"
                   "</value></DropResult>"),
              DropResult(CardID::C_Gems, BigValue()));
}

} // namespace
