#pragma once

#include "lib/Bytes.h"

#include <stdexcept>

namespace vyr {

// The key material of the save game: an AES key (16, 24 or 32 bytes) and its IV (16 bytes), used in
// CBC mode with PKCS#7 padding.
struct AESKey {
    Bytes key;
    Bytes iv;

    bool operator==(const AESKey&) const = default;
};

// Ciphertext that does not decrypt (wrong key, bad padding, a length that is not whole blocks), or key
// bytes that are not a key.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AESEncryptor {
public:
    static constexpr std::size_t BlockSize = 16;

    // A fresh random 256-bit key and IV.
    static AESKey GenerateSymmetricKey();
    static Bytes Encrypt(const Bytes& plainTextBytes, const AESKey& key);
    // Without a key the bytes come back unchanged. Throws CryptoError.
    static Bytes Decrypt(const Bytes& encryptedData, const AESKey* key);
    // The plain form: UTF-8 of Base64(key) "|" Base64(IV).
    static Bytes GetRijndaelBytes(const AESKey& key);
    // Throws CryptoError when the bytes are not two Base64 parts of sizes AES takes.
    static AESKey GetRijndaelKey(const Bytes& keyBytes);
    // Without a key the stream stays as it is.
    static void EncryptStream(Bytes& ms, const AESKey* encryption);

    static bool IsValidKeySize(std::size_t size) { return size == 16 || size == 24 || size == 32; }
};

} // namespace vyr
