/*
 * Checks a symmetric cipher over byte buffers: the shape of generated keys, one known ciphertext,
 * round trips, rejected input, the pass-through without a key, and the text form in which a key is
 * stored. Encrypt takes its key by reference and Decrypt by pointer, because a null pointer there
 * means the data is not encrypted. Failures are expected as CryptoError, and each test builds its
 * own key, so no state is shared.
 */
#include "lib/AESEncryptor.h"
#include "lib/SerializationExtensions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using vyr::AESEncryptor;
using vyr::AESKey;
using vyr::Bytes;
using vyr::CryptoError;

TEST(AESEncryptorTest, GeneratedKeyIs256BitsWith128BitIv) {
    const AESKey key = AESEncryptor::GenerateSymmetricKey();
    EXPECT_EQ(key.key.size(), 32u);
    EXPECT_EQ(key.iv.size(), 16u);
    EXPECT_NE(key, AESEncryptor::GenerateSymmetricKey());
}

TEST(AESEncryptorTest, KnownCiphertextOfCbcWithPkcs7) {
    // The AES standard's example key with a zero IV: one block of padding after a whole block of plain text.
    AESKey key{Bytes(16), Bytes(16)};
    for (std::uint8_t n = 0; n < 16; ++n) {
        // The key bytes count up from 00 to 0F; the IV stays at the zeros it was created with, so
        // chaining leaves the first block unchanged.
        key.key[n] = n;
    }
    const Bytes plain = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                         0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    const Bytes cipher = AESEncryptor::Encrypt(plain, key);
    ASSERT_EQ(cipher.size(), 32u);
    const Bytes firstBlock(cipher.begin(), cipher.begin() + 16);
    // 69c4e0d86a7b0430d8cdb78070b4c55a, the standard's example block
    EXPECT_EQ(vyr::SerializationExtensions::ToStringBase64(firstBlock), "acTg2Gp7BDDYzbeAcLTFWg==");
    EXPECT_EQ(AESEncryptor::Decrypt(cipher, &key), plain);
}

TEST(AESEncryptorTest, RoundTripForEveryKeySize) {
    for (const std::size_t size : {16u, 24u, 32u}) {
        AESKey key{Bytes(size, 7), Bytes(16, 9)};
        for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 1000u}) {
            const Bytes plain(length, 0x5A);
            const Bytes cipher = AESEncryptor::Encrypt(plain, key);
            // Padding is added even to whole blocks, so the size goes up to the next multiple of
            // 16: 15 bytes give 16, 16 give 32 and 1000 give 1008.
            EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
            EXPECT_EQ(AESEncryptor::Decrypt(cipher, &key), plain);
        }
    }
}

TEST(AESEncryptorTest, WrongKeyBadPaddingAndCutCiphertextAreErrors) {
    const AESKey key = AESEncryptor::GenerateSymmetricKey();
    const Bytes cipher = AESEncryptor::Encrypt(Bytes(100, 1), key);
    AESKey wrong = key;
    wrong.key[0] ^= 1;
    int wrongKeyErrors = 0;
    // If Decrypt throws, the addition never happens and the handler counts instead, so either
    // outcome leaves the counter at exactly 1.
    try {
        // A wrong key yields valid padding by chance about once in 256 tries; the result then differs.
        wrongKeyErrors += AESEncryptor::Decrypt(cipher, &wrong) != Bytes(100, 1);
    } catch (const CryptoError&) {
        ++wrongKeyErrors;
    }
    EXPECT_EQ(wrongKeyErrors, 1);
    // 100 bytes encrypt to 112, and dropping the last leaves 111, which is no whole number of
    // 16-byte blocks.
    EXPECT_THROW(AESEncryptor::Decrypt(Bytes(cipher.begin(), cipher.end() - 1), &key), CryptoError);
    // A fixed key: with a random one this block would decrypt to valid padding once in about 256 runs.
    const AESKey fixed{Bytes(32, 7), Bytes(16, 9)};
    EXPECT_THROW(AESEncryptor::Decrypt(Bytes(16, 0), &fixed), CryptoError);
    EXPECT_THROW(AESEncryptor::Encrypt(Bytes(1), AESKey{Bytes(20), Bytes(16)}), CryptoError);
}

TEST(AESEncryptorTest, WithoutAKeyNothingChanges) {
    const Bytes data = {1, 2, 3};
    EXPECT_EQ(AESEncryptor::Decrypt(data, nullptr), data);
    Bytes stream = data;
    AESEncryptor::EncryptStream(stream, nullptr);
    EXPECT_EQ(stream, data);
}

TEST(AESEncryptorTest, PlainFormOfTheKeyMaterial) {
    const AESKey key = AESEncryptor::GenerateSymmetricKey();
    const Bytes plain = AESEncryptor::GetRijndaelBytes(key);
    // 32 key bytes take 44 Base64 characters and 16 IV bytes take 24; with the separator at index
    // 44 that makes 69.
    ASSERT_EQ(plain.size(), 69u);
    EXPECT_EQ(plain[44], '|');
    EXPECT_EQ(AESEncryptor::GetRijndaelKey(plain), key);
    // In order: empty, no separator, parts that decode to too few bytes, a third part after a
    // valid pair, and an IV one character short.
    for (const std::string& bad : std::vector<std::string>{
             "", "abc", "AAAA|AAAA", std::string(44, 'A') + "|" + std::string(24, 'A') + "|x",
             std::string(44, 'A') + "|" + std::string(23, 'A')}) {
        EXPECT_THROW(AESEncryptor::GetRijndaelKey(Bytes(bad.begin(), bad.end())), CryptoError) << bad;
    }
}

} // namespace
