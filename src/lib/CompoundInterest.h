#pragma once

#include <cstdint>

namespace vyr {

// base * (1 + interestRate) ^ level
class BasicCompoundInterestData {
public:
    static constexpr const char* FORMULA = "base * (1 + interestRate) ^ (level)";

    BasicCompoundInterestData() = default;
    BasicCompoundInterestData(const BasicCompoundInterestData&) = default;
    BasicCompoundInterestData& operator=(const BasicCompoundInterestData&) = default;
    virtual ~BasicCompoundInterestData() = default;

    virtual double Body() const;
    virtual double Calculate(double level) const;

    template <class V>
    void Visit(V& v) {
        v("base", base);
        v("interestRate", interestRate);
    }

    double base = 1.0;
    double interestRate = 1.0;
};

// base * (1 + interestRate / timesPerThing) ^ (timesPerThing * level)
class CompoundInterestData : public BasicCompoundInterestData {
public:
    static constexpr const char* FORMULA =
        "base * \n(1 + (interestRate / timesPerThing)) ^ (timesPerThing * level)";

    double Body() const override;
    double Calculate(double level) const override;

    template <class V>
    void Visit(V& v) {
        BasicCompoundInterestData::Visit(v);
        v("timesPerThing", timesPerThing);
    }

    std::int32_t timesPerThing = 1;
};

// base * (interestFloor + interestRate / timesPerThing) ^ (timesPerThing * level)
class AdvCompoundInterestData : public CompoundInterestData {
public:
    static constexpr const char* FORMULA =
        "base * \n(interestFloor + (interestRate / timesPerThing)) ^ (timesPerThing * level)";

    double Body() const override;

    template <class V>
    void Visit(V& v) {
        CompoundInterestData::Visit(v);
        v("interestFloor", interestFloor);
    }

    double interestFloor = 1.0;
};

// A cost per level on a basic compound-interest curve.
class IncrementalCost : public BasicCompoundInterestData {
public:
    static constexpr const char* RecordName = "IncrementalCost";

    double GetCost(std::int32_t level) const;
    // Halves to even.
    double GetCostRound(std::int32_t level) const;
    // Up to a multiple of 5.
    double GetCostCeilTo5(std::int32_t level) const;
};

class CompoundInterest {
public:
    static double Calculate(const CompoundInterestData& data, double things);
    static double Calculate(double startValue, double interestRate, std::int32_t timesPerThing, double things,
                            double interestFloor);
    // Rounded to the nearest whole number (halves to even); throws std::overflow_error when that is
    // outside the unsigned 64-bit range.
    static std::uint64_t Calculate(std::uint64_t startValue, double interestRate, std::int32_t timesPerThing,
                                   double things, double interestFloor);
};

} // namespace vyr
