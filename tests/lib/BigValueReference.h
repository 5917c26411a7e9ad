#pragma once

#include "lib/TextFormat.h"

#include <cstdint>
#include <string>

namespace vyrtest {

// The step-by-step addition and subtraction and the general "F"/"N" formatter as they were before the
// fast paths, kept as the reference the fast code is compared with. It counts its own steps and
// safety warnings.
class BigValueReference {
public:
    struct Value {
        double mantissa = 0.0;
        std::int64_t exponent = 0;
    };

    static Value Add(Value a, const Value& b);
    static Value Subtract(Value a, const Value& b);
    static std::string ValueString(const Value& v);
    static std::string ValueStringDecimal(const Value& v);
    // "F<decimals>" / "N<decimals>" of the general formatter.
    static std::string Fixed(double value, int decimals, bool grouping, const vyr::Culture& culture);

    // Warnings "BigValue Safety triggered!" the reference would have logged so far.
    static int warnings;
};

} // namespace vyrtest
