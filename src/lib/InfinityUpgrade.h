#pragma once

#include <string>

namespace vyr {

// A bounded bonus that approaches base + extra: half of extra at halfwayPoint.
class InfinityUpgrade {
public:
    static constexpr const char* INFINITY_FORMULA = "base + (level * extra) / (level + halfway)";

    double GetFactor(double input) const;
    static double GetDiminishedReturn(double input, double startValue, double diminish);
    // Writes a table of the curve to the log for trying it out.
    void Test() const;
    std::string TestText() const;

    template <class V>
    void Visit(V& v) {
        v("base", base);
        v("extra", extra);
        v("halfwayPoint", halfwayPoint);
    }

    double base = 1.0;
    double extra = 2.0;
    double halfwayPoint = 100.0;
};

} // namespace vyr
