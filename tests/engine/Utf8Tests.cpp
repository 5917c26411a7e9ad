/*
 * Checks that text helpers work on whole UTF-8 characters and that decoding refuses malformed
 * input as a whole. A table runs the counting and cutting helpers over characters of one to four
 * bytes.
 */
#include "engine/Utf8.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Utf8, CountsAndCutsCharactersNotBytes) {
    struct Case {
        std::string text;
        std::size_t characters;
        std::string withoutLast;
        std::string firstTwo;
    };
    const Case cases[] = {
        {"", 0, "", ""},
        {"ab", 2, "a", "ab"},
        {"\xC3\xB6x", 2, "\xC3\xB6", "\xC3\xB6x"},  // ö: two bytes
        {"x\xE2\x82\xAC", 2, "x", "x\xE2\x82\xAC"}, // €: three bytes
        {"\xF0\x9F\x98\x80\xC3\xB6z", 3, "\xF0\x9F\x98\x80\xC3\xB6",
         "\xF0\x9F\x98\x80\xC3\xB6"}, // four bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Utf8::CountCharacters(c.text), c.characters) << c.text;
        // Erasing works in place, so it gets a copy; the empty text must stay empty.
        std::string shorter = c.text;
        engine::Utf8::EraseLastCharacter(shorter);
        EXPECT_EQ(shorter, c.withoutLast) << c.text;
        EXPECT_EQ(engine::Utf8::Prefix(c.text, 2), c.firstTwo) << c.text;
    }
}

TEST(Utf8, DecodesValidTextAndRefusesBrokenSequences) {
    const auto decoded = engine::Utf8::Decode("a\xC3\xB6\xE2\x82\xAC\xF0\x9F\x98\x80");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, (std::vector<char32_t>{U'a', 0xF6, 0x20AC, 0x1F600}));
    // In order: a sequence cut short, a stray continuation byte, an overlong form, a surrogate, a
    // value above U+10FFFF, a byte UTF-8 never uses, and a lead byte without its continuation.
    for (const std::string& broken :
         {std::string("\xC3"), std::string("\x80"), std::string("\xC0\xAF"), std::string("\xED\xA0\x80"),
          std::string("\xF4\x90\x80\x80"), std::string("\xFF"), std::string("\xE2\x28\xA1")}) {
        // The cast through unsigned char prints 0xFF as 255, not -1.
        EXPECT_FALSE(engine::Utf8::Decode(broken)) << static_cast<int>(static_cast<unsigned char>(broken[0]));
    }
}

} // namespace
