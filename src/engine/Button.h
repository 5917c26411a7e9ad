#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Selectable.h"

namespace engine {

// A control that raises `onClick` when it is clicked while active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() { MarkKind(ComponentKind::Button); }

    DesignerEvent<> onClick;

    // Only the primary button clicks.
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    const char* SnapshotKind() const override { return "button"; }

private:
    void Press();
};

namespace detail {
template <>
inline constexpr std::uint16_t componentKindOf<Button> = static_cast<std::uint16_t>(ComponentKind::Button);
} // namespace detail

} // namespace engine
