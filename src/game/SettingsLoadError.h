#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vyr {

// A settings file under content/ that is missing or does not fit its record; the message names the
// file and, for a value, the field ("settings/GameSettings.json: field 'saveInterval': ...").
class SettingsLoadError : public std::runtime_error {
public:
    SettingsLoadError(std::filesystem::path file, const std::string& detail)
        : std::runtime_error(file.generic_string() + ": " + detail), file_(std::move(file)) {}

    // The file, relative to the content folder.
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace vyr
