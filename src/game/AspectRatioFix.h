/*
 * Declares a component that adapts one transform to the screen's aspect ratio, driven by a list of
 * prepared fixes. Each fix pairs a ratio with a type, and the type decides which of its value
 * fields is read.
 */
#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "lib/ScreenInfo.h"

#include <cstdint>
#include <vector>

namespace vyr {

enum class AspectRatioFixType : std::int32_t {
    Width = 0,
    Height = 1,
    SizeDelta = 2,
    PositionAbsolute = 3,
    Scale = 4,
    LocalPosition = 5
};

// Applies the first prepared fix for the screen's class when enabled; restores position and scale when
// no fix matches.
class AspectRatioFix : public engine::MonoBehaviour {
public:
    // Only the field belonging to type matters; with Height, for instance, width, deltaSize,
    // position and scale are ignored.
    struct Fix {
        ScreenInfo::AspectRatioType aspectRatio = ScreenInfo::AspectRatioType::None;
        AspectRatioFixType type = AspectRatioFixType::Width;
        float height = 0.0f;
        float width = 0.0f;
        engine::Vector2 deltaSize;
        engine::Vector3 position;
        engine::Vector3 scale = engine::Vector3::one();

        bool UsesPosition() const {
            return type == AspectRatioFixType::PositionAbsolute || type == AspectRatioFixType::LocalPosition;
        }
        void ApplyFix(engine::Transform& target) const;
    };

    // May be left unset, in which case Awake uses the component's own transform.
    engine::Ref<engine::Transform> target;
    // Order matters, as the earliest entry for a ratio wins.
    std::vector<Fix> scrollFixes;
    ScreenInfo::AspectRatioType aspectRatio = ScreenInfo::AspectRatioType::None;
    // Holds a real position only after Awake.
    engine::Vector3 originalPos;
    engine::Vector3 originalScale = engine::Vector3::one();

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace vyr
