#pragma once

#include "engine/DesignerEvent.h"
#include "engine/NavigationEvents.h"
#include "engine/Ref.h"
#include "engine/Selectable.h"

#include <cstddef>
#include <string>

namespace engine {

class Text;

// A one-line text box: a click selects it, and what is then typed (the event system's typing) goes into
// it. It shows its text as typed through `textComponent`, rich-text tags included, and raises
// onValueChanged with the whole text after every change.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    DesignerEvent<std::string> onValueChanged;
    Ref<Text> textComponent;
    // Most characters the field takes (0: no limit); typing beyond it is cut at the limit.
    std::size_t characterLimit = 0;

    const std::string& text() const { return text_; }
    // Raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // The event system's selected object is this field.
    bool isFocused() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnTextInput(const std::string& typed) override;
    void OnDeleteBackward() override;
    void DescribeForSnapshot(std::string& line) const override;

protected:
    void OnEnable() override;
    const char* SnapshotKind() const override { return "input"; }

private:
    void Set(std::string text, bool sendCallback);
    void Show() const;

    std::string text_;
};

} // namespace engine
