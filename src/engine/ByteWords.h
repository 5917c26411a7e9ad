#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

// Looks at eight bytes at once, so a scan for the few bytes that need care skips ordinary text a word at
// a time. The tests say whether such a byte is among the eight, not where.
struct ByteWords {
    static constexpr std::size_t size = 8;

    static std::uint64_t Load(const char* bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, size);
        return word;
    }
    // Whether a byte of the word is below `limit` (at most 128).
    static constexpr bool AnyBelow(std::uint64_t word, unsigned limit) {
        return ((word - ones * limit) & ~word & highs) != 0;
    }
    static constexpr bool Any(std::uint64_t word, unsigned char byte) {
        return AnyBelow(word ^ (ones * byte), 1);
    }

private:
    static constexpr std::uint64_t ones = 0x0101010101010101ull;
    static constexpr std::uint64_t highs = 0x8080808080808080ull;
};

} // namespace engine
