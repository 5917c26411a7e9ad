#pragma once

#include "lib/Bytes.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vyr {

// A gzip member that cannot be read: wrong magic or method, a cut stream, or a CRC-32 or length
// that does not match its trailer.
class GzipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// gzip (RFC 1952) of the save game: deflate at level 9, the MD5 of the input as the header comment.
class ZipUtility {
public:
    static constexpr std::size_t WriteBufferSize = 2048;
    static constexpr std::size_t ReadSize = 4096;
    // Beyond this an inflated value is rejected rather than held in memory.
    static constexpr std::size_t MaxInflatedSize = 256u << 20;

    // Replaces the bytes by one gzip member of them; bufferSize is the deflate feed size.
    static void ZipStream(Bytes& stream, std::size_t bufferSize);
    static void HandeCompression(bool compress, Bytes& inout);
    // output = the inflated data when compressed, else a copy of it. Throws GzipError.
    static void HandleDecompression(bool compressed, const Bytes& data, Bytes& output);
    static void UnzipBytes(Bytes& output, const Bytes& data);
    static void UnzipStream(Bytes& output, const Bytes& mem);

    // The header's modification time: seconds since 1970 on the local clock.
    static std::uint32_t LocalUnixSeconds();
};

} // namespace vyr
