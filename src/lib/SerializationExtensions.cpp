/*
 * Carries record bytes between their XML and stored forms, with the Base64, MD5 and file steps
 * used around that. Packing changes the buffer in place, while unpacking returns a new one, and
 * both directions need the same compression flag and key. The Base64 functions share lookup tables
 * built at compile time. Failed decoding, hashing and file access leave as exceptions, which the
 * header's templates pass on or turn into a default.
 */
#include "lib/SerializationExtensions.h"

#include "engine/Debug.h"

#include <cstring>
#include <fstream>
#include <openssl/evp.h>
#include <stdexcept>

namespace vyr {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts Alphabet: the byte of 'A' gives 0 and that of '/' gives 63. Every byte outside the
// alphabet, '=' included, stays at -1, which Sextet rejects.
constexpr std::array<std::int8_t, 256> DecodeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) {
        entry = -1;
    }
    for (int n = 0; n < 64; ++n) {
        table[static_cast<unsigned char>(Alphabet[n])] = static_cast<std::int8_t>(n);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> Decode = DecodeTable();

// The two letters of every twelve bits, so three bytes go out with two looks.
constexpr std::array<std::array<char, 2>, 4096> PairTable() {
    std::array<std::array<char, 2>, 4096> table{};
    for (std::size_t n = 0; n < table.size(); ++n) {
        // The upper six bits pick the first letter and the lower six the second: n = 65 splits
        // into 1 and 1, so its entry is "BB".
        table[n] = {Alphabet[n >> 6], Alphabet[n & 63]};
    }
    return table;
}

constexpr std::array<std::array<char, 2>, 4096> Pairs = PairTable();

constexpr std::string_view Blanks = " \t\r\n";

int Sextet(char c) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    const int value = Decode[static_cast<unsigned char>(c)];
    if (value < 0) {
        throw std::invalid_argument("not a Base64 text");
    }
    return value;
}

} // namespace

void SerializationExtensions::PackXml(Bytes& xml, bool compress, const AESKey* encrypt) {
    // Compression has to come first, since encrypted bytes have hardly any repetition left to
    // compress.
    ZipUtility::HandeCompression(compress, xml);
    AESEncryptor::EncryptStream(xml, encrypt);
}

Bytes SerializationExtensions::UnpackXml(const Bytes& data, bool compressed, const AESKey* encryption) {
    Bytes xml;
    ZipUtility::HandleDecompression(compressed, AESEncryptor::Decrypt(data, encryption), xml);
    return xml;
}

std::string SerializationExtensions::ToStringBase64(const Bytes& bytes) {
    // Each started group of three bytes takes four letters: 4 bytes give (4 + 2) / 3 * 4 = 8, and
    // no bytes give an empty text.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    std::size_t n = 0;
    for (; n + 3 <= bytes.size(); n += 3, out += 4) {
        const std::uint32_t v =
            (std::uint32_t{bytes[n]} << 16) | (std::uint32_t{bytes[n + 1]} << 8) | bytes[n + 2];
        // The bytes 77, 97 and 110 make v = 0x4D616E; the upper half 0x4D6 looks up "TW" and the
        // lower half 0x16E looks up "Fu".
        std::memcpy(out, Pairs[v >> 12].data(), 2);
        std::memcpy(out + 2, Pairs[v & 4095].data(), 2);
    }
    const std::size_t rest = bytes.size() - n;
    if (rest > 0) {
        // The padding is already there.
        const std::uint32_t v =
            (std::uint32_t{bytes[n]} << 16) | (rest == 2 ? std::uint32_t{bytes[n + 1]} << 8 : 0);
        // The absent bytes count as zero bits. A single byte 77 makes v = 0x4D0000, which gives
        // the values 19 and 16 and so "TQ=="; a second byte adds the third letter.
        out[0] = Alphabet[v >> 18];
        out[1] = Alphabet[(v >> 12) & 63];
        if (rest == 2) {
            out[2] = Alphabet[(v >> 6) & 63];
        }
    }
    return text;
}

Bytes SerializationExtensions::FromStringBase64(std::string_view text) {
    // Blanks anywhere are skipped, as the format's reference reader does.
    std::string compact;
    // A copy is made only when there is a blank to drop. The view then points into `compact`,
    // which must therefore live as long as the decoding below.
    if (text.find_first_of(Blanks) != std::string_view::npos) {
        compact.reserve(text.size());
        for (const char c : text) {
            if (Blanks.find(c) == std::string_view::npos) {
                compact.push_back(c);
            }
        }
        text = compact;
    }
    // Padding is required, not optional. An empty text passes and yields no bytes.
    if (text.size() % 4 != 0) {
        throw std::invalid_argument("not a Base64 text (length)");
    }
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t n = 0; n < text.size(); n += 4) {
        const bool last = n + 4 == text.size();
        // Padding counts only in the last group: "TQ==" has 2 and yields one byte, "TWE=" has 1
        // and yields two. A '=' in an earlier group, or in third place before a letter, is not
        // counted, so it reaches Sextet and throws.
        const int padding = last ? (text[n + 3] == '=') + (text[n + 2] == '=' && text[n + 3] == '=') : 0;
        const std::uint32_t v = (std::uint32_t(Sextet(text[n])) << 18) |
                                (std::uint32_t(Sextet(text[n + 1])) << 12) |
                                (padding >= 2 ? 0u : std::uint32_t(Sextet(text[n + 2])) << 6) |
                                (padding >= 1 ? 0u : std::uint32_t(Sextet(text[n + 3])));
        bytes.push_back(static_cast<std::uint8_t>(v >> 16));
        if (padding < 2) {
            bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        }
        if (padding < 1) {
            bytes.push_back(static_cast<std::uint8_t>(v));
        }
    }
    return bytes;
}

std::array<std::uint8_t, 16> SerializationExtensions::GetMD5(const Bytes& bytes) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int size = 0;
    // A digest is accepted only at MD5's full length of 16 bytes, so a caller never gets a partly
    // filled array.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != 16) {
        throw std::runtime_error("MD5 failed");
    }
    return digest;
}

std::string SerializationExtensions::GetMD5asBase64(const Bytes& bytes) {
    const auto digest = GetMD5(bytes);
    // Sixteen bytes always become 24 characters, the last two being "==".
    return ToStringBase64(Bytes(digest.begin(), digest.end()));
}

void SerializationExtensions::LogSerializationError(const std::exception& e) {
    engine::Debug::LogError(std::string("Error on Serialization: ") + e.what());
}

void SerializationExtensions::WriteFile(const std::filesystem::path& filename, const Bytes& bytes) {
    // Opening already empties an existing file, so the bytes must be complete before this call. A
    // failed open leaves the stream in its failed state, and the check after the write reports
    // that too.
    std::ofstream out(filename, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("could not write " + filename.string());
    }
}

Bytes SerializationExtensions::ReadFile(const std::filesystem::path& filename) {
    std::ifstream in(filename, std::ios::binary);
    if (!in) {
        throw std::runtime_error("could not open " + filename.string());
    }
    // Stream buffer iterators take the raw bytes without skipping whitespace. An empty file gives
    // an empty result, not an error.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace vyr
