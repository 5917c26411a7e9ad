#pragma once

#include "engine/Color.h"

#include <algorithm>
#include <cstdint>

namespace engine {

// A colour as four 8-bit channels (vertex colours).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Each channel limited to [0, 1], times 255, the fraction dropped.
    static constexpr Color32 From(const Color& color) {
        return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    }

    friend bool operator==(const Color32&, const Color32&) = default;

private:
    static constexpr std::uint8_t Channel(float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
    }
};

} // namespace engine
