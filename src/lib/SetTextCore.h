#pragma once

#include "engine/Color.h"
#include "engine/DesignerEvent.h"
#include "engine/MonoBehaviour.h"
#include "lib/TextFormat.h"

#include <string>

namespace vyr {

// The one way the game writes a value into a label: the value is formatted with the setter's own
// composite format ("{0}" by default; "[value]" and "{[value]}" stand for "{0}") in the display culture,
// and the text goes to whatever the subclass drives. A format that cannot be applied (an argument that is
// not there, bad braces) is logged and the value's plain text is written instead: a label write never
// throws.
class SetTextCore : public engine::MonoBehaviour {
public:
    // Setting a text activates the setter's own object when it is inactive.
    bool showOnSet = true;
    std::string stringFormat = "{0}";
    engine::DesignerEvent<> onUpdateLocalization;

    virtual std::string FormatValue(const FormatArg& value);
    virtual void SetTextFormat(const FormatArg& value);
    // The base step shows the object (see showOnSet); subclasses then write the text.
    virtual void SetTextNoFormat(const std::string& text);
    // Rewrites "{[value]}" and then "[value]" in the format to "{0}".
    virtual void ValidateStringFormat();
    virtual void SetColor(const engine::Color& color) = 0;

    void SetText(int value) { SetText(FormatArg(value)); }
    void SetText(double value) { SetText(FormatArg(value)); }
    void SetText(float value) { SetText(FormatArg(value)); }
    // The text is itself the format's argument.
    void SetText(const std::string& text) { SetText(FormatArg(text)); }
    void SetText(const char* text) { SetText(FormatArg(text)); }
    // Any object with a text form.
    template <class T>
    requires(HasMemberToString<T> || HasFreeToString<T>) void SetText(const T& value) {
        SetText(FormatArg(value));
    }
    void SetText(const FormatArg& value);

    void OnUpdateLocalization() { onUpdateLocalization.Invoke(); }
};

} // namespace vyr
