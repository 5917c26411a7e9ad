#pragma once

#include <cstdint>

namespace vyr {

// Running mean and variance (Welford).
class RunningStat {
public:
    void Push(double x);
    // The other fields are reset by the next Push.
    void Clear() { n = 0; }
    std::int32_t NumDataValues() const { return n; }
    double Mean() const { return n > 0 ? newM : 0.0; }
    double Variance() const { return n > 1 ? newS / (n - 1) : 0.0; }
    double StandardDeviation() const;

private:
    std::int32_t n = 0;
    double oldM = 0.0;
    double newM = 0.0;
    double oldS = 0.0;
    double newS = 0.0;
};

} // namespace vyr
