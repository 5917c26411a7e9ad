#pragma once

#include <string>

namespace vyr {

// Desktop aids for developer tools.
class FileSystem {
public:
    // Removes every empty folder below the start location (folders that only held empty folders too)
    // and writes what it removed to the engine's log.
    static void SearchAndDestroyEmptyFolders(const std::string& startLocation);
    // The walk behind it: appends each removed folder to `report` and counts it in `count`; an error stops
    // the walk at that level and is appended to the report. Returns `count`.
    static int DeleteEmptyChildFolders(const std::string& startLocation, std::string& report, int& count);
};

} // namespace vyr
