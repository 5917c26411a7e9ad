#include "lib/ContentCache.h"

#include <fstream>
#include <system_error>

namespace vyr {

bool ContentCache::ReadBytes(const std::filesystem::path& file, std::string& bytes) {
    // Only a regular file: a folder in its place may open and report any size.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // A file that changed its length meanwhile is left to its reader.
    return in.gcount() == static_cast<std::streamsize>(size) &&
           in.peek() == std::ifstream::traits_type::eof();
}

} // namespace vyr
