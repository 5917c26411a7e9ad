#pragma once

#include "lib/EnumNames.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vyr {

// Flag operations and name parsing for enumerations with a name table (EnumNames).
class EnumExtensions {
public:
    // True when they share a bit, as signed 32-bit numbers (the sign bit alone never counts).
    template <class E>
    requires std::is_enum_v<E>
    static bool HasFlag(E value, E flag) { return (AsInt(value) & AsInt(flag)) > 0; }
    template <class E>
    requires std::is_enum_v<E>
    static bool HasFlag(E value, int flag) {
        return (static_cast<std::uint32_t>(AsInt(value)) & static_cast<std::uint32_t>(flag)) != 0;
    }

    // Every value of the enumeration, ascending by unsigned magnitude.
    template <NamedEnum E>
    static std::vector<E> GetValues() {
        std::vector<E> values;
        for (const auto& entry : EnumNames<E>::Names) {
            values.push_back(entry.value);
        }
        std::stable_sort(values.begin(), values.end(), [](E a, E b) {
            return static_cast<std::uint32_t>(AsInt(a)) < static_cast<std::uint32_t>(AsInt(b));
        });
        return values;
    }

    // The values that make up `value`, over every value of its type (a combined value listed in the type
    // is taken whole).
    template <NamedEnum E>
    static std::vector<E> GetFlags(E value) {
        return GetFlags(value, GetValues<E>());
    }
    // The same over the single-bit values only.
    template <NamedEnum E>
    static std::vector<E> GetIndividualFlags(E value) {
        return GetFlags(value, GetFlagValues<E>());
    }
    // The single-bit values of the type, in order.
    template <NamedEnum E>
    static std::vector<E> GetFlagValues() {
        std::vector<E> flags;
        std::int64_t flag = 1;
        for (const E value : GetValues<E>()) {
            const std::int64_t bits = AsInt(value);
            if (bits == 0) {
                continue;
            }
            while (flag < bits && flag < (std::int64_t{1} << 30)) {
                flag <<= 1;
            }
            if (flag == bits) {
                flags.push_back(value);
            }
        }
        return flags;
    }

    // Empty when `values` cannot make up `value`.
    template <class E>
    requires std::is_enum_v<E>
    static std::vector<E> GetFlags(E value, const std::vector<E>& values) {
        std::int32_t bits = AsInt(value);
        std::vector<E> result;
        for (int i = static_cast<int>(values.size()) - 1; i >= 0; --i) {
            const std::int32_t mask = AsInt(values[static_cast<std::size_t>(i)]);
            if (i == 0 && mask == 0) {
                break;
            }
            if ((bits & mask) == mask) {
                result.push_back(values[static_cast<std::size_t>(i)]);
                bits -= mask;
            }
        }
        if (bits != 0) {
            return {};
        }
        if (AsInt(value) != 0) {
            std::reverse(result.begin(), result.end());
            return result;
        }
        if (!values.empty() && AsInt(values.front()) == 0) {
            return {values.front()};
        }
        return {};
    }

    // The value of that exact (case-sensitive) name; the default for a missing, empty or unknown text.
    template <NamedEnum E>
    static E ToEnum(std::string_view text, E defaultValue) {
        if (text.empty()) {
            return defaultValue;
        }
        return EnumFromName<E>(text).value_or(defaultValue);
    }

private:
    template <class E>
    static std::int32_t AsInt(E value) {
        return static_cast<std::int32_t>(static_cast<std::underlying_type_t<E>>(value));
    }
};

} // namespace vyr
