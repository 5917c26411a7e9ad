#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vyr {

// A number far beyond the range of a double: mantissa coreValue times 10^coreExponent. Normal form keeps
// the exponent a non-negative multiple of 3, with the mantissa in [1, 1000) from 1000 up; everything
// below 1000 (fractions, zero, every negative number) has exponent 0. Main thread only.
class BigValue {
public:
    static constexpr const char* RecordName = "BigValue";

    BigValue() = default;
    // The usual way to make one: mantissa x, exponent 0, normalised. Below 1000 (fractions, zero, every
    // negative number, NaN) that is x itself: inline, as damage and prices make such values all the time.
    BigValue(double x) {
        if (x >= 1000.0) {
            Normalise(x);
        } else {
            coreValue = x;
        }
    }

    double CoreValue() const { return coreValue; }
    void SetCoreValue(double mantissa) { coreValue = mantissa; }
    std::int64_t CoreExponent() const { return coreExponent; }
    void SetCoreExponent(std::int64_t exponent) { coreExponent = exponent; }

    // Reading regenerates the stored value first and gives the mantissa only (ToDouble gives the number).
    double Value();
    // Writes the mantissa, keeps the exponent, and normalises.
    void Value(double mantissa);
    double value() { return Value(); }
    void value(double mantissa) { Value(mantissa); }

    std::string ValueString() const;
    std::string ValueStringDecimal() const;
    // For composite formats: the display text.
    std::string ToString() const { return ValueString(); }

    void Regenerate();
    void SetValue(const BigValue& v);
    void AddValue(const BigValue& v);
    void SubtractValue(const BigValue& v);
    void MultiplyValue(const BigValue& v);
    // A zero divisor leaves the value as it is (apart from normalising).
    void DivideValue(const BigValue& v);
    // Owners of loaded balances call this: stored values are read back without normalising.
    void MakeSafe();

    static BigValue Min(const BigValue& a, const BigValue& b);
    static BigValue Max(const BigValue& a, const BigValue& b);
    static BigValue MaxValue();
    static BigValue Pow(const BigValue& f, int p);
    static BigValue Lerp(const BigValue& a, const BigValue& b, float t);

    bool Equals(const BigValue& other) const {
        return coreExponent == other.coreExponent && coreValue == other.coreValue;
    }
    // -1 when less, 0 when the stored fields are equal, 1 otherwise.
    int CompareTo(const BigValue& other) const;
    std::int32_t GetHashCode() const;

    double ToDouble() const;
    float ToFloat() const;
    std::int32_t ToInt() const;
    std::int64_t ToLong() const;
    BigValue Ceiled() const;
    BigValue Floored() const;
    void Ceil();
    void Floor();

    friend BigValue operator+(BigValue a, const BigValue& b) {
        a.AddValue(b);
        return a;
    }
    friend BigValue operator-(BigValue a, const BigValue& b) {
        a.SubtractValue(b);
        return a;
    }
    friend BigValue operator*(BigValue a, const BigValue& b) {
        a.MultiplyValue(b);
        return a;
    }
    friend BigValue operator/(BigValue a, const BigValue& b) {
        a.DivideValue(b);
        return a;
    }
    // Exact comparison of the stored fields.
    friend bool operator==(const BigValue& a, const BigValue& b) { return a.Equals(b); }
    // Ordering is right for values in normal form; mantissas are scaled down only.
    friend bool operator>(const BigValue& a, const BigValue& b) { return Greater(a, b); }
    friend bool operator<(const BigValue& a, const BigValue& b) { return Greater(b, a); }
    friend bool operator>=(const BigValue& a, const BigValue& b) { return Greater(a, b) || a == b; }
    friend bool operator<=(const BigValue& a, const BigValue& b) { return Greater(b, a) || a == b; }

    // The saved record's fields.
    template <class V>
    void Visit(V& v) {
        v("coreValue", coreValue);
        v("coreExponent", coreExponent);
    }

private:
    // The normalising setter: the mantissa becomes `mantissa`, the exponent stays, then four phases.
    void Normalise(double mantissa);
    // Inline for equal exponents, the usual case of the battle's and the shop's comparisons.
    static bool Greater(const BigValue& a, const BigValue& b) {
        if (a.coreExponent == b.coreExponent) {
            return a.coreValue > b.coreValue;
        }
        return GreaterAcrossExponents(a, b);
    }
    // Both scaled to a mantissa below 10 (within the step limit), then exponents, then mantissas.
    static bool GreaterAcrossExponents(const BigValue& a, const BigValue& b);

    double coreValue = 0.0;
    std::int64_t coreExponent = 0;
};

} // namespace vyr

template <>
struct std::hash<vyr::BigValue> {
    std::size_t operator()(const vyr::BigValue& v) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(v.GetHashCode()));
    }
};
