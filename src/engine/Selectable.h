#pragma once

#include "engine/Color.h"
#include "engine/HierarchySnapshot.h"
#include "engine/MonoBehaviour.h"
#include "engine/PointerEventData.h"
#include "engine/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Animator;
class Graphic;
class Image;

// Base of the controls a pointer works: it tracks the pointer over it and pressed on it, and shows its
// state (normal, highlighted, pressed, disabled) through its transition: a colour tint of its target
// graphic, a sprite swap, or animator triggers.
class Selectable : public MonoBehaviour,
                   public SnapshotDescribed,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };

    struct SpriteState {
        std::string highlightedSprite;
        std::string pressedSprite;
        std::string disabledSprite;
    };

    struct AnimationTriggers {
        std::string normalTrigger = "Normal";
        std::string highlightedTrigger = "Highlighted";
        std::string pressedTrigger = "Pressed";
        std::string disabledTrigger = "Disabled";
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    // The graphic the transition tints or swaps; its own graphic when not set.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable itself and allowed by every canvas group above it.
    virtual bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const { return currentState_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // A canvas group above changed what it allows.
    void OnCanvasGroupChanged();

    void DescribeForSnapshot(std::string& line) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Shows a state; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState(bool instant = false);
    bool IsPressed() const;
    bool IsHighlighted() const;

    Image* image() const;
    Animator* animator() const;

    // The name the snapshot shows for this kind of control.
    virtual const char* SnapshotKind() const { return "selectable"; }

private:
    void UpdateSelectionState();
    void InstantClearState();
    void StartColorTween(const Color& target, bool instant);
    void DoSpriteSwap(const std::string& sprite);
    void TriggerAnimation(const std::string& trigger);

    bool interactable_ = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    SelectionState currentState_ = SelectionState::Normal;
};

} // namespace engine
