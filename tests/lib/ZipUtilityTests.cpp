/*
 * Pins down the gzip members that ZipUtility writes, byte by byte, and what it accepts when
 * reading. A written member must carry a comment with the MD5 of the plain data and a deflate
 * stream equal to zlib's own at level 9. Reading must tolerate a changed comment and foreign
 * header fields, but throw GzipError on damage or truncation.
 */
#include "lib/SerializationExtensions.h"
#include "lib/ZipUtility.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using vyr::Bytes;
using vyr::ZipUtility;

// Long and repetitive, so that it compresses well, and led by a UTF-8 byte order mark that must
// come back unchanged.
Bytes Sample() {
    std::string xml = "\xEF\xBB\xBF<dictionary>";
    for (int n = 0; n < 300; ++n) {
        xml += "<item><key><string>k" + std::to_string(n) + "</string></key></item>";
    }
    xml += "</dictionary>";
    return Bytes(xml.begin(), xml.end());
}

std::uint32_t LittleEndian32(const Bytes& bytes, std::size_t at) {
    // The top byte is widened to unsigned first: as an int, a value of 0x80 or more shifted by 24
    // would not fit.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t{bytes[at + 3]} << 24);
}

TEST(ZipUtilityTest, HeaderFieldsCommentAndTrailer) {
    const Bytes plain = Sample();
    Bytes zipped = plain;
    ZipUtility::ZipStream(zipped, 2048);
    // Ten header bytes, a 24-character comment with its ending zero, and eight trailer bytes; the
    // member must hold deflate data beyond these.
    ASSERT_GT(zipped.size(), 10u + 25u + 8u);
    EXPECT_EQ(zipped[0], 0x1F);
    EXPECT_EQ(zipped[1], 0x8B);
    EXPECT_EQ(zipped[2], 8);
    // 0x10 is the gzip flag for a comment, and it stands alone, so no name or extra field comes
    // before the data.
    EXPECT_EQ(zipped[3], 0x10);
    // Held in 64 signed bits so the difference may be negative; five seconds allow for a slow run.
    const std::int64_t mtime = LittleEndian32(zipped, 4);
    EXPECT_LE(std::abs(mtime - std::int64_t{ZipUtility::LocalUnixSeconds()}), 5);
    EXPECT_EQ(zipped[8], 0);    // XFL
    EXPECT_EQ(zipped[9], 0xFF); // OS
    // An MD5 hash has 16 bytes, which base64 turns into 22 characters and "==".
    const std::string comment(zipped.begin() + 10, zipped.begin() + 34);
    EXPECT_EQ(comment, vyr::SerializationExtensions::GetMD5asBase64(plain));
    EXPECT_EQ(comment.substr(22), "==");
    EXPECT_EQ(zipped[34], 0);
    EXPECT_EQ(LittleEndian32(zipped, zipped.size() - 8),
              crc32(0, plain.data(), static_cast<uInt>(plain.size())));
    EXPECT_EQ(LittleEndian32(zipped, zipped.size() - 4), plain.size());

    // The data is a raw deflate stream at the best level.
    Bytes deflated(zipped.begin() + 35, zipped.end() - 8);
    Bytes expected(compressBound(static_cast<uLong>(plain.size())) + 64);
    z_stream z{};
    // The negative window size asks zlib for a raw stream without header or trailer, which can be
    // compared directly with the bytes from offset 35 up to the trailer.
    deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    z.next_in = const_cast<Bytef*>(plain.data());
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = expected.data();
    z.avail_out = static_cast<uInt>(expected.size());
    ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    expected.resize(z.total_out);
    deflateEnd(&z);
    EXPECT_EQ(deflated, expected);

    Bytes unzipped;
    ZipUtility::UnzipStream(unzipped, zipped);
    EXPECT_EQ(unzipped, plain);
}

TEST(ZipUtilityTest, AlteredCommentStillReads) {
    Bytes zipped = Sample();
    ZipUtility::ZipStream(zipped, 2048);
    // Offset 12 lies inside the comment. Choosing between two letters guarantees a real change
    // whatever stood there.
    zipped[12] = zipped[12] == 'A' ? 'B' : 'A';
    Bytes unzipped;
    ZipUtility::UnzipStream(unzipped, zipped);
    EXPECT_EQ(unzipped, Sample());
}

TEST(ZipUtilityTest, ReadsMembersWithOtherHeaderFields) {
    // A member written by zlib's own gzip wrapper (name field, other XFL and OS).
    const Bytes plain = Sample();
    Bytes out(compressBound(static_cast<uLong>(plain.size())) + 64);
    z_stream z{};
    // Adding 16 to the window size makes zlib write the gzip header and trailer itself.
    deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    gz_header header{};
    header.name = reinterpret_cast<Bytef*>(const_cast<char*>("save.xml"));
    // Adds a header checksum, one more optional field the reader has to step over to find the
    // data.
    header.hcrc = 1;
    deflateSetHeader(&z, &header);
    z.next_in = const_cast<Bytef*>(plain.data());
    z.avail_in = static_cast<uInt>(plain.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    Bytes unzipped;
    ZipUtility::UnzipStream(unzipped, out);
    EXPECT_EQ(unzipped, plain);
}

TEST(ZipUtilityTest, RejectsDamagedMembers) {
    Bytes good = Sample();
    ZipUtility::ZipStream(good, 2048);
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t xorWith;
    };
    // Offset 40 is past the 35 bytes of header and comment, so it hits the compressed data. The
    // trailer's first byte belongs to the CRC-32 and its last to the length.
    const Case damaged[] = {{"magic", 0, 0x01},
                            {"second magic byte", 1, 0x80},
                            {"method", 2, 0x01},
                            {"CRC-32", good.size() - 8, 0x01},
                            {"length", good.size() - 1, 0x01},
                            {"deflate data", 40, 0xFF}};
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.what);
        Bytes bad = good;
        bad[c.at] ^= c.xorWith;
        Bytes out;
        EXPECT_THROW(ZipUtility::UnzipStream(out, bad), vyr::GzipError);
    }
    // The cuts fall at nothing at all, inside the fixed header, inside the comment, about halfway,
    // and inside the trailer. The last one has all its compressed data and must still be rejected.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{5}, std::size_t{30}, good.size() / 2, good.size() - 3}) {
        SCOPED_TRACE(size);
        Bytes out;
        EXPECT_THROW(
            ZipUtility::UnzipStream(out, Bytes(good.begin(), good.begin() + static_cast<long>(size))),
            vyr::GzipError);
    }
}

TEST(ZipUtilityTest, EmptyInputAndPassThrough) {
    Bytes empty;
    ZipUtility::HandeCompression(true, empty);
    // The old content shows that the output is emptied. Through HandleDecompression empty data
    // reads back as empty, whereas UnzipStream throws on zero bytes.
    Bytes out = {1, 2};
    ZipUtility::HandleDecompression(true, empty, out);
    EXPECT_TRUE(out.empty());
    const Bytes data = {1, 2, 3};
    Bytes copy;
    ZipUtility::HandleDecompression(false, data, copy);
    EXPECT_EQ(copy, data);
    Bytes unchanged = data;
    ZipUtility::HandeCompression(false, unchanged);
    EXPECT_EQ(unchanged, data);
}

} // namespace
