#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vyr {

// An advisory lock on the data folder for as long as the object lives, so that two programs never
// write one save. The lock goes with the process, however it ends; the lock file itself stays.
class DataFolderLock {
public:
    static constexpr const char* FileName = "vyr.lock";

    // The lock, or nothing with the reason in `error` (the folder is in use, or the lock file cannot
    // be made).
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}

    int fd_ = -1;
};

} // namespace vyr
