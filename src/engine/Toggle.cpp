/*
 * Both setters and, through SetIsOn, a left click end in Set, which ignores an unchanged value and
 * otherwise stores the state and updates the mark before raising the event.
 */
#include "engine/Toggle.h"

#include "engine/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) {
        return;
    }
    isOn_ = value;
    PlayEffect();
    if (sendCallback) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::PlayEffect() {
    if (Graphic* mark = graphic.get()) {
        mark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Set does nothing for an equal value, so a toggle that starts on relies on this call to show
    // its mark.
    PlayEffect();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::DescribeForSnapshot(std::string& line) const {
    Selectable::DescribeForSnapshot(line);
    line += isOn_ ? " on" : " off";
}

} // namespace engine
