#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace vyr {

// Records read from content files, kept for the next read of the same file by the same reader: while a
// file holds the very bytes it held when its record was read, reading it again gives a copy of that
// record without parsing the file. A failed read keeps nothing, so the next read of the bad file fails
// again with its own error.
class ContentCache {
public:
    // The record `read` makes of `contentFolder / relativePath`. `read` reads that file (and no other)
    // itself; it runs unless the file's bytes are those the kept record was made of.
    template <class T, class Read>
    T Get(const std::filesystem::path& contentFolder, const std::filesystem::path& relativePath, Read read) {
        const std::filesystem::path file = contentFolder / relativePath;
        std::string bytes;
        if (!ReadBytes(file, bytes)) {
            return read(); // its error, as without the cache
        }
        Key key{std::type_index(typeid(Read)), file.string()};
        const auto found = kept_.find(key);
        if (found != kept_.end() && found->second.bytes == bytes) {
            return *static_cast<const T*>(found->second.record.get());
        }
        T record = read();
        kept_.insert_or_assign(std::move(key), Entry{std::move(bytes), std::make_shared<const T>(record)});
        return record;
    }

    // How many records are kept.
    std::size_t size() const { return kept_.size(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    struct Entry {
        std::string bytes;
        std::shared_ptr<const void> record;
    };

    // The whole file; false when it cannot be opened or read.
    static bool ReadBytes(const std::filesystem::path& file, std::string& bytes);

    std::map<Key, Entry> kept_;
};

} // namespace vyr
