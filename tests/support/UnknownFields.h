/*
 * Finds unknown keys by walking a JSON text and a default-made record side by side. Check picks
 * its path by the type: it unwraps nullables, steps through vectors and lets records visit a
 * Walker, which notes each member name and calls Check again for the members present. Check uses
 * the record for its shape and reads none of its plain values.
 */
#pragma once

#include "lib/RecordTraits.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace vyrtest {

// The keys of a JSON settings text that name no member of its record ("a.b[2].c"): the reader skips
// them, so a misspelt field would silently keep its default.
class UnknownFields {
public:
    template <class T>
    static std::vector<std::string> Of(const nlohmann::json& json) {
        std::vector<std::string> unknown;
        T record{};
        Check(json, record, "", unknown);
        return unknown;
    }

private:
    template <class T>
    static void Check(const nlohmann::json& json, T& value, const std::string& path,
                      std::vector<std::string>& unknown) {
        // Null, or JSON of another kind than the type expects, adds nothing here, and a plain
        // value ends the descent.
        if constexpr (vyr::IsNullable<T>::value) {
            if (!json.is_null()) {
                typename vyr::IsNullable<T>::Inner inner{};
                Check(json, inner, path, unknown);
            }
        } else if constexpr (vyr::IsVector<T>::value) {
            if (json.is_array()) {
                for (std::size_t n = 0; n < json.size(); ++n) {
                    typename T::value_type item{};
                    Check(json[n], item, path + "[" + std::to_string(n) + "]", unknown);
                }
            }
        } else if constexpr (requires(Walker w) { value.Visit(w); }) {
            if (json.is_object()) {
                Walker walker{json, path, unknown, {}};
                value.Visit(walker);
                // This must follow Visit, which fills names. Unknown keys of nested records are
                // therefore listed before those of this record.
                for (const auto& [key, item] : json.items()) {
                    if (walker.names.count(key) == 0) {
                        unknown.push_back(path.empty() ? key : path + "." + key);
                    }
                }
            }
        }
    }

    struct Walker {
        const nlohmann::json& json;
        std::string path;
        std::vector<std::string>& unknown;
        std::set<std::string> names;

        template <class T>
        void operator()(const char* name, T& value) {
            names.insert(name);
            const auto found = json.find(name);
            if (found != json.end()) {
                Check(*found, value, path.empty() ? std::string(name) : path + "." + name, unknown);
            }
        }
        // Names visited as attributes count as known too, so they take the same way.
        template <class T>
        void Attribute(const char* name, T& value) {
            (*this)(name, value);
        }
    };
};

} // namespace vyrtest
