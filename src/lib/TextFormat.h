#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vyr {

// A composite format that cannot be applied: bad braces, an index with no argument, an unknown format.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Number-formatting conventions. Group size is always 3.
struct Culture {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
};

template <class T>
concept HasMemberToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept HasFreeToString = requires(const T& t) {
    { ToString(t) } -> std::convertible_to<std::string>;
};

// One argument of a composite format. It refers to the caller's value and lives only for the call.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(bool v) : value_(v) {}
    FormatArg(char v) : value_(v) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T v) : value_(static_cast<std::int64_t>(v)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v)
        : value_(static_cast<std::uint64_t>(v)) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(std::string_view v) : value_(v) {}
    FormatArg(const std::string& v) : value_(std::string_view(v)) {}
    FormatArg(const char* v) : value_(v == nullptr ? std::string_view() : std::string_view(v)) {}
    FormatArg(std::nullptr_t) {}
    template <class T>
    requires((HasMemberToString<T> || HasFreeToString<T>)&&!std::same_as<T, FormatArg>)
        FormatArg(const T& object)
        : value_(Custom{&object, &CallToString<T>}) {}

    // The argument's text for one format item (format may be empty).
    std::string Format(std::string_view format, const Culture& culture) const;

private:
    struct Custom {
        const void* object;
        std::string (*toString)(const void*);
    };

    template <class T>
    static std::string CallToString(const void* object) {
        const T& typed = *static_cast<const T*>(object);
        if constexpr (HasMemberToString<T>) {
            return typed.ToString();
        } else {
            return ToString(typed);
        }
    }

    std::variant<std::monostate, bool, char, std::int64_t, std::uint64_t, double, float, std::string_view,
                 Custom>
        value_;
};

// The game's one text formatter: composite formats ("{0}", "{1,10}", "{0:F2}", "{{" for a brace) and
// number formats (standard "N<n>", "F<n>", "D<n>", "G", "R" and custom digit patterns such as "#,##0.00").
// Stored text uses the invariant culture; shown text uses the display culture.
class TextFormat {
public:
    static const Culture& Invariant();
    static const Culture& Display();
    static void SetDisplayCulture(Culture culture);

    // Composite format in the display culture.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return FormatList(Display(), format, MakeArgs(args...));
    }

    // Composite format in the given culture.
    template <class... Args>
    static std::string FormatWith(const Culture& culture, std::string_view format, const Args&... args) {
        return FormatList(culture, format, MakeArgs(args...));
    }

    // Throws FormatException on a bad composite format.
    static std::string FormatList(const Culture& culture, std::string_view format,
                                  std::span<const FormatArg> args);

    // One value in one number format; an empty format is "G".
    static std::string ToString(double value, std::string_view format, const Culture& culture);
    static std::string ToString(float value, std::string_view format, const Culture& culture);
    static std::string ToString(std::int64_t value, std::string_view format, const Culture& culture);
    static std::string ToString(std::uint64_t value, std::string_view format, const Culture& culture);

    // "F<decimals>" (or "N<decimals>" with grouping) of one value, with no format text to read. "F0" and
    // "N0" below 9e15, "F2" and "N2" below 7e13 take a short path with the same texts.
    static std::string ToFixed(double value, int decimals, bool grouping, const Culture& culture);
    // The whole number `units` printed with the point before its last `decimals` digits (12345 with 2
    // is 123.45), grouped when asked, a minus sign when negative and not zero, then `suffix`. Takes 0
    // to 20 decimals (std::invalid_argument otherwise).
    static std::string FromUnits(std::uint64_t units, bool negative, int decimals, bool grouping,
                                 const Culture& culture, std::string_view suffix = {});

    // The shortest invariant text that reads back to the same value ("0.1", "1E+20", "1.5E-05").
    static std::string RoundTrip(double value);
    static std::string RoundTrip(float value);

    // Invariant parse of a number written by RoundTrip (or any plain decimal / exponent form, with
    // surrounding blanks; also "NaN", "Infinity", "-Infinity", "INF", "-INF"). Empty on anything else.
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

    // Local date and time in the general form "MM/dd/yyyy HH:mm:ss".
    static std::string GeneralDateTimeNow();

private:
    template <class... Args>
    static std::array<FormatArg, sizeof...(Args)> MakeArgs(const Args&... args) {
        return {FormatArg(args)...};
    }
};

} // namespace vyr
