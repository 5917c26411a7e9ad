#pragma once

#include "game/SettingsLoadError.h"
#include "lib/BigValue.h"
#include "lib/JsonRecordReader.h"
#include "lib/RecordTraits.h"

#include <concepts>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace vyr {

// Reading a settings record from its file under the content folder.
class SettingsFile {
public:
    // A new record with the file's fields (a missing field keeps its constructor value). Throws
    // SettingsLoadError when the file is missing, is not JSON, or holds a value that does not fit.
    template <class T>
    static T Read(const std::filesystem::path& contentFolder, const std::filesystem::path& relativePath) {
        const std::filesystem::path file = contentFolder / relativePath;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            throw SettingsLoadError(relativePath,
                                    "the settings file is missing (looked for " + file.string() + ")");
        }
        T record{};
        try {
            JsonRecordReader::ReadValue(JsonRecordReader::ParseFile(file), record, {});
        } catch (const JsonReadError& e) {
            throw SettingsLoadError(relativePath, WithoutPath(e.what(), file));
        }
        Normalise(record);
        return record;
    }

    // Stored big numbers are read without normalising; settings are used as numbers at once.
    template <class T>
    static void Normalise(T& value) {
        if constexpr (std::same_as<T, BigValue>) {
            value.MakeSafe();
        } else if constexpr (IsNullable<T>::value) {
            if (value) {
                Normalise(*value);
            }
        } else if constexpr (IsVector<T>::value) {
            for (auto& item : value) {
                Normalise(item);
            }
        } else if constexpr (requires(Normaliser n) { value.Visit(n); }) {
            Normaliser normaliser;
            value.Visit(normaliser);
        }
    }

private:
    struct Normaliser {
        template <class T>
        void operator()(const char*, T& value) {
            Normalise(value);
        }
        template <class T>
        void Attribute(const char*, T& value) {
            Normalise(value);
        }
    };

    // The reader names the full path on a parse error; the relative one is already in front.
    static std::string WithoutPath(std::string message, const std::filesystem::path& file) {
        const std::string prefix = file.string() + ": ";
        if (message.rfind(prefix, 0) == 0) {
            message.erase(0, prefix.size());
        }
        return message;
    }
};

} // namespace vyr
