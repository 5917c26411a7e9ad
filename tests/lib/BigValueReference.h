#pragma once

#include "lib/TextFormat.h"

#include <cstdint>
#include <string>

namespace vyrtest {

// The step-by-step arithmetic, comparison and conversions and the general "F"/"N" formatter as they were
// before the fast paths, kept as the reference the fast code is compared with. It counts its own steps and
// safety warnings.
class BigValueReference {
public:
    struct Value {
        double mantissa = 0.0;
        std::int64_t exponent = 0;
    };

    static Value Add(Value a, const Value& b);
    static Value Subtract(Value a, const Value& b);
    // The normalising construction from a double, always through the four phases.
    static Value FromDouble(double x);
    // Regenerate, then normalise.
    static Value MakeSafe(Value v);
    // Products and quotients through MakeSafe.
    static Value Multiply(Value a, const Value& b);
    static Value Divide(Value a, const Value& b);
    // a > b on copies of both operands, scaled until their mantissas are below 10.
    static bool Greater(const Value& a, const Value& b);
    static double ToDouble(const Value& v);
    static float ToFloat(const Value& v);
    static std::string ValueString(const Value& v);
    static std::string ValueStringDecimal(const Value& v);
    // "F<decimals>" / "N<decimals>" of the general formatter.
    static std::string Fixed(double value, int decimals, bool grouping, const vyr::Culture& culture);

    // Warnings "BigValue Safety triggered!" the reference would have logged so far.
    static int warnings;
};

} // namespace vyrtest
