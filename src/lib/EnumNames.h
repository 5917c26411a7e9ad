#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vyr {

// Saved records hold enumeration values by member name, so every enumeration that a record holds
// declares its names once:
//
//     template <> struct EnumNames<TowerType> {
//         static constexpr const char* TypeName = "TowerType";
//         static constexpr EnumName<TowerType> Names[] = {{TowerType::NONE, "NONE"}, ...};
//     };
template <class E>
struct EnumName {
    E value;
    const char* name;
};

template <class E>
struct EnumNames; // specialised per enumeration

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::TypeName } -> std::convertible_to<const char*>;
    EnumNames<E>::Names;
};

// The member name of a value; none for a value without a name.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumToName(E value) {
    for (const auto& entry : EnumNames<E>::Names) {
        if (entry.value == value) {
            return std::string_view(entry.name);
        }
    }
    return std::nullopt;
}

// The member name, else the value's number; for messages.
template <NamedEnum E>
std::string EnumNameOrNumber(E value) {
    const auto name = EnumToName(value);
    return name ? std::string(*name) : std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The value of a member name (exact spelling); none for an unknown name.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumNames<E>::Names) {
        if (name == entry.name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace vyr
