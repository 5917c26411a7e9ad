#pragma once

#include <cstdint>
#include <string>

namespace vyr {

// Texts of unsigned integers with the name of their power of a thousand ("1.23 M", "123.45 K").
class ExponentExtentions {
public:
    static std::string ToStringAllDigits(std::uint64_t current);
    static std::string ToStringShortName(std::uint64_t current);
    static std::string ToStringLongName(std::uint64_t current);
    // Keeps `floating` decimals, cut off; noZeroLead shows 123.45 K rather than 0.12 M.
    static std::string GetExponent(std::uint64_t current, bool abbriviate, bool noZeroLead, int floating);
};

} // namespace vyr
