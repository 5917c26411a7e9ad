/*
 * Converts stored scalars to text and back. The writers do not look for characters XML cannot
 * hold; ForXml is a separate pass over finished text. The readers here trim XML white space, then
 * report bad text by returning false. Integers go through the 64-bit overloads, floats and doubles
 * through TextFormat.
 */
#include "lib/RecordText.h"

#include "engine/Debug.h"
#include "lib/SerializationExtensions.h"
#include "lib/TextFormat.h"

#include <charconv>
#include <cmath>

namespace vyr {

namespace {

std::string_view TrimXmlSpace(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(space);
    // Blank text gives an empty view, which the integer and boolean readers reject.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

template <class N>
bool ParseInteger(std::string_view text, N& value) {
    text = TrimXmlSpace(text);
    // std::from_chars takes no leading plus, so it is removed here. A minus right after it is
    // refused, since "+-5" would otherwise read as -5.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text[0] == '-') {
            return false;
        }
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used: "12a" stops at the a and fails, as does a number too large for
    // N. The value is meaningful only on true, because "12a" has already stored 12.
    return !text.empty() && ec == std::errc{} && ptr == end;
}

// A template, so that a float is formatted as a float: widened to double, 0.1f would be
// 0.10000000149011612.
template <class F>
std::string FloatText(F value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    return TextFormat::RoundTrip(value);
}

} // namespace

std::string RecordText::ToText(double value) {
    return FloatText(value);
}
std::string RecordText::ToText(float value) {
    return FloatText(value);
}

std::string RecordText::ToText(std::int64_t value) {
    // The longest values, such as -9223372036854775808, take 20 characters. std::to_chars writes
    // no terminator, so the string ends at the returned pointer.
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string RecordText::ToText(std::uint64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string RecordText::ToText(const Bytes& value) {
    return SerializationExtensions::ToStringBase64(value);
}

namespace {

bool IsXmlForbiddenControl(unsigned char c) {
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// Length of the character at `at` that XML cannot hold (UTF-8 of U+FFFE or U+FFFF), 0 for none.
std::size_t ForbiddenLength(std::string_view text, std::size_t at) {
    // Compared as unsigned: where char is signed, the bytes of multi-byte UTF-8 characters are
    // negative and would pass for control characters.
    const auto c = static_cast<unsigned char>(text[at]);
    if (IsXmlForbiddenControl(c)) {
        return 1;
    }
    // The size test keeps both look-aheads inside the text; a sequence cut off at the end counts
    // as allowed.
    if (c == 0xEF && at + 2 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0xBF) {
        const auto last = static_cast<unsigned char>(text[at + 2]);
        return last == 0xBE || last == 0xBF ? 3 : 0;
    }
    return 0;
}

} // namespace

// The result refers to either text or replaced, so both must outlive its use. Clean text costs one
// scan and no copy, and leaves replaced untouched.
const std::string& RecordText::ForXml(const std::string& text, std::string& replaced,
                                      std::string_view where) {
    std::size_t at = 0;
    while (at < text.size() && ForbiddenLength(text, at) == 0) {
        ++at;
    }
    if (at == text.size()) {
        return text;
    }
    // The clean start is copied whole and the rest piece by piece: "a", byte 0x01, "b" becomes
    // "a", the three bytes of U+FFFD, "b".
    replaced.assign(text, 0, at);
    while (at < text.size()) {
        const std::size_t forbidden = ForbiddenLength(text, at);
        if (forbidden == 0) {
            replaced.push_back(text[at++]);
        } else {
            replaced += "\xEF\xBF\xBD";
            at += forbidden;
        }
    }
    // Straight to the engine's log: the diagnostics log's warnings reach only its listeners.
    engine::Debug::LogWarning("[XML] \"" + std::string(where) +
                              "\" holds characters XML cannot hold; they are stored as U+FFFD");
    return replaced;
}

bool RecordText::FromText(std::string_view text, bool& value) {
    text = TrimXmlSpace(text);
    // Case matters: "True" is refused, and value then keeps what it had.
    if (text == "true" || text == "1") {
        value = true;
    } else if (text == "false" || text == "0") {
        value = false;
    } else {
        return false;
    }
    return true;
}

bool RecordText::FromText(std::string_view text, double& value) {
    const auto parsed = TextFormat::ParseDouble(TrimXmlSpace(text));
    if (parsed) {
        value = *parsed;
    }
    return parsed.has_value();
}

bool RecordText::FromText(std::string_view text, float& value) {
    const auto parsed = TextFormat::ParseFloat(TrimXmlSpace(text));
    if (parsed) {
        value = *parsed;
    }
    return parsed.has_value();
}

bool RecordText::FromText(std::string_view text, std::int64_t& value) {
    return ParseInteger(text, value);
}
bool RecordText::FromText(std::string_view text, std::uint64_t& value) {
    return ParseInteger(text, value);
}

bool RecordText::FromText(std::string_view text, DateTime& value) {
    const auto parsed = DateTime::ParseIso(TrimXmlSpace(text));
    if (parsed) {
        value = *parsed;
    }
    return parsed.has_value();
}

bool RecordText::FromText(std::string_view text, Bytes& value) {
    // The decoder reports bad input by throwing; it is turned into false here to match the other
    // readers, with value not yet assigned.
    try {
        value = SerializationExtensions::FromStringBase64(TrimXmlSpace(text));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vyr
