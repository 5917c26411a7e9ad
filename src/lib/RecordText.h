#pragma once

#include "lib/RecordTraits.h"

#include <limits>
#include <string>
#include <string_view>

namespace vyr {

// The invariant text forms of stored scalars: integers plain, floats and doubles in their round-trip
// form with "INF", "-INF" and "NaN", booleans "true"/"false", enumerations by member name, dates in
// ISO 8601 with their kind, bytes as Base64.
class RecordText {
public:
    static std::string ToText(bool value) { return value ? "true" : "false"; }
    static std::string ToText(double value);
    static std::string ToText(float value);
    static std::string ToText(std::int64_t value);
    static std::string ToText(std::uint64_t value);
    static std::string ToText(const DateTime& value) { return value.ToIsoText(); }
    static std::string ToText(const Bytes& value);
    static const std::string& ToText(const std::string& value) { return value; }

    // The text as XML can hold it. Characters it cannot (a zero byte, the control characters other
    // than tab, line feed and carriage return, U+FFFE and U+FFFF) become U+FFFD in `replaced`, with a
    // warning naming `where`, so that one odd value neither makes the whole save unreadable elsewhere
    // nor stops the saves that follow. Returns `text` itself when it is fine.
    static const std::string& ForXml(const std::string& text, std::string& replaced, std::string_view where);

    template <class T>
    requires std::is_integral_v<T> &&(!std::same_as<T, bool>)static std::string ToText(T value) {
        if constexpr (std::is_signed_v<T>) {
            return ToText(static_cast<std::int64_t>(value));
        } else {
            return ToText(static_cast<std::uint64_t>(value));
        }
    }

    template <NamedEnum E>
    static std::string ToText(E value) {
        const auto name = EnumToName(value);
        if (!name) {
            throw RecordWriteError(std::string("value ") + std::to_string(static_cast<long long>(value)) +
                                   " of " + EnumNames<E>::TypeName + " has no name");
        }
        return std::string(*name);
    }

    // Each returns false when the text is not a value of the type.
    static bool FromText(std::string_view text, bool& value);
    static bool FromText(std::string_view text, double& value);
    static bool FromText(std::string_view text, float& value);
    static bool FromText(std::string_view text, std::int64_t& value);
    static bool FromText(std::string_view text, std::uint64_t& value);
    static bool FromText(std::string_view text, DateTime& value);
    static bool FromText(std::string_view text, Bytes& value);
    static bool FromText(std::string_view text, std::string& value) {
        value.assign(text);
        return true;
    }

    template <class T>
    requires std::is_integral_v<T> &&(!std::same_as<T, bool>)&&(!std::same_as<T, std::int64_t>)&&(
        !std::same_as<T, std::uint64_t>)static bool FromText(std::string_view text, T& value) {
        using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
        Wide wide = 0;
        if (!FromText(text, wide) || wide < static_cast<Wide>(std::numeric_limits<T>::min()) ||
            wide > static_cast<Wide>(std::numeric_limits<T>::max())) {
            return false;
        }
        value = static_cast<T>(wide);
        return true;
    }

    template <NamedEnum E>
    static bool FromText(std::string_view text, E& value) {
        const auto parsed = EnumFromName<E>(text);
        if (parsed) {
            value = *parsed;
        }
        return parsed.has_value();
    }

    // Reads or throws RecordReadError naming the element or attribute.
    template <Scalar T>
    static void Read(std::string_view text, T& value, const char* name) {
        if (!FromText(text, value)) {
            throw RecordReadError(std::string("'") + std::string(text.substr(0, 64)) + "' is not a valid " +
                                  XmlTypeName<T>() + " in " + name);
        }
    }
};

} // namespace vyr
