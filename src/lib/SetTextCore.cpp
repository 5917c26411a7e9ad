/*
 * Takes a value to a label in a chain: SetText normalises the placeholders, FormatValue applies
 * the format, and SetTextNoFormat receives the finished text. The links are virtual, so a subclass
 * can replace one and keep the others.
 */
#include "lib/SetTextCore.h"

#include "engine/GameObject.h"
#include "lib/DevLog.h"

#include <array>

namespace vyr {

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Stepping over the inserted text keeps a replacement that contains `from` from being
        // matched again without end.
        at += to.size();
    }
}

} // namespace

void SetTextCore::SetText(const FormatArg& value) {
    ValidateStringFormat();
    SetTextFormat(value);
}

std::string SetTextCore::FormatValue(const FormatArg& value) {
    try {
        const std::array<FormatArg, 1> args{value};
        return TextFormat::FormatList(TextFormat::Display(), stringFormat, args);
    } catch (const FormatException& error) {
        DevLog::LogError(this, "[SetText] The format \"" + stringFormat + "\" of " + Name() +
                                   " cannot be applied: " + error.what());
        return value.Format({}, TextFormat::Display());
    }
}

void SetTextCore::SetTextFormat(const FormatArg& value) {
    SetTextNoFormat(FormatValue(value));
}

void SetTextCore::SetTextNoFormat(const std::string& /*text*/) {
    if (showOnSet && !gameObject().activeSelf()) {
        gameObject().SetActive(true);
    }
}

void SetTextCore::ValidateStringFormat() {
    // The braced form must go first: replacing "[value]" inside it would leave "{{0}}", which a
    // composite format reads as escaped braces.
    ReplaceAll(stringFormat, "{[value]}", "{0}");
    ReplaceAll(stringFormat, "[value]", "{0}");
}

} // namespace vyr
