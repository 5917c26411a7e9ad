#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vyr {

struct Culture;

// The name of one power of a thousand.
struct ExponentName {
    std::int32_t digits;
    std::string_view abbr;
    std::string_view name;
};

// Names of the powers of a thousand used by the big-number texts.
class Exponent {
public:
    static constexpr std::int32_t ExponentMax = 309;
    static constexpr std::size_t Count = 104;

    // Entry i names 10^(3 i); entry 0 has empty names.
    static const std::array<ExponentName, Count>& Exponents();
    static const ExponentName& Infinity();

    // Entry 0 up to 0, entry exponent / 3 up to 308, Infinity from 309 (entry 103 is never returned).
    static const ExponentName& GetExponent(std::int64_t exponent);

    // A compact text with letter suffixes ("1.5K", "12b"); format gets the value as {0} and the suffix
    // as {1}. Without a culture the invariant one is used.
    static std::string GetExponentShort(float value, int exponent, std::string_view format,
                                        const Culture* formatProvider = nullptr);

    // Used by GetExponentShort. 0 gives "", 1 to 25 one letter after 'a', then two letters; throws
    // std::out_of_range below 0 or above 702.
    static std::string ToBase26(int i);
};

} // namespace vyr
