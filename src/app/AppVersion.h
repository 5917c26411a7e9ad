#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyr {

// A version number Major.Minor.Patch (plus Build) read from the application's version text.
class AppVersion {
public:
    int Major = 0;
    int Minor = 0;
    int Patch = 0;
    int Build = 0;

    static constexpr const char* BundleFormat = "{0}{1}{2}{3}";

    // The first three parts split at '.'; a part that is missing or not a number stays 0. Build is
    // never read from text.
    static AppVersion FromVersionString(std::string_view version);
    static AppVersion FromCurrentVersion();
    // Strict: the first three parts must each be a whole number of digits (further parts are ignored);
    // none otherwise, so a damaged text never reads as an older version.
    static std::optional<AppVersion> TryParse(std::string_view version);

    std::string VersionString() const;
    std::string ToString() const { return VersionString(); }
    int BundleCode() const { return Major * 10000 + Minor * 100 + Patch * 10 + Build; }

    bool operator==(const AppVersion&) const = default;
};

} // namespace vyr
