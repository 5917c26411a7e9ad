/*
 * Shortens an unsigned integer by working on its decimal digits rather than dividing it, so no
 * floating-point rounding comes in. The short and long forms both go through GetExponent with two
 * decimals and differ only in which name they append.
 */
#include "lib/ExponentExtentions.h"

#include "lib/Exponent.h"

#include <algorithm>

namespace vyr {

std::string ExponentExtentions::ToStringAllDigits(std::uint64_t current) {
    return std::to_string(current);
}

std::string ExponentExtentions::ToStringShortName(std::uint64_t current) {
    return GetExponent(current, true, true, 2);
}

std::string ExponentExtentions::ToStringLongName(std::uint64_t current) {
    return GetExponent(current, false, true, 2);
}

// For 1234567 with two decimals the lead is 1 digit, three digits are kept and the power is 6:
// "1.23 M".
std::string ExponentExtentions::GetExponent(std::uint64_t current, bool abbriviate, bool noZeroLead,
                                            int floating) {
    const std::string digits = std::to_string(current);
    const int length = static_cast<int>(digits.size());
    const int keptDecimals = std::max(floating, 0);
    // A length divisible by three leaves no lead digits. For 123456 noZeroLead makes the lead 3
    // and the power 3.
    int lead = length % 3;
    if (lead == 0 && noZeroLead) {
        lead = 3;
    }
    const int kept = keptDecimals + lead;
    // Numbers with fewer digits than would be kept are returned whole and without a name, such as
    // 12.
    if (length < kept) {
        return digits;
    }
    // The power of the lead group: what the lead digits count in.
    const int power = length - lead;
    std::string text = digits.substr(0, static_cast<std::size_t>(kept));
    if (lead == 0) {
        text.insert(0, "0.");
    } else {
        text.insert(static_cast<std::size_t>(lead), ".");
    }
    const ExponentName& name = Exponent::GetExponent(power);
    text += ' ';
    text += abbriviate ? name.abbr : name.name;
    return text;
}

} // namespace vyr
