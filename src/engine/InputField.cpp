/*
 * Every change of the text, whether set by code, typed or deleted, goes through Set, which cuts it
 * to the limit, drops it if nothing changed, then stores it, shows it and, if asked, notifies.
 * Typing and deleting work at the end of the text, as there is no caret.
 */
#include "engine/InputField.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace engine {

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void InputField::Set(std::string text, bool sendCallback) {
    // Cut before the comparison below: with a limit of 5, typing "x" after "hello" gives "hello"
    // again, and no event is raised.
    if (characterLimit > 0 && Utf8::CountCharacters(text) > characterLimit) {
        text = std::string(Utf8::Prefix(text, characterLimit));
    }
    if (text == text_) {
        return;
    }
    // Stored and shown before the callback, so a listener that reads the field sees the new text.
    text_ = std::move(text);
    Show();
    if (sendCallback) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::Show() const {
    if (Text* shown = textComponent.get()) {
        // A name such as "<b>x</b>" shows as it was typed.
        shown->supportRichText = false;
        shown->SetText(text_);
    }
}

bool InputField::isFocused() const {
    const EventSystem* events = EventSystem::current();
    return events != nullptr && events->currentSelectedGameObject() == &gameObject();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Shows text that was set before the text component was assigned.
    Show();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) {
        return;
    }
    if (EventSystem* events = EventSystem::current()) {
        events->SetSelectedGameObject(&gameObject());
    }
}

void InputField::OnTextInput(const std::string& typed) {
    if (IsActive() && IsInteractable()) {
        SetText(text_ + typed);
    }
}

void InputField::OnDeleteBackward() {
    if (!IsActive() || !IsInteractable() || text_.empty()) {
        return;
    }
    // Works on a copy: Set compares with text_, so shortening that directly would look like no
    // change.
    std::string shorter = text_;
    Utf8::EraseLastCharacter(shorter);
    SetText(std::move(shorter));
}

void InputField::DescribeForSnapshot(std::string& line) const {
    Selectable::DescribeForSnapshot(line);
    line += " \"" + text_ + "\"";
}

} // namespace engine
