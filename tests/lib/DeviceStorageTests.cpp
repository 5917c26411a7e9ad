/*
 * Checks how key material is masked, encoded as Base64, loaded back and rejected, and how the
 * device id and device-bound key are obtained. GenerateKey both sets the static key and returns
 * the masked bytes, so tests clear that key before loading to prove that it really comes from the
 * text. The key, the device id and the preferences are shared state, which the fixture and the
 * tests put back afterwards.
 */
#include "engine/PlayerPrefs.h"
#include "lib/DeviceStorage.h"
#include "lib/SerializationExtensions.h"

#include <gtest/gtest.h>

namespace {

using vyr::Bytes;
using vyr::DeviceStorage;
using vyr::SerializationExtensions;

class DeviceStorageTest : public ::testing::Test {
protected:
    // The loaded key and the preferences are static, so without this step one test's key could
    // satisfy the next test.
    void TearDown() override {
        DeviceStorage::encryption.reset();
        engine::PlayerPrefs::Close();
    }
};

TEST_F(DeviceStorageTest, MaskingTwiceRestoresAndRepeatsWithTheMask) {
    Bytes data(25);
    for (std::size_t n = 0; n < data.size(); ++n) {
        data[n] = static_cast<std::uint8_t>(n * 7);
    }
    Bytes masked = data;
    DeviceStorage::Reset(masked, "LostLedger");
    // XOR with the original bytes exposes the mask itself. 25 bytes cover the ten-character mask
    // two and a half times, so positions n and n + 10 must match.
    for (std::size_t n = 0; n + 10 < data.size(); ++n) {
        EXPECT_EQ(masked[n] ^ data[n], masked[n + 10] ^ data[n + 10]);
    }
    EXPECT_EQ(masked[0] ^ data[0], 'L');
    DeviceStorage::Reset(masked, "LostLedger");
    EXPECT_EQ(masked, data);
}

TEST_F(DeviceStorageTest, CharactersOutsideAsciiCountAsQuestionMarks) {
    // The literal is split because a hex escape takes every hex digit that follows, and the "b"
    // would be read as part of it. The two-byte and three-byte characters each become a single
    // question mark.
    EXPECT_EQ(DeviceStorage::MaskBytes("a\xC3\xA9"
                                       "b\xE2\x82\xAC"),
              (Bytes{'a', '?', 'b', '?'}));
    Bytes data = {0, 0};
    EXPECT_THROW(DeviceStorage::Reset(data, ""), std::invalid_argument);
}

TEST_F(DeviceStorageTest, GeneratedKeyLoadsBack) {
    const Bytes masked = DeviceStorage::GenerateKey("LostLedger");
    const vyr::AESKey generated = *DeviceStorage::encryption;
    const std::string appKey = SerializationExtensions::ToStringBase64(masked);
    // 92 Base64 characters stand for 67 to 69 bytes, depending on padding.
    EXPECT_EQ(appKey.size(), 92u);
    DeviceStorage::encryption.reset();
    ASSERT_TRUE(DeviceStorage::LoadData(appKey, "LostLedger"));
    EXPECT_EQ(DeviceStorage::encryption, generated);
}

TEST_F(DeviceStorageTest, KeyMaterialFailures) {
    // Generating also loads the key, which is why one is present for the first check to preserve.
    const std::string appKey =
        SerializationExtensions::ToStringBase64(DeviceStorage::GenerateKey("LostLedger"));
    // Empty key: false, and the loaded key stays.
    EXPECT_FALSE(DeviceStorage::LoadData("", "LostLedger"));
    EXPECT_TRUE(DeviceStorage::encryption);
    // Not Base64: thrown to the caller.
    EXPECT_THROW(DeviceStorage::LoadData("not base64", "LostLedger"), std::invalid_argument);
    // Another mask or other bytes: no key, and the loaded one is cleared.
    EXPECT_FALSE(DeviceStorage::LoadData(appKey, "OtherMask!"));
    EXPECT_FALSE(DeviceStorage::encryption);
    ASSERT_TRUE(DeviceStorage::LoadData(appKey, "LostLedger"));
    EXPECT_FALSE(
        DeviceStorage::LoadData(SerializationExtensions::ToStringBase64(Bytes(69, 'A')), "LostLedger"));
    EXPECT_FALSE(DeviceStorage::encryption);
    // An empty mask is an error that reaches the caller.
    EXPECT_THROW(DeviceStorage::LoadData(appKey, ""), std::invalid_argument);
}

TEST_F(DeviceStorageTest, UniqueIdFallsBackToAGeneratedOne) {
    // The last entry already has 32 characters, but its lower-case letters would fail the check
    // below, so it must be replaced as well.
    for (const char* unusable : {"", "abc", "n/a", "7b41f06d2c9e83a5b1d7e40f69c2a8d3"}) {
        DeviceStorage::deviceUniqueIdentifier = unusable;
        const std::string id = DeviceStorage::GetUniqueID();
        EXPECT_EQ(id.size(), 32u) << unusable;
        EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    }
    DeviceStorage::deviceUniqueIdentifier = "device-1234";
    EXPECT_EQ(DeviceStorage::GetUniqueID(), "device-1234");
    DeviceStorage::deviceUniqueIdentifier.clear();
}

TEST_F(DeviceStorageTest, DeviceBoundKeyIsMadeOnceAndKeptInThePreferences) {
    DeviceStorage::deviceUniqueIdentifier = "device-1234";
    DeviceStorage::LoadData("deviceKey");
    const std::string stored = engine::PlayerPrefs::GetString("deviceKey");
    EXPECT_EQ(stored.size(), 92u);
    const vyr::AESKey first = *DeviceStorage::encryption;
    // With the key cleared from memory, the second load can get the same key back just from the
    // stored text, which must stay unchanged.
    DeviceStorage::encryption.reset();
    DeviceStorage::LoadData("deviceKey");
    EXPECT_EQ(engine::PlayerPrefs::GetString("deviceKey"), stored);
    EXPECT_EQ(DeviceStorage::encryption, first);
    DeviceStorage::deviceUniqueIdentifier.clear();
}

} // namespace
