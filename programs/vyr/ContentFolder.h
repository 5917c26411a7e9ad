#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vyr {

// Where the program reads the game's content from: beside its executable where it is installed
// (<prefix>/bin/vyr reads <prefix>/share/vyr), else the source tree's content folder it was built from
// (a program run from its build folder).
class ContentFolder {
public:
    // The installed folder, relative to the executable's folder.
    static constexpr const char* FromExecutable = VYR_CONTENT_FROM_BIN;
    // A file every content folder holds.
    static constexpr const char* Marker = "scenes/MainGame.json";

    // The running program's executable (Linux: /proc/self/exe); empty when it cannot be told.
    static std::filesystem::path RunningExecutable();
    // The content folder for an executable; none (with `error` naming the folders tried) when neither holds
    // content.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& executable,
                                                     const std::filesystem::path& sourceTree,
                                                     std::string& error);
};

} // namespace vyr
