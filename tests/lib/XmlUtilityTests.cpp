/*
 * Exercises XmlUtility on one small record: reading it from base64, with or without compression,
 * writing it back, finding nodes by XPath, and reading or changing attributes and text. Most
 * failures are reported by an empty result or false, while a bad base64 text and malformed XML
 * given to the reader throw. The tests that change the document parse their own copy of Record, so
 * none depends on another.
 */
#include "lib/SerializationExtensions.h"
#include "lib/XmlUtility.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using vyr::Bytes;
using vyr::XmlUtility;

// The offers element holds two Offer entries whose states share the start "old", and one Other
// without a state, so that searches by name, by part of a value and by a missing attribute give
// different answers.
const char* const Record =
    "<PremiumCurrency>"
    "<starterPackOfferStarted>2023-04-05T10:11:12Z</starterPackOfferStarted>"
    "<offers><Offer id=\"pack_1\" state=\"old_a\" /><Offer id=\"pack_2\" state=\"old_b\" />"
    "<Other id=\"pack_3\" /></offers>"
    "<empty />"
    "</PremiumCurrency>";

// Compresses first and encodes afterwards, the reverse of what XMLFromBase64 has to undo.
std::string Base64Of(const std::string& xml, bool compress) {
    Bytes bytes(xml.begin(), xml.end());
    vyr::ZipUtility::HandeCompression(compress, bytes);
    return vyr::SerializationExtensions::ToStringBase64(bytes);
}

TEST(XmlUtilityTest, DocumentFromBase64) {
    for (const bool compressed : {false, true}) {
        const auto document = XmlUtility::XMLFromBase64(Base64Of(Record, compressed), compressed, nullptr);
        ASSERT_TRUE(document);
        EXPECT_STREQ(document->first_child().name(), "PremiumCurrency");
    }
    // Empty input, an element that is not closed, and plain bytes declared as compressed all give
    // no document. Only the text that is not base64 at all throws.
    EXPECT_FALSE(XmlUtility::XMLFromBase64("", false, nullptr));
    EXPECT_FALSE(XmlUtility::XMLFromBase64(Base64Of("<a>", false), false, nullptr));
    EXPECT_FALSE(XmlUtility::XMLFromBase64(Base64Of(Record, false), true, nullptr));
    EXPECT_THROW(XmlUtility::XMLFromBase64("*", false, nullptr), std::invalid_argument);
}

TEST(XmlUtilityTest, DocumentToBase64AndBack) {
    const auto document = XmlUtility::XMLFromBase64(Base64Of(Record, false), false, nullptr);
    const std::string text = XmlUtility::XMLToBase64Array(*document, true, nullptr);
    const auto again = XmlUtility::XMLFromBase64(text, true, nullptr);
    ASSERT_TRUE(again);
    EXPECT_TRUE(XmlUtility::FindNode(*again, "//Offer[@id='pack_2']"));
}

TEST(XmlUtilityTest, FindNodesAndDates) {
    const pugi::xml_document document = XmlUtility::CreateXmlReader(std::string_view(Record));
    EXPECT_EQ(XmlUtility::FindNodes(document, "/PremiumCurrency/offers/*").size(), 3u);
    // "][" is not valid XPath; it gives no nodes instead of letting an exception out.
    EXPECT_TRUE(XmlUtility::FindNodes(document, "][").empty());
    EXPECT_FALSE(XmlUtility::FindNode(document, "]["));
    const auto started = XmlUtility::GetDateTime(XmlUtility::FindNode(document, "//starterPackOfferStarted"));
    EXPECT_EQ(started, vyr::DateTime::FromParts(2023, 4, 5, 10, 11, 12, vyr::DateTimeKind::Utc));
    // No date comes from an empty element, a node that was not found, or an element that holds
    // only other elements.
    EXPECT_FALSE(XmlUtility::GetDateTime(XmlUtility::FindNode(document, "//empty")));
    EXPECT_FALSE(XmlUtility::GetDateTime(XmlUtility::FindNode(document, "//missing")));
    EXPECT_FALSE(XmlUtility::GetDateTime(XmlUtility::FindNode(document, "//offers")));
}

TEST(XmlUtilityTest, ReadAndReplaceAttributeValues) {
    pugi::xml_document document = XmlUtility::CreateXmlReader(std::string_view(Record));
    EXPECT_EQ(XmlUtility::ReadAttributeValue(document, "/PremiumCurrency/offers", "Offer", "state", "old_b"),
              "old_b");
    EXPECT_FALSE(
        XmlUtility::ReadAttributeValue(document, "/PremiumCurrency/offers", "Offer", "state", "new"));
    // Other has no state attribute, and that does not count as a match even for an empty search
    // text.
    EXPECT_FALSE(XmlUtility::ReadAttributeValue(document, "/PremiumCurrency/offers", "Other", "state", ""));
    EXPECT_TRUE(XmlUtility::ReplaceAttributeValue(document, "/PremiumCurrency/offers", "Offer", "state",
                                                  "old", "new"));
    // The whole value is replaced, not just the matching part: "old_a" becomes "new" and not
    // "new_a". Both offers change in one call, so the second replacement below finds no "old"
    // left.
    EXPECT_EQ(XmlUtility::FindNodes(document, "//Offer[@state='new']").size(), 2u);
    EXPECT_FALSE(
        XmlUtility::ReplaceAttributeValue(document, "/PremiumCurrency/offers", "Offer", "state", "old", "x"));
    const pugi::xml_node offer = XmlUtility::FindNode(document, "//Offer");
    // A part of the value is enough to match, and the full value comes back: "pack" finds
    // "pack_1". An empty search text matches too, as the last line shows.
    EXPECT_EQ(XmlUtility::ReadValueInAttribute(offer, "id", "pack"), "pack_1");
    EXPECT_TRUE(XmlUtility::ReplaceValueInAttribute(offer, "id", "pack_1", "pack_9"));
    EXPECT_EQ(XmlUtility::ReadValueInAttribute(offer, "id", ""), "pack_9");
}

TEST(XmlUtilityTest, ChangeNodeOnlyOnANodeWithoutChildren) {
    pugi::xml_document document = XmlUtility::CreateXmlReader(std::string_view(Record));
    EXPECT_TRUE(XmlUtility::ChangeNode(document, "//empty", "filled"));
    EXPECT_STREQ(XmlUtility::FindNode(document, "//empty").child_value(), "filled");
    // Setting text here would have to deal with the offers inside, so the call refuses and returns
    // false.
    EXPECT_FALSE(XmlUtility::ChangeNode(document, "//offers", "x"));
    EXPECT_FALSE(XmlUtility::ChangeNode(document, "//missing", "x"));
}

TEST(XmlUtilityTest, ReaderTakesFragmentsAndRejectsMalformedText) {
    // Two elements side by side have no single root, yet the reader accepts them and keeps both.
    const pugi::xml_document document = XmlUtility::CreateXmlReader(std::string_view("<a /><b />"));
    EXPECT_STREQ(document.last_child().name(), "b");
    EXPECT_THROW(XmlUtility::CreateXmlReader(std::string_view("<a><b></a>")), vyr::RecordReadError);
}

} // namespace
