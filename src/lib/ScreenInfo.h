#pragma once

#include <array>
#include <cstdint>

namespace vyr {

// Sorts the screen into one of seven portrait shapes that layout fixes look up.
class ScreenInfo {
public:
    enum class AspectRatioType : std::int32_t {
        None = 0,
        Port_2x3 = 1,
        Port_3x4 = 3,
        Port_4x5 = 5,
        Port_9x16 = 7,
        Port_9x19 = 8,
        Port_9x19_5 = 9,
        Port_9x18_5 = 11,
    };

    struct AspectRatioDefinition {
        // Width divided by height.
        float AR;
        AspectRatioType type;
    };

    static constexpr AspectRatioDefinition AR_2x3{0.6666667f, AspectRatioType::Port_2x3};
    static constexpr AspectRatioDefinition AR_3x4{0.75f, AspectRatioType::Port_3x4};
    static constexpr AspectRatioDefinition AR_4x5{0.8f, AspectRatioType::Port_4x5};
    static constexpr AspectRatioDefinition AR_9x16{0.5625f, AspectRatioType::Port_9x16};
    static constexpr AspectRatioDefinition AR_9x18_5{0.4864865f, AspectRatioType::Port_9x18_5};
    static constexpr AspectRatioDefinition AR_9x19{0.47368422f, AspectRatioType::Port_9x19};
    static constexpr AspectRatioDefinition AR_9x19_5{0.46153846f, AspectRatioType::Port_9x19_5};
    static constexpr std::array<AspectRatioDefinition, 7> allAR{AR_2x3,    AR_3x4,  AR_4x5,   AR_9x16,
                                                                AR_9x18_5, AR_9x19, AR_9x19_5};

    // The nearest shape to the screen's width over height (ties go to the later entry).
    static AspectRatioType AspectRatio();
    static AspectRatioType AspectRatioOf(int width, int height);
    static bool HasNotch() { return false; }
    static float Offset(float a, float b);
    static void CheckForEditorNotch() {}
};

} // namespace vyr
