/*
 * Tests the steps that turn a value into stored text and back: XML, optional gzip, optional AES,
 * then Base64, with the reverse order on reading. The Base64 and MD5 tests take single steps with
 * known results, and the pipeline tests run the steps together. Compression and key are not
 * recorded for the caller, so a read must be given the same ones as the write. A failed Base64 or
 * byte array read gives the caller's default without a log line, while the file functions throw.
 * The save game test holds the output to fixed digests.
 */
#include "TestRecords.h"
#include "lib/SerializationExtensions.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

using vyr::AESEncryptor;
using vyr::AESKey;
using vyr::Bytes;
using vyr::SerializationExtensions;
using TextDictionary = vyr::SerializableDictionary<std::string, std::string>;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// One leftover byte gives two letters and \"==\", two give three letters and \"=\". The last case
// reaches both non-alphanumeric letters: FB FF splits into the sextets 62, 63 and 60, so \"+/8=\".
TEST(Base64Test, StandardAlphabetWithPadding) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    const Case cases[] = {{"", ""},
                          {"f", "Zg=="},
                          {"fo", "Zm8="},
                          {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="},
                          {"fooba", "Zm9vYmE="},
                          {"\xEF\xBB\xBF", "77u/"},
                          {"\xFB\xFF", "+/8="}};
    for (const Case& c : cases) {
        EXPECT_EQ(SerializationExtensions::ToStringBase64(BytesOf(c.plain)), c.encoded);
        EXPECT_EQ(SerializationExtensions::FromStringBase64(c.encoded), BytesOf(c.plain));
    }
}

// Every twelve-bit half of a group, against the letters worked out one sextet at a time.
TEST(Base64Test, EveryGroupMatchesSextetBySextet) {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    std::string expected;
    // 4093 is 4096 - 3, so the low twelve bits fall by 3 at each step: 0, 4093, 4090 and so on. As
    // 3 and 4096 share no factor and the loop makes 4100 steps, the low half takes each of its
    // 4096 values.
    for (std::uint32_t v = 0; v < (1u << 24); v += 4093) {
        // The value itself, its high half in both places, and its low half in both places. A table
        // that serves one half correctly and the other wrongly would show here.
        for (const std::uint32_t group :
             {v, (v & 0xFFF000u) | (v >> 12), (v << 12 & 0xFFF000u) | (v & 0xFFFu)}) {
            bytes.insert(bytes.end(),
                         {static_cast<std::uint8_t>(group >> 16), static_cast<std::uint8_t>(group >> 8),
                          static_cast<std::uint8_t>(group)});
            for (const int shift : {18, 12, 6, 0}) {
                expected.push_back(letters[(group >> shift) & 63]);
            }
        }
    }
    for (std::uint32_t half = 0; half < 4096; ++half) {
        // Pairs each half with its complement, so the two halves always differ and swapping them
        // would be noticed. Half 1 gives the group 0x001FFE.
        const std::uint32_t group = half << 12 | (4095 - half);
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(group >> 16),
                                   static_cast<std::uint8_t>(group >> 8), static_cast<std::uint8_t>(group)});
        for (const int shift : {18, 12, 6, 0}) {
            expected.push_back(letters[(group >> shift) & 63]);
        }
    }
    EXPECT_EQ(SerializationExtensions::ToStringBase64(bytes), expected);
    EXPECT_EQ(SerializationExtensions::FromStringBase64(expected), bytes);
}

// The texts have missing or misplaced padding, letters after padding, or characters outside the
// alphabet, among them the \"-\" and \"_\" of the URL form. \"Zm 9\" fails because only three
// letters remain once the blank is skipped.
TEST(Base64Test, RejectsTextThatIsNotBase64) {
    for (const char* bad :
         {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm 9", "Zm9-", "Zm9_", "=Zm9", "Zg=a", "****"}) {
        EXPECT_THROW(SerializationExtensions::FromStringBase64(bad), std::invalid_argument) << bad;
    }
}

TEST(Base64Test, BlanksAnywhereAreSkipped) {
    EXPECT_TRUE(SerializationExtensions::FromStringBase64(" \r\n").empty());
    for (const char* spaced : {"Zm9v\n", " Zm9vYmE=", "Zm9v\r\nYmE=", "Zm\t9vYm E=", "Zm9vYmE=\n\n"}) {
        const Bytes read = SerializationExtensions::FromStringBase64(spaced);
        // The expected word follows from the text itself: those that contain \"Ym\" encode
        // \"fooba\", the other is \"foo\".
        EXPECT_EQ(std::string(read.begin(), read.end()),
                  std::string_view(spaced).find("Ym") == std::string_view::npos ? "foo" : "fooba")
            << spaced;
    }
}

// The Base64 is taken over the 16 raw digest bytes, not over their hexadecimal text, which gives
// 24 characters ending in \"==\".
TEST(Md5Test, DigestAndItsBase64) {
    const Bytes empty;
    EXPECT_EQ(SerializationExtensions::GetMD5asBase64(empty), "1B2M2Y8AsgTpgAmY7PhCfg==");
    EXPECT_EQ(SerializationExtensions::GetMD5asBase64(BytesOf("abc")), "kAFQmDzST7DWlj99KOF/cg==");
}

TEST(PipelineTest, EveryRecordTextStartsWithTheByteOrderMark) {
    const std::string texts[] = {
        SerializationExtensions::SerializeToBase64(vyrtest::Spot{"a", 1}, false, nullptr),
        SerializationExtensions::SerializeToBase64(TextDictionary{}, false, nullptr),
        SerializationExtensions::SerializeToBase64(vyr::TimeSpanSerializable(3), false, nullptr),
        SerializationExtensions::SerializeToBase64(std::string("x"), false, nullptr),
    };
    // The mark is three bytes, exactly one Base64 group, so the first four characters are the same
    // whatever follows.
    for (const std::string& text : texts) {
        EXPECT_EQ(text.substr(0, 4), "77u/") << text;
    }
}

TEST(PipelineTest, RoundTripThroughEveryCombinationOfSteps) {
    const AESKey key = AESEncryptor::GenerateSymmetricKey();
    TextDictionary data;
    for (int n = 0; n < 50; ++n) {
        // The values run from 0 to 49 characters, so \"key0\" also checks that an empty value
        // survives.
        data["key" + std::to_string(n)] = std::string(static_cast<std::size_t>(n), 'x');
    }
    for (const bool compress : {false, true}) {
        // The cast gives both list entries the same pointer type, which the deduction of the list
        // needs.
        for (const AESKey* encryption : {static_cast<const AESKey*>(nullptr), &key}) {
            const std::string text = SerializationExtensions::SerializeToBase64(data, compress, encryption);
            ASSERT_FALSE(text.empty());
            const auto read = SerializationExtensions::DeserializeFromBase64<std::optional<TextDictionary>>(
                text, std::nullopt, compress, encryption);
            ASSERT_TRUE(read);
            EXPECT_EQ(*read, data);
        }
    }
}

TEST(PipelineTest, ReadFailuresGiveTheDefault) {
    const AESKey key = AESEncryptor::GenerateSymmetricKey();
    const AESKey otherKey = AESEncryptor::GenerateSymmetricKey();
    const TextDictionary data = {{"a", "b"}};
    const std::string good = SerializationExtensions::SerializeToBase64(data, true, &key);
    std::string badPadding = SerializationExtensions::ToStringBase64(
        AESEncryptor::Encrypt(BytesOf("not padded right"), key)); // whole blocks, then cut the padding block
    {
        Bytes raw = SerializationExtensions::FromStringBase64(badPadding);
        // The text is 16 characters, one full AES block, so encryption adds a second block of
        // padding alone. Cut back to the first block, the plain text ends in \"t\", which is no
        // valid padding.
        raw.resize(16);
        badPadding = SerializationExtensions::ToStringBase64(raw);
    }
    const std::string notGzip =
        SerializationExtensions::ToStringBase64(AESEncryptor::Encrypt(BytesOf("<dictionary />"), key));
    Bytes gzip = SerializationExtensions::FromStringBase64(
        SerializationExtensions::SerializeToBase64(data, true, nullptr));
    // A gzip member ends with four bytes of CRC-32 and four of length, so the fifth byte from the
    // end is the last of the checksum. The compressed data still unpacks, and only the check can
    // notice.
    gzip[gzip.size() - 5] ^= 1; // CRC-32
    const std::string badCrc = SerializationExtensions::ToStringBase64(AESEncryptor::Encrypt(gzip, key));
    Bytes malformed;
    vyr::ZipUtility::HandleDecompression(false, BytesOf("\xEF\xBB\xBF<dictionary><item>"), malformed);
    vyr::ZipUtility::ZipStream(malformed, 2048);
    const std::string malformedXml =
        SerializationExtensions::ToStringBase64(AESEncryptor::Encrypt(malformed, key));
    Bytes other = BytesOf("<other />");
    vyr::ZipUtility::ZipStream(other, 2048);
    const std::string noDictionary =
        SerializationExtensions::ToStringBase64(AESEncryptor::Encrypt(other, key));

    struct Case {
        const char* what;
        std::string text;
        const AESKey* key;
    };
    // Each text fails at a different point on the way back. With the wrong key the padding usually
    // fails; in the rare case that it passes, the bytes are no gzip data, so the result is the
    // default either way.
    const Case cases[] = {
        {"not Base64", "not base64!", &key},
        {"wrong key", good, &otherKey},
        {"no key for an encrypted text", good, nullptr},
        {"bad padding", badPadding, &key},
        {"not whole blocks", SerializationExtensions::ToStringBase64(BytesOf("abc")), &key},
        {"not gzip", notGzip, &key},
        {"bad CRC-32", badCrc, &key},
        {"XML without a dictionary", noDictionary, &key},
    };
    vyrtest::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = SerializationExtensions::DeserializeFromBase64<std::optional<TextDictionary>>(
            c.text, std::nullopt, true, c.key);
        EXPECT_FALSE(read);
    }
    EXPECT_TRUE(log.Lines().empty()); // no messages for read failures
    // The undamaged text reads with the same arguments, so the failures above come from the damage
    // and not from the setup.
    EXPECT_TRUE((SerializationExtensions::DeserializeFromBase64<std::optional<TextDictionary>>(
        good, std::nullopt, true, &key)));

    // XML that breaks off inside the dictionary is the dictionary's own read error.
    const auto cut = SerializationExtensions::DeserializeFromBase64<std::optional<TextDictionary>>(
        malformedXml, std::nullopt, true, &key);
    // The dictionary element was found, so the result is an empty dictionary with its error flag
    // set, not the default. The item that had just been opened is not kept.
    ASSERT_TRUE(cut);
    EXPECT_TRUE(cut->empty());
    EXPECT_TRUE(cut->HadReadError());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[SDIC] Read Exception "));
}

TEST(PipelineTest, ByteArrayWithCompressedSetOnBytesThatAreNotGzip) {
    const vyrtest::Spot fallback{"default", 0};
    const Bytes plain = SerializationExtensions::SerializeToByteArray(vyrtest::Spot{"x", 1}, false, nullptr);
    // The flag is taken at its word: plain XML is not recognised and read anyway when compression
    // is claimed. The same bytes read well with the flag off.
    EXPECT_EQ(SerializationExtensions::DeserializeFromByteArray(plain, fallback, true, nullptr), fallback);
    EXPECT_EQ(SerializationExtensions::DeserializeFromByteArray(plain, fallback, false, nullptr),
              (vyrtest::Spot{"x", 1}));
}

TEST(PipelineTest, EmptyTextGivesTheDefault) {
    EXPECT_EQ(SerializationExtensions::DeserializeFromBase64(std::string(), 5, false, nullptr), 5);
}

TEST(PipelineTest, FileRoundTripAndMissingFile) {
    vyrtest::TempFolder folder;
    const auto file = folder.Path() / "slot.dat";
    SerializationExtensions::SerializeToFile(TextDictionary{{"k", "v"}}, file, true, nullptr);
    const auto read = SerializationExtensions::DeserializeFromFile<TextDictionary>(file, true, nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at("k"), "v");
    // A missing file throws instead of giving a default, so callers have to expect that or check
    // for the file first.
    EXPECT_THROW(SerializationExtensions::DeserializeFromFile<TextDictionary>(folder.Path() / "none.dat",
                                                                              true, nullptr),
                 std::runtime_error);
}

TEST(PipelineTest, AFileIsNotEmptiedByAValueThatCannotBeWritten) {
    vyrtest::TempFolder folder;
    const auto file = folder.Path() / "slot.dat";
    SerializationExtensions::SerializeToFile(TextDictionary{{"k", "v"}}, file, true, nullptr);
    vyrtest::LogCapture log;
    const vyr::SerializableDictionary<std::string, vyrtest::Kind> unwritable = {
        {"k", static_cast<vyrtest::Kind>(9)}};
    // The value has to be turned into bytes before the file is opened for writing. Opening first
    // would empty the file, and the failure would then cost the older save.
    EXPECT_THROW(SerializationExtensions::SerializeToFile(unwritable, file, true, nullptr),
                 vyr::RecordWriteError);
    EXPECT_EQ(SerializationExtensions::DeserializeFromFile<TextDictionary>(file, true, nullptr)->at("k"),
              "v");
}

} // namespace

namespace {

// A fixed save game: plain numbers, texts with every character the XML text form escapes or replaces,
// empty texts, and records as Base64 XML.
TextDictionary FixedSaveGame() {
    // The digests in the test below depend on each entry here and on the order of insertion, so
    // any change to this data needs new expected values.
    TextDictionary data;
    for (int n = 0; n < 60; ++n) {
        data["counter_" + std::to_string(n)] = std::to_string(n * 37 - 500);
    }
    data["name"] = "A & B <c> \"d\" 'e'\r\nf\tg \xC3\xA9\xE2\x82\xAC";
    // The length of 8 is needed because the text contains a zero byte. The zero, \\x01 and U+FFFE
    // are replaced on writing, which causes the warning the test looks for.
    data["odd"] = std::string("x\0y\x01z\xEF\xBF\xBE", 8);
    data["empty"] = "";
    data[""] = "no key";
    data["blanks"] = "  \n ";
    data["crlf\r\nkey"] = "]]> &amp;";
    for (int n = 0; n < 12; ++n) {
        vyrtest::StageState stage;
        stage.version = n;
        stage.money = 1234.5 * n;
        stage.title = "stage " + std::to_string(n) + (n % 2 ? " <boss>" : "");
        stage.spots = {vyrtest::Spot{"left", n}, vyrtest::Spot{"right & up", n + 1}};
        // Each stage is a complete text of its own, byte order mark included, held as an ordinary
        // value. Its Base64 letters need no escaping in the outer XML.
        data["Stage_" + std::to_string(n)] =
            SerializationExtensions::SerializeToBase64(stage, false, nullptr);
    }
    return data;
}

// The gzip member inside the encrypted form, with its modification time set to 0.
Bytes TimelessGzip(const Bytes& encrypted, const AESKey& key) {
    // The time is part of the encrypted input, so two encodings of the same data can differ in
    // their encrypted bytes. Decrypting first lets the time be blanked at bytes 4 to 7 of the gzip
    // header; the result must be at least 8 bytes long.
    Bytes gzip = AESEncryptor::Decrypt(encrypted, &key);
    std::fill(gzip.begin() + 4, gzip.begin() + 8, std::uint8_t{0});
    return gzip;
}

TEST(PipelineTest, TheEncodeOfAFixedSaveGameStaysTheSameByteForByte) {
    AESKey key;
    // A fixed key of 32 bytes, 0 to 31, and a start vector of 16, 255 down to 240, in place of the
    // generated keys used elsewhere.
    for (std::uint8_t n = 0; n < 32; ++n) {
        key.key.push_back(n);
    }
    for (std::uint8_t n = 0; n < 16; ++n) {
        key.iv.push_back(static_cast<std::uint8_t>(255 - n));
    }
    vyrtest::LogCapture log;
    const TextDictionary data = FixedSaveGame();
    const Bytes xml = SerializationExtensions::SerializeToByteArray(data, false, nullptr);
    const Bytes encoded = SerializationExtensions::SerializeToByteArray(data, true, &key);
    const Bytes gzip = TimelessGzip(encoded, key);
    // Pinned from the encoder before its fast path.
    EXPECT_EQ(xml.size(), 15335u);
    // Taken before compression, so a failure here points to the XML text, while a failure in the
    // next digest alone points to the compression.
    EXPECT_EQ(SerializationExtensions::GetMD5asBase64(xml), "Tzodn3E+UU98b2ZpBIA9sw==");
    EXPECT_EQ(SerializationExtensions::GetMD5asBase64(gzip), "Mgj9NKW4JWXxIknhn5tgAQ==");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"odd\""));
    // The same bytes again, as the stored text.
    EXPECT_EQ(SerializationExtensions::FromStringBase64(
                  SerializationExtensions::SerializeToBase64(data, true, &key))
                  .size(),
              encoded.size());
}

// Three bytes into four characters at a time, the padding last, character by character.
std::string Base64ByGroups(const Bytes& bytes) {
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t n = 0; n < bytes.size(); n += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - n);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Bytes past the end count as zero, so the last letter's unused bits are zero as the
            // standard form requires.
            v = (v << 8) | (k < count ? bytes[n + k] : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // count bytes need count + 1 letters. With one byte left, k = 0 and 1 give letters
            // from shifts 18 and 12, and k = 2 and 3 give \"=\".
            text += k <= count ? alphabet[(v >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return text;
}

TEST(Base64Test, EveryLengthAndByteAsGroupByGroup) {
    std::mt19937 random(5);
    // Lengths 0 to 69 end in each of the three padding forms many times over, and cover inputs
    // both shorter and longer than a block an encoder might take at once.
    for (std::size_t length = 0; length < 70; ++length) {
        Bytes bytes(length);
        for (std::uint8_t& b : bytes) {
            b = static_cast<std::uint8_t>(random());
        }
        ASSERT_EQ(SerializationExtensions::ToStringBase64(bytes), Base64ByGroups(bytes)) << length;
    }
    // Holds each byte value once. 256 is 85 groups and one byte over, so this text also ends in
    // \"==\".
    Bytes every(256);
    for (std::size_t n = 0; n < every.size(); ++n) {
        every[n] = static_cast<std::uint8_t>(n);
    }
    EXPECT_EQ(SerializationExtensions::ToStringBase64(every), Base64ByGroups(every));
}

} // namespace
