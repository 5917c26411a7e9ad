#pragma once

#include <cstdint>

namespace vyr {

// Base of an upgrade cost curve.
class IUpgradable {
public:
    IUpgradable() = default;
    IUpgradable(const IUpgradable&) = default;
    IUpgradable& operator=(const IUpgradable&) = default;
    virtual ~IUpgradable() = default;

    virtual double GetCost(std::int32_t level) const = 0;
    virtual double GetFactor(std::int32_t level) const = 0;

    // extra times the whole quotient of level by extraPer.
    double GetExtras(std::int32_t level) const { return extra * static_cast<double>(level / extraPer); }

    template <class V>
    void Visit(V& v) {
        v("testUpToLevel", testUpToLevel);
        v("extra", extra);
        v("extraPer", extraPer);
    }

    std::int32_t testUpToLevel = 25;
    double extra = 0.01;
    std::int32_t extraPer = 10;
};

} // namespace vyr
