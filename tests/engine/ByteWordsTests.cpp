/*
 * Compares the searches that look at 8 or 16 bytes at once with plain loops that look at one byte
 * after another. The loops are the reference, so a test passes when both give the same answer for
 * the same bytes. The input puts each byte value in each place on chosen backgrounds, and the
 * 8-byte search gets random words on top.
 */
#include "engine/ByteWords.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

using engine::ByteWords;

// The bytes are unsigned, so 0x80 and above are not below any of the limits used here.
bool AnyBelowByByte(const std::array<unsigned char, 8>& bytes, unsigned limit) {
    for (const unsigned char b : bytes) {
        if (b < limit) {
            return true;
        }
    }
    return false;
}

bool AnyByByte(const std::array<unsigned char, 8>& bytes, unsigned char wanted) {
    for (const unsigned char b : bytes) {
        if (b == wanted) {
            return true;
        }
    }
    return false;
}

// A failed ASSERT leaves only this helper, so the loops of the caller go on with the next bytes.
void ExpectSameAsByteByByte(const std::array<unsigned char, 8>& bytes) {
    const std::uint64_t word = ByteWords::Load(reinterpret_cast<const char*>(bytes.data()));
    for (const unsigned limit : {1u, 0x20u, 0x21u, 0x80u}) {
        ASSERT_EQ(ByteWords::AnyBelow(word, limit), AnyBelowByByte(bytes, limit)) << std::hex << word;
    }
    for (const unsigned char wanted : {0x00, 0x26, 0x3C, 0x3E, 0x5C, 0x7F, 0xEF, 0xFF}) {
        ASSERT_EQ(ByteWords::Any(word, wanted), AnyByByte(bytes, wanted)) << std::hex << word;
    }
}

// Borrows between neighbouring bytes are where such tests go wrong: every byte in every place, next to
// the bytes around the limits.
TEST(ByteWordsTest, AgreesWithAByteByByteLookEverywhere) {
    const unsigned char around[] = {0x00, 0x01, 0x1F, 0x20, 0x21, 0x25, 0x27,
                                    0x7E, 0x7F, 0x80, 0x81, 0xEE, 0xFF};
    for (const unsigned char background : around) {
        for (int value = 0; value < 256; ++value) {
            for (std::size_t place = 0; place < 8; ++place) {
                std::array<unsigned char, 8> bytes;
                bytes.fill(background);
                bytes[place] = static_cast<unsigned char>(value);
                ExpectSameAsByteByByte(bytes);
            }
        }
    }
    // The fixed seed gives the same 20000 words on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int n = 0; n < 20000; ++n) {
        std::array<unsigned char, 8> bytes;
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(random());
        }
        ExpectSameAsByteByByte(bytes);
    }
}

} // namespace

namespace {

using engine::ByteBlocks;

bool BlockByByte(const std::array<unsigned char, 16>& bytes, unsigned char limit, unsigned char a,
                 unsigned char b) {
    for (const unsigned char c : bytes) {
        if (c < limit || c == a || c == b) {
            return true;
        }
    }
    return false;
}

// Every byte value in every place of a block, on backgrounds either side of the limit and of 0x80 (where
// a signed compare would go wrong).
TEST(ByteBlocksTest, AgreesWithAByteByByteLookEverywhere) {
    const unsigned char around[] = {0x00, 0x1F, 0x20, 0x21, 0x5B, 0x7E, 0x7F, 0x80, 0xEE, 0xEF, 0xFF};
    // On 0x00 and 0x1F the answer is true whatever is placed, since the other 15 bytes are below
    // both limits. On 0x80 the placed byte alone decides.
    for (const unsigned char background : around) {
        for (int value = 0; value < 256; ++value) {
            for (std::size_t place = 0; place < ByteBlocks::size; ++place) {
                std::array<unsigned char, 16> bytes;
                bytes.fill(background);
                bytes[place] = static_cast<unsigned char>(value);
                const char* block = reinterpret_cast<const char*>(bytes.data());
                // The inner parentheses keep the comma between the template arguments from
                // splitting the macro's arguments.
                ASSERT_EQ((ByteBlocks::AnyBelowOr<'\\', 0x7F>(block, 0x21)),
                          BlockByByte(bytes, 0x21, '\\', 0x7F))
                    << value << " at " << place;
                ASSERT_EQ((ByteBlocks::AnyBelowOr<'&', 0xEF>(block, 0x20)),
                          BlockByByte(bytes, 0x20, '&', 0xEF))
                    << value << " at " << place;
            }
        }
    }
}

} // namespace
