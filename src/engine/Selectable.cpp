/*
 * Turns pointer events, enabling and changes of interactability into one visible state. The
 * pointer handlers record a flag, then EvaluateAndTransitionToSelectionState derives the state
 * from the flags and passes it to DoStateTransition, which picks the colour, sprite and trigger
 * and applies the one the transition mode uses. Disabling the component clears the flags and puts
 * the neutral look back without going through that path.
 */
#include "engine/Selectable.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) {
        // Stays null when the object has no graphic; tints and sprite swaps then do nothing.
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    // An old press does not survive enabling, but isPointerInside_ is left alone, so the
    // evaluation below can go straight to Highlighted. It is instant, so no fade is seen on
    // appearing.
    isPointerDown_ = false;
    currentState_ = SelectionState::Normal;
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
    InstantClearState();
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) {
        return;
    }
    interactable_ = value;
    EvaluateAndTransitionToSelectionState(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnCanvasGroupChanged() {
    EvaluateAndTransitionToSelectionState(false);
}

bool Selectable::IsPressed() const {
    // Both flags are needed: dragging off with the button held shows Normal, and coming back
    // before release shows Pressed again.
    return IsActive() && isPointerInside_ && isPointerDown_;
}

bool Selectable::IsHighlighted() const {
    return IsActive() && isPointerInside_ && !isPointerDown_;
}

void Selectable::UpdateSelectionState() {
    if (IsPressed()) {
        currentState_ = SelectionState::Pressed;
    } else if (IsHighlighted()) {
        currentState_ = SelectionState::Highlighted;
    } else {
        currentState_ = SelectionState::Normal;
    }
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    UpdateSelectionState();
    // While inactive the state is still recomputed, and comes out as Normal because both tests
    // need IsActive, but nothing is shown.
    if (!IsActive()) {
        return;
    }
    // Disabled replaces the state only for display. currentState_ keeps following the pointer, so
    // the right look returns once interaction is allowed again.
    DoStateTransition(IsInteractable() ? currentState_ : SelectionState::Disabled, instant);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a press held with the left one.
    if (eventData.button != PointerEventData::InputButton::Left) {
        return;
    }
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObject().activeInHierarchy()) {
        return;
    }
    Color tint = colors.normalColor;
    // Normal has no sprite of its own: the empty id overwrites the override an earlier state set.
    std::string sprite;
    std::string trigger = animationTriggers.normalTrigger;
    switch (state) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = colors.highlightedColor;
        sprite = spriteState.highlightedSprite;
        trigger = animationTriggers.highlightedTrigger;
        break;
    case SelectionState::Pressed:
        tint = colors.pressedColor;
        sprite = spriteState.pressedSprite;
        trigger = animationTriggers.pressedTrigger;
        break;
    case SelectionState::Disabled:
        tint = colors.disabledColor;
        sprite = spriteState.disabledSprite;
        trigger = animationTriggers.disabledTrigger;
        break;
    }
    switch (transition) {
    case Transition::ColorTint:
        StartColorTween(tint * colors.colorMultiplier, instant);
        break;
    case Transition::SpriteSwap:
        DoSpriteSwap(sprite);
        break;
    case Transition::Animation:
        TriggerAnimation(trigger);
        break;
    case Transition::None:
        break;
    }
}

// Applies the look directly because DoStateTransition refuses to act once the object is inactive
// in the hierarchy. The tint goes to white, not to normalColor, so the graphic is left without
// this control's tint.
void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    switch (transition) {
    case Transition::ColorTint:
        StartColorTween(Color::white(), true);
        break;
    case Transition::SpriteSwap:
        DoSpriteSwap({});
        break;
    case Transition::Animation:
        TriggerAnimation(animationTriggers.normalTrigger);
        break;
    case Transition::None:
        break;
    }
}

void Selectable::StartColorTween(const Color& target, bool instant) {
    if (Graphic* graphic = targetGraphic.get()) {
        graphic->CrossFadeColor(target, instant ? 0.0f : colors.fadeDuration, true, true);
    }
}

void Selectable::DoSpriteSwap(const std::string& sprite) {
    if (Image* target = image()) {
        target->overrideSprite = sprite;
    }
}

void Selectable::TriggerAnimation(const std::string& trigger) {
    Animator* target = animator();
    if (transition != Transition::Animation || target == nullptr || !target->isActiveAndEnabled() ||
        !target->hasController() || trigger.empty()) {
        return;
    }
    // Clears triggers still pending from earlier states, so that after quick changes, such as
    // Highlighted then Pressed, only the newest one is set.
    target->ResetTrigger(animationTriggers.normalTrigger);
    target->ResetTrigger(animationTriggers.highlightedTrigger);
    target->ResetTrigger(animationTriggers.pressedTrigger);
    target->ResetTrigger(animationTriggers.disabledTrigger);
    target->SetTrigger(trigger);
}

Image* Selectable::image() const {
    // Null when the target graphic is missing or is not an Image, which makes a sprite swap a
    // no-op for other graphics.
    return dynamic_cast<Image*>(targetGraphic.get());
}

Animator* Selectable::animator() const {
    return GetComponent<Animator>();
}

void Selectable::DescribeForSnapshot(std::string& line) const {
    line += ' ';
    line += SnapshotKind();
    line += IsInteractable() ? " interactable" : " not-interactable";
}

} // namespace engine
