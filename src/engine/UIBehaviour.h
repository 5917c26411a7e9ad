#pragma once

#include "engine/MonoBehaviour.h"

namespace engine {

// Base of UI scripts that react to their own rectangle: a rect transform tells every UIBehaviour on its
// object, at once, when a layout change gave it a different size.
class UIBehaviour : public MonoBehaviour {
public:
    UIBehaviour() { MarkKind(ComponentKind::UIBehaviour); }
    // Enabled and its object active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }

    // Called by the rect transform (guarded like every callback).
    virtual void OnRectTransformDimensionsChange() {}
};

namespace detail {
template <>
inline constexpr std::uint16_t
    componentKindOf<UIBehaviour> = static_cast<std::uint16_t>(ComponentKind::UIBehaviour);
} // namespace detail

} // namespace engine
