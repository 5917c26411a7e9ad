#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Sixteen bytes at once (one vector where the processor has them, else two words): whether one of them
// is below `limit` (at most 128) or is one of `bytes`. Long saved texts are mostly plain, so the
// scan for the bytes that need care spends its time here.
struct ByteBlocks {
    static constexpr std::size_t size = 16;

    template <unsigned char... bytes>
    static bool AnyBelowOr(const char* block, unsigned char limit) {
#if defined(__SSE2__)
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        // A byte is at least `limit` where the larger of it and `limit` is the byte itself.
        const __m128i atLeast = _mm_cmpeq_epi8(_mm_max_epu8(v, _mm_set1_epi8(static_cast<char>(limit))), v);
        __m128i found = _mm_setzero_si128();
        ((found = _mm_or_si128(found, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(bytes))))), ...);
        return _mm_movemask_epi8(atLeast) != 0xFFFF || _mm_movemask_epi8(found) != 0;
#else
        return InWord<bytes...>(ByteWords::Load(block), limit) ||
               InWord<bytes...>(ByteWords::Load(block + ByteWords::size), limit);
#endif
    }

private:
    template <unsigned char... bytes>
    static bool InWord(std::uint64_t word, unsigned char limit) {
        return ByteWords::AnyBelow(word, limit) || (ByteWords::Any(word, bytes) || ...);
    }
};

} // namespace engine
