#pragma once

#include "lib/Bytes.h"
#include "lib/DateTime.h"
#include "lib/EnumNames.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace vyr {

// A record: plain data with its element name and one field-visitor naming each member in
// declaration order (inherited members first, through Base::Visit(v)):
//
//     struct TowerData {
//         static constexpr const char* RecordName = "TowerData";
//         int mergeLevel = 1;
//         template <class V> void Visit(V& v) { v("mergeLevel", mergeLevel); }
//     };
//
// A type that cannot carry the name itself gets it from RecordNames<T>::Name.
template <class T>
struct RecordNames {};

template <class T>
concept Record = requires {
    { T::RecordName } -> std::convertible_to<const char*>;
}
|| requires {
    { RecordNames<T>::Name } -> std::convertible_to<const char*>;
};

// A type that writes and reads its own XML inside the element that holds it.
template <class T>
concept XmlSelfSerializing = requires(const T& written, T& read, pugi::xml_node element) {
    written.WriteXml(element);
    read.ReadXml(element);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Members that may hold no value: left out when empty.
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {
    using Inner = T;
};
template <class T>
struct IsNullable<std::unique_ptr<T>> : std::true_type {
    using Inner = T;
};
// Shared entries: read as a new object each, so sharing after a load is the owner's job.
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {
    using Inner = T;
};

template <class T>
concept Scalar = (std::is_arithmetic_v<T> && !std::same_as<T, char>) || NamedEnum<T> ||
                 std::same_as<T, std::string> || std::same_as<T, DateTime> || std::same_as<T, Bytes>;

// Stored data that does not fit its record (a text that is not a number, an unknown enumeration name,
// a value out of range, an element out of place).
class RecordReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that has no stored form (an enumeration value without a name).
class RecordWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The element name of a type: the names of the platform's standard XML serializer for built-in
// types, the record or enumeration name otherwise, "ArrayOf<Item>" for a list.
template <class T>
const char* XmlTypeName();

namespace recorddetail {

template <class T>
std::string BuildTypeName() {
    if constexpr (IsNullable<T>::value) {
        return XmlTypeName<typename IsNullable<T>::Inner>();
    } else if constexpr (std::same_as<T, Bytes>) {
        return "base64Binary";
    } else if constexpr (IsVector<T>::value) {
        std::string item = XmlTypeName<typename T::value_type>();
        if (!item.empty() && item[0] >= 'a' && item[0] <= 'z') {
            item[0] = static_cast<char>(item[0] - 'a' + 'A');
        }
        return "ArrayOf" + item;
    } else if constexpr (std::same_as<T, bool>) {
        return "boolean";
    } else if constexpr (std::same_as<T, float>) {
        return "float";
    } else if constexpr (std::same_as<T, double>) {
        return "double";
    } else if constexpr (std::is_integral_v<T>) {
        constexpr const char* signedNames[] = {"byte", "short", "", "int", "", "", "", "long"};
        constexpr const char* unsignedNames[] = {
            "unsignedByte", "unsignedShort", "", "unsignedInt", "", "", "", "unsignedLong"};
        return std::is_signed_v<T> ? signedNames[sizeof(T) - 1] : unsignedNames[sizeof(T) - 1];
    } else if constexpr (std::same_as<T, std::string>) {
        return "string";
    } else if constexpr (std::same_as<T, DateTime>) {
        return "dateTime";
    } else if constexpr (NamedEnum<T>) {
        return EnumNames<T>::TypeName;
    } else {
        static_assert(Record<T>, "a stored type needs a RecordName");
        if constexpr (requires { RecordNames<T>::Name; }) {
            return RecordNames<T>::Name;
        } else {
            return T::RecordName;
        }
    }
}

} // namespace recorddetail

template <class T>
const char* XmlTypeName() {
    static const std::string name = recorddetail::BuildTypeName<T>();
    return name.c_str();
}

} // namespace vyr
