/*
 * Removes empty folders depth first and reports the result in a single log entry, written even
 * when nothing was removed. The report text and the counter are passed by reference through the
 * whole recursion, so each level adds to the same totals.
 */
#include "lib/FileSystem.h"

#include "engine/Debug.h"
#include "lib/TextFormat.h"

#include <exception>
#include <filesystem>
#include <vector>

namespace vyr {

namespace fs = std::filesystem;

void FileSystem::SearchAndDestroyEmptyFolders(const std::string& startLocation) {
    std::string report = TextFormat::FormatWith(
        TextFormat::Invariant(), "[Folders] Removed the following empty folders from {0}:\n", startLocation);
    int count = 0;
    DeleteEmptyChildFolders(startLocation, report, count);
    report += TextFormat::FormatWith(TextFormat::Invariant(), "Deleted {0} directories", count);
    engine::Debug::Log(report);
}

int FileSystem::DeleteEmptyChildFolders(const std::string& startLocation, std::string& report, int& count) {
    try {
        // The paths are collected before anything is removed, so the directory is not changed
        // while it is being iterated.
        std::vector<fs::path> folders;
        for (const fs::directory_entry& entry : fs::directory_iterator(startLocation)) {
            // is_directory follows links, so without the second test the walk could leave the
            // start location.
            if (entry.is_directory() && !entry.is_symlink()) {
                folders.push_back(entry.path());
            }
        }
        for (const fs::path& folder : folders) {
            // Children go first: a folder that held only empty folders is itself empty by the
            // check below.
            DeleteEmptyChildFolders(folder.string(), report, count);
            if (fs::is_empty(folder)) {
                report += folder.string() + "\n";
                fs::remove(folder);
                ++count;
            }
        }
    } catch (const std::exception& error) {
        report += TextFormat::FormatWith(TextFormat::Invariant(), "An error occured within: {0}\n{1}\n",
                                         startLocation, std::string(error.what()));
    }
    return count;
}

} // namespace vyr
