#pragma once

#include <cstdint>

namespace vyr {

// A chance held as a fraction (1 is certain), set and read in whole percent.
class Percentage {
public:
    static constexpr const char* RecordName = "Percentage";

    Percentage() = default;
    explicit Percentage(std::int32_t percent) { Percent(percent); }
    Percentage(const Percentage&) = default;
    Percentage& operator=(const Percentage&) = default;
    virtual ~Percentage() = default;

    virtual float MaxPercentage() const { return 100.0f; }

    // Rounded to a whole percent, halves to even.
    std::int32_t Percent() const;
    void Percent(std::int32_t percent);

    // One draw of the engine's shared generator.
    bool Test() const;
    explicit operator bool() const { return Test(); }

    template <class V>
    void Visit(V& v) {
        v("chance", chance);
    }

    float chance = 0.5f;
};

} // namespace vyr
