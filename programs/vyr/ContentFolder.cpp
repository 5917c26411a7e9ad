/*
 * Picks the folder that game content is read from by probing for a marker file, first beside the
 * executable and then in the source tree.
 */
#include "ContentFolder.h"

#include <system_error>

namespace vyr {

namespace {

bool HoldsContent(const std::filesystem::path& folder) {
    std::error_code error;
    // The empty check keeps a blank path from testing the marker relative to the working
    // directory; the error_code overload turns a failed lookup into false rather than an
    // exception.
    return !folder.empty() && std::filesystem::is_regular_file(folder / ContentFolder::Marker, error);
}

} // namespace

std::filesystem::path ContentFolder::RunningExecutable() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable;
}

std::optional<std::filesystem::path> ContentFolder::Find(const std::filesystem::path& executable,
                                                         const std::filesystem::path& sourceTree,
                                                         std::string& error) {
    std::filesystem::path installed;
    if (!executable.empty()) {
        // With ../share/vyr, /opt/bin/vyr becomes /opt/share/vyr.
        installed = (executable.parent_path() / FromExecutable).lexically_normal();
        if (HoldsContent(installed)) {
            return installed;
        }
    }
    if (HoldsContent(sourceTree)) {
        return sourceTree;
    }
    error = "no game content found: neither " +
            (installed.empty() ? std::string("the folder beside the program") : installed.string()) +
            " nor " + sourceTree.string() + " holds " + Marker;
    return std::nullopt;
}

} // namespace vyr
