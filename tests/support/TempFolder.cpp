/*
 * Creates a folder named from the process id and a random number, and removes it with its contents
 * on destruction.
 */
#include "support/TempFolder.h"

#include <random>
#include <string>
#include <unistd.h>

namespace vyrtest {

TempFolder::TempFolder() {
    std::random_device seed;
    const std::string name = "vyr-test-" + std::to_string(::getpid()) + "-" + std::to_string(seed());
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code form reports failure without throwing; an exception leaving a destructor
    // would end the run.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace vyrtest
