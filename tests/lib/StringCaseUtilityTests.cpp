/*
 * Checks two string helpers: one changes the case of a text by a chosen style, the other recovers
 * the values that a format string was filled with.
 */
#include "lib/StringCaseUtility.h"
#include "lib/StringUnformat.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Case = vyr::StringCaseUtility::StringCases;
using vyr::StringCaseUtility;

TEST(StringCaseUtility, ConvertsByTheTable) {
    struct Row {
        const char* text;
        Case stringCase;
        const char* expected;
    };
    // Capitalized and Title differ in what begins a new word. Capitalized counts an apostrophe but
    // not a digit, giving "It'S" and "2nd", while Title does the reverse, giving "Don't" and
    // "1St". Sentences lowers the other letters, as in "ARE", and keeps double spaces, but it
    // drops the tab in the last row.
    for (const Row& row : {
             Row{"Hello World", Case::lower, "hello world"},
             Row{"Hello World", Case::UPPER, "HELLO WORLD"},
             Row{"hello wORLD", Case::Capitalized, "Hello World"},
             Row{"it's a 2nd-try", Case::Capitalized, "It'S A 2nd-Try"},
             Row{"don't STOP x-ray 1st", Case::Title, "Don't Stop X-Ray 1St"},
             Row{"abcd", Case::aLtErNaTiNg, "AbCd"},
             Row{"abcd", Case::InVeRsE, "aBcD"},
             Row{"a", Case::FirstToUpper, "A"},
             Row{"abc", Case::FirstToUpper, "Abc"},
             Row{"hello. how ARE you? fine", Case::Sentences, "Hello. How are you? Fine"},
             Row{"one.  two;\tthree", Case::Sentences, "One.  Two;Three"},
         }) {
        EXPECT_EQ(StringCaseUtility::ConvertCase(row.text, row.stringCase), row.expected) << row.text;
    }
    // A missing text stays missing and does not become an empty string.
    EXPECT_FALSE(StringCaseUtility::FirstCharToUpper(std::optional<std::string>()).has_value());
    // Positions count UTF-16 units: "ä" is one, so "b" after it is at an odd position.
    EXPECT_EQ(StringCaseUtility::ToAlternateCase("\xC3\xA4"
                                                 "bc",
                                                 false),
              "\xC3\xA4"
              "bC");
}

TEST(StringUnformat, RecoversTheValuesOfAFormat) {
    using List = std::vector<std::string>;
    EXPECT_EQ(vyr::StringUnformat::Unformat("Wave 12 of 30", "Wave {0} of {1}"), (List{"12", "30"}));
    // A text that does not match gives an empty list, the same answer as a format without
    // placeholders.
    EXPECT_EQ(vyr::StringUnformat::Unformat("x", "Wave {0}"), List{});
    EXPECT_EQ(vyr::StringUnformat::Unformat("Cost (5.5)", "Cost ({0})"), (List{"5.5"}));
    EXPECT_EQ(vyr::StringUnformat::Unformat("CostX5.5Y", "Cost({0})"), List{}) << "brackets match literally";
    // Values are ordered by placeholder number, not by their place in the text, so "b" comes
    // first.
    EXPECT_EQ(vyr::StringUnformat::Unformat("a-b", "{1}-{0}"), (List{"b", "a"}));
    EXPECT_EQ(vyr::StringUnformat::Unformat("a-b", "{0}-{2}"), (List{"a"})) << "a gap ends the list";
    // The list is read from {0} upwards. Without a {0} it ends at once, although both values
    // matched.
    EXPECT_EQ(vyr::StringUnformat::Unformat("a-b", "{1}-{2}"), List{});
    EXPECT_EQ(vyr::StringUnformat::Unformat("Level", "Level"), List{});
}

} // namespace
