/*
 * Fills records from JSON through the Visit method each record already has. Read, Overwrite and
 * ReadFile all enter ReadValue, which picks a branch from the static type of the target; for a
 * record it creates a nested reader and passes it to Visit, which calls back once per field and so
 * leads into ReadValue again. The path grows with each level, and a mismatch ends the whole read
 * with a JsonReadError that carries it. Containers are built aside and replace the old contents
 * only once they are complete.
 */
#pragma once

#include "lib/RecordText.h"
#include "lib/SerializableDictionary.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vyr {

// A JSON value that does not fit its record; the message names the field ("towers[2].mergeLevel").
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The two member types are tested first, so a type without them just fails the concept instead of
// breaking the build in the base-class test.
template <class T>
concept DictionaryRecord = requires {
    typename T::key_type;
    typename T::mapped_type;
}
&&std::derived_from<T, SerializableDictionary<typename T::key_type, typename T::mapped_type>>;

// Reads a record from JSON by its field-visitor, the same one that writes and reads its XML: a member
// is the field of its name (attributes too); a missing field keeps the member's value; a field of the
// wrong type is an error naming it. Enumerations are member names (or their numbers), dates ISO 8601
// texts, floats numbers or "INF", "-INF", "NaN"; a dictionary is an object (text keys) or a list of
// {"key": ..., "value": ...}; null empties a nullable member.
class JsonRecordReader {
public:
    // Only a reference to the JSON is held, so the object must outlive the reader.
    JsonRecordReader(const nlohmann::json& object, std::string path)
        : object_(object), path_(std::move(path)) {}

    template <class T>
    void operator()(const char* name, T& value) {
        // The record asks for its fields by name, so names in the JSON that no field asks for are
        // ignored without an error.
        const auto found = object_.find(name);
        if (found != object_.end()) {
            // At the top the path is just the name; inside "towers[2]" the field mergeLevel
            // becomes "towers[2].mergeLevel".
            ReadValue(*found, value, path_.empty() ? std::string(name) : path_ + "." + name);
        }
    }

    template <class T>
    void Attribute(const char* name, T& value) {
        (*this)(name, value);
    }

    // A new record (constructor values) with the fields of `json`.
    template <class T>
    static T Read(const nlohmann::json& json) {
        T record{};
        ReadValue(json, record, {});
        return record;
    }

    // Only the fields present change; on an error the target stays as it was.
    template <class T>
    static void Overwrite(const nlohmann::json& json, T& target) {
        // A late field can throw after earlier ones were already set, so the reading is done on a
        // copy. This needs a copyable T.
        T copy = target;
        ReadValue(json, copy, {});
        target = std::move(copy);
    }

    // Throws JsonReadError (with the position only, never the text) when it is not JSON.
    static nlohmann::json Parse(std::string_view text);
    static nlohmann::json ParseFile(const std::filesystem::path& file);

    // A parse or field error names the file in front ("<file>: field 'x': ...").
    template <class T>
    static T ReadFile(const std::filesystem::path& file) {
        // Parsed outside the try because ParseFile already puts the file name in front; inside it
        // the name would appear twice.
        const nlohmann::json json = ParseFile(file);
        try {
            return Read<T>(json);
        } catch (const JsonReadError& e) {
            throw JsonReadError(file.string() + ": " + e.what());
        }
    }

    // The order of the branches matters where types overlap: bool is also an integral type and
    // must be tested before the integers. Nullable types come first and recurse with the value
    // they hold.
    template <class T>
    static void ReadValue(const nlohmann::json& json, T& value, const std::string& path) {
        if constexpr (IsNullable<T>::value) {
            if (json.is_null()) {
                value = T{};
                return;
            }
            // A member that already holds a value keeps it and is read over, so fields missing
            // from the JSON survive. An empty one first gets a default value to read into.
            if (!value) {
                if constexpr (requires { value.emplace(); }) {
                    value.emplace();
                } else if constexpr (std::same_as<T, std::shared_ptr<typename IsNullable<T>::Inner>>) {
                    value = std::make_shared<typename IsNullable<T>::Inner>();
                } else {
                    value = std::make_unique<typename IsNullable<T>::Inner>();
                }
            }
            ReadValue(json, *value, path);
        } else if constexpr (std::same_as<T, bool>) {
            Expect(json.is_boolean(), "a boolean", json, path);
            value = json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            ReadInteger(json, value, path);
        } else if constexpr (std::is_floating_point_v<T>) {
            ReadFloat(json, value, path);
        } else if constexpr (std::same_as<T, std::string>) {
            Expect(json.is_string(), "a text", json, path);
            value = json.get_ref<const std::string&>();
        } else if constexpr (NamedEnum<T>) {
            ReadEnum(json, value, path);
        } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, Bytes>) {
            Expect(json.is_string(), std::same_as<T, DateTime> ? "a date text" : "a Base64 text", json, path);
            if (!RecordText::FromText(json.get_ref<const std::string&>(), value)) {
                // The quoted text is cut to 64 characters so that a long value does not flood the
                // message.
                Fail(path, std::string("'") + json.get_ref<const std::string&>().substr(0, 64) + "' is not " +
                               (std::same_as<T, DateTime> ? "a date" : "Base64"));
            }
        } else if constexpr (IsVector<T>::value) {
            Expect(json.is_array(), "a list", json, path);
            // A list replaces the old one as a whole: its items start from default values, not
            // from the items previously at the same index.
            T items;
            items.reserve(json.size());
            for (std::size_t n = 0; n < json.size(); ++n) {
                ReadValue(json[n], items.emplace_back(), path + "[" + std::to_string(n) + "]");
            }
            value = std::move(items);
        } else if constexpr (DictionaryRecord<T>) {
            ReadDictionary(json, value, path);
        } else {
            static_assert(Record<T>, "not a readable type");
            Expect(json.is_object(), "an object", json, path);
            // The nested reader starts with the current path, so errors in inner fields name the
            // full way from the top.
            JsonRecordReader reader(json, path);
            value.Visit(reader);
        }
    }

private:
    [[noreturn]] static void Fail(const std::string& path, const std::string& what) {
        throw JsonReadError("field '" + (path.empty() ? std::string("(top)") : path) + "': " + what);
    }

    static void Expect(bool ok, const char* expected, const nlohmann::json& json, const std::string& path) {
        if (!ok) {
            Fail(path, std::string("expected ") + expected + ", found " + json.type_name());
        }
    }

    // Numbers written with a fraction or exponent, such as 3.0, are not accepted even when their
    // value is whole. The range is checked in 64 bits before narrowing, so 300 for an 8-bit field
    // is an error and does not wrap to 44.
    template <class T>
    static void ReadInteger(const nlohmann::json& json, T& value, const std::string& path) {
        Expect(json.is_number_integer(), "a whole number", json, path);
        // The parser stores non-negative integers as unsigned, which lets values above the signed
        // 64-bit maximum through to fields wide enough for them.
        if (json.is_number_unsigned()) {
            const auto wide = json.get<std::uint64_t>();
            if (wide > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                Fail(path, "number out of range");
            }
            value = static_cast<T>(wide);
        } else {
            const auto wide = json.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (wide < 0) {
                    Fail(path, "number out of range");
                }
            }
            // These compare by mathematical value; a plain comparison could convert a negative
            // number to a huge unsigned one.
            if (std::cmp_less(wide, std::numeric_limits<T>::min()) ||
                std::cmp_greater(wide, std::numeric_limits<T>::max())) {
                Fail(path, "number out of range");
            }
            value = static_cast<T>(wide);
        }
    }

    template <class T>
    static void ReadFloat(const nlohmann::json& json, T& value, const std::string& path) {
        if (json.is_string()) {
            const std::string& text = json.get_ref<const std::string&>();
            // JSON has no number syntax for these three. Any other text goes on to the check below
            // and is rejected there.
            if (text == "INF" || text == "-INF" || text == "NaN") {
                RecordText::FromText(text, value);
                return;
            }
        }
        Expect(json.is_number(), "a number", json, path);
        const auto wide = json.get<double>();
        // Catches a double too large for a float field, such as 1e300, before the cast.
        if (std::isfinite(wide) && std::abs(wide) > static_cast<double>(std::numeric_limits<T>::max())) {
            Fail(path, "number out of range");
        }
        value = static_cast<T>(wide);
    }

    template <class T>
    static void ReadEnum(const nlohmann::json& json, T& value, const std::string& path) {
        if (json.is_number_integer()) {
            const auto number = json.get<std::int64_t>();
            // A number counts only if a listed member has that value, so the field never receives
            // an unnamed value.
            for (const auto& entry : EnumNames<T>::Names) {
                if (static_cast<std::int64_t>(entry.value) == number) {
                    value = entry.value;
                    return;
                }
            }
            Fail(path, std::to_string(number) + " is not a " + EnumNames<T>::TypeName);
        }
        Expect(json.is_string(), "a name", json, path);
        if (!RecordText::FromText(json.get_ref<const std::string&>(), value)) {
            Fail(path, "'" + json.get_ref<const std::string&>().substr(0, 64) + "' is not a " +
                           EnumNames<T>::TypeName);
        }
    }

    template <class T>
    static void ReadDictionary(const nlohmann::json& json, T& value, const std::string& path) {
        using Key = typename T::key_type;
        // Entries the JSON does not mention are gone afterwards: the dictionary is replaced, not
        // merged.
        T entries;
        if (json.is_object()) {
            // Names in a JSON object are always text, so other key types, such as integers, have
            // to use the list form.
            if constexpr (std::same_as<Key, std::string> || NamedEnum<Key>) {
                for (const auto& [name, item] : json.items()) {
                    Key key{};
                    // The name is wrapped as a JSON text so that keys go through the same
                    // conversion and errors as values.
                    ReadValue(nlohmann::json(name), key, path + "." + name);
                    ReadValue(item, entries[key], path + "." + name);
                }
            } else {
                Expect(false, "a list of {key, value}", json, path);
            }
        } else {
            Expect(json.is_array(), "an object or a list of {key, value}", json, path);
            for (std::size_t n = 0; n < json.size(); ++n) {
                const std::string at = path + "[" + std::to_string(n) + "]";
                const nlohmann::json& item = json[n];
                Expect(item.is_object() && item.contains("key") && item.contains("value"), "{key, value}",
                       item, at);
                Key key{};
                ReadValue(item["key"], key, at + ".key");
                // A list can repeat a key, and without this check the second value would be read
                // over the first.
                if (entries.count(key) != 0) {
                    Fail(at, "the same key twice");
                }
                ReadValue(item["value"], entries[key], at + ".value");
            }
        }
        value = std::move(entries);
    }

    const nlohmann::json& object_;
    std::string path_;
};

} // namespace vyr
