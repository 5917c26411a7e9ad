/*
 * Packs a byte buffer into one gzip member and unpacks it again; zlib handles only the raw deflate
 * data, while the header and trailer are written and read here. Packing appends header, deflate
 * data, CRC-32 and length in that order, and unpacking walks the same order, using each step's end
 * offset as the next one's start. Both directions build their result in a local buffer and move it
 * to the caller at the end, so a GzipError leaves the caller's bytes as they were.
 */
#include "lib/ZipUtility.h"

#include "lib/DateTime.h"
#include "lib/SerializationExtensions.h"

#include <algorithm>
#include <ctime>
#include <zlib.h>

namespace vyr {

namespace {

constexpr std::uint8_t Id1 = 0x1F;
constexpr std::uint8_t Id2 = 0x8B;
constexpr std::uint8_t MethodDeflate = 8;
constexpr std::uint8_t FlagText = 0x01, FlagHeaderCrc = 0x02, FlagExtra = 0x04, FlagName = 0x08,
                       FlagComment = 0x10;
constexpr std::uint8_t OsUnknown = 0xFF;
constexpr std::size_t HeaderSize = 10;
constexpr std::size_t TrailerSize = 8;

// Lowest byte first, as gzip stores its numbers: 0x01020304 is written as 04 03 02 01.
void PutLittleEndian32(Bytes& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Reads from the highest byte down, shifting as it goes. The caller must make sure that four bytes
// exist from `at`; there is no range check here.
std::uint32_t GetLittleEndian32(const Bytes& in, std::size_t at) {
    std::uint32_t value = 0;
    for (int n = 3; n >= 0; --n) {
        value = (value << 8) | in[at + static_cast<std::size_t>(n)];
    }
    return value;
}

std::uint32_t Crc32(const Bytes& data) {
    uLong crc = crc32(0L, Z_NULL, 0);
    std::size_t done = 0;
    while (done < data.size()) {
        // zlib takes a 32-bit length, so larger data goes in pieces of at most 1 GiB, each
        // continuing the running CRC.
        const uInt chunk = static_cast<uInt>(std::min<std::size_t>(data.size() - done, 1u << 30));
        crc = crc32(crc, data.data() + done, chunk);
        done += chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

void WriteHeader(Bytes& out, const std::string& comment) {
    out.insert(out.end(), {Id1, Id2, MethodDeflate, FlagComment});
    PutLittleEndian32(out, ZipUtility::LocalUnixSeconds());
    out.push_back(0); // XFL
    out.push_back(OsUnknown);
    out.insert(out.end(), comment.begin(), comment.end()); // Base64 text: ISO-8859-1 as it is
    // The zero ends the comment; SkipHeader searches for it to find where the deflate data begins.
    out.push_back(0);
}

void Deflate(Bytes& out, const Bytes& in, std::size_t bufferSize) {
    z_stream z{};
    // Negative window bits select raw deflate, without zlib's own header and trailer, which would
    // not belong inside the gzip framing.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw GzipError("deflate could not start");
    }
    std::uint8_t chunk[16384];
    std::size_t fed = 0;
    int status = Z_OK;
    do {
        // bufferSize must be at least 1, or nothing is fed and the loop does not end; ZipStream
        // sees to that. With 5000 bytes and a size of 2048 the pieces are 2048, 2048 and 904.
        const std::size_t take = std::min(bufferSize, in.size() - fed);
        z.next_in = const_cast<Bytef*>(in.data() + fed);
        z.avail_in = static_cast<uInt>(take);
        fed += take;
        // The last piece carries Z_FINISH. Empty input gets it on the first pass, which still
        // yields a valid, empty deflate stream.
        const int flush = fed == in.size() ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled chunk may mean that more output is waiting, so deflate is called
        // again until it leaves room; only then may next_in move on.
        do {
            z.next_out = chunk;
            z.avail_out = sizeof chunk;
            status = deflate(&z, flush);
            out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        } while (z.avail_out == 0);
    } while (status != Z_STREAM_END);
    deflateEnd(&z);
}

// Offset of the deflate data after the header and its optional fields.
std::size_t SkipHeader(const Bytes& in) {
    if (in.size() < HeaderSize || in[0] != Id1 || in[1] != Id2) {
        throw GzipError("not a gzip member (bad magic number)");
    }
    if (in[2] != MethodDeflate) {
        throw GzipError("unknown gzip compression method");
    }
    const std::uint8_t flags = in[3];
    std::size_t at = HeaderSize;
    if (flags & FlagExtra) {
        if (at + 2 > in.size()) {
            throw GzipError("gzip header cut short");
        }
        // A two-byte length, low byte first, precedes the extra data: 05 00 moves the offset from
        // 10 to 17. The result may lie past the end, which the check after all fields catches.
        at += 2 + (in[at] | (std::size_t{in[at + 1]} << 8));
    }
    // The order matters, as the name comes before the comment in the header. A field without its
    // closing zero leaves the offset one past the end, so it is rejected below.
    for (const std::uint8_t zeroEnded : {FlagName, FlagComment}) {
        if (flags & zeroEnded) {
            while (at < in.size() && in[at] != 0) {
                ++at;
            }
            ++at;
        }
    }
    if (flags & FlagHeaderCrc) {
        at += 2;
    }
    if (at > in.size()) {
        throw GzipError("gzip header cut short");
    }
    static_cast<void>(FlagText);
    return at;
}

// Inflates from `at`; returns the offset just after the deflate data.
std::size_t Inflate(Bytes& out, const Bytes& in, std::size_t at) {
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
        throw GzipError("inflate could not start");
    }
    z.next_in = const_cast<Bytef*>(in.data() + at);
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(in.size() - at, 0xFFFFFFFFu));
    std::uint8_t chunk[ZipUtility::ReadSize];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        // The output chunk is fresh on every pass, so Z_BUF_ERROR here means that the input ran
        // out before the deflate data ended.
        if (status != Z_OK && status != Z_STREAM_END) {
            inflateEnd(&z);
            throw GzipError(status == Z_BUF_ERROR ? "gzip data cut short" : "bad deflate data");
        }
        out.insert(out.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        // Checked after each chunk, so a small input that expands enormously is stopped at most
        // ReadSize bytes over the limit.
        if (out.size() > ZipUtility::MaxInflatedSize) {
            inflateEnd(&z);
            throw GzipError("inflated data too large");
        }
    }
    // Input that inflate left unread starts at the trailer: with 100 bytes in and 8 unread, the
    // data ends at 92.
    const std::size_t end = in.size() - z.avail_in;
    inflateEnd(&z);
    return end;
}

} // namespace

void ZipUtility::ZipStream(Bytes& stream, std::size_t bufferSize) {
    // Must come before the stream is replaced: the comment, CRC-32 and length all describe the
    // unpacked bytes.
    const std::string comment = SerializationExtensions::GetMD5asBase64(stream);
    Bytes zipped;
    zipped.reserve(stream.size() / 4 + 64);
    WriteHeader(zipped, comment);
    Deflate(zipped, stream, std::max<std::size_t>(bufferSize, 1));
    PutLittleEndian32(zipped, Crc32(stream));
    PutLittleEndian32(zipped, static_cast<std::uint32_t>(stream.size()));
    stream = std::move(zipped);
}

void ZipUtility::HandeCompression(bool compress, Bytes& inout) {
    if (compress) {
        ZipStream(inout, WriteBufferSize);
    }
}

void ZipUtility::HandleDecompression(bool compressed, const Bytes& data, Bytes& output) {
    if (compressed) {
        UnzipBytes(output, data);
    } else {
        output = data;
    }
}

void ZipUtility::UnzipBytes(Bytes& output, const Bytes& data) {
    UnzipStream(output, data);
}

void ZipUtility::UnzipStream(Bytes& output, const Bytes& mem) {
    Bytes inflated;
    inflated.reserve(std::min<std::size_t>(mem.size() * 4, MaxInflatedSize));
    const std::size_t end = Inflate(inflated, mem, SkipHeader(mem));
    if (end + TrailerSize > mem.size()) {
        throw GzipError("gzip trailer missing");
    }
    if (GetLittleEndian32(mem, end) != Crc32(inflated)) {
        throw GzipError("gzip CRC-32 does not match");
    }
    // The trailer holds only the low 32 bits of the length, hence the cast before comparing.
    if (GetLittleEndian32(mem, end + 4) != static_cast<std::uint32_t>(inflated.size())) {
        throw GzipError("gzip length does not match");
    }
    output = std::move(inflated);
}

std::uint32_t ZipUtility::LocalUnixSeconds() {
    const std::int64_t now = std::time(nullptr);
    // The offset is asked for the present moment in ticks and brought back to seconds; two hours
    // ahead of UTC adds 7200.
    const std::int64_t offset =
        DateTime::LocalOffsetTicks(DateTime::UnixEpochTicks + now * DateTime::TicksPerSecond) /
        DateTime::TicksPerSecond;
    return static_cast<std::uint32_t>(now + offset);
}

} // namespace vyr
