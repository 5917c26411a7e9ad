#pragma once

#include <cstdint>

namespace vyr {

// An integer range; GetRandom excludes max, GetRandomInclusive includes it.
class MinMaxInt {
public:
    static constexpr const char* RecordName = "MinMaxInt";

    MinMaxInt() = default;
    MinMaxInt(std::int32_t aMin, std::int32_t aMax) : min(aMin), max(aMax) {}

    std::int32_t GetRandom() const;
    explicit operator std::int32_t() const { return GetRandom(); }
    std::int32_t GetRandomInclusive() const;

    std::int32_t Clamp(std::int32_t v) const;
    // Rounded (halves to even) and limited to [min, max]; t itself is not limited.
    std::int32_t Lerp(float t) const;
    bool CheckBounds(std::int32_t check) const { return min <= check && check <= max; }

    template <class V>
    void Visit(V& v) {
        v("min", min);
        v("max", max);
    }

    std::int32_t min = 0;
    std::int32_t max = 0;
};

// An integer setting with its bounds.
class IntSetting : public MinMaxInt {
public:
    static constexpr const char* RecordName = "IntSetting";

    IntSetting() = default;
    IntSetting(std::int32_t aStart, std::int32_t aMin, std::int32_t aMax)
        : MinMaxInt(aMin, aMax), start(aStart) {}

    std::int32_t Min() const { return min; }
    std::int32_t Max() const { return max; }
    // start as stored.
    explicit operator std::int32_t() const { return start; }

    template <class V>
    void Visit(V& v) {
        MinMaxInt::Visit(v);
        v("start", start);
    }

    std::int32_t start = 0;
};

} // namespace vyr
