/*
 * Encrypts and decrypts byte buffers with AES in CBC mode through OpenSSL, and converts keys to
 * and from a text form. Encrypt and Decrypt share Run, which picks the cipher from the key length
 * and does the whole buffer in one pass. Failures surface as CryptoError.
 */
#include "lib/AESEncryptor.h"

#include "lib/SerializationExtensions.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <string>

namespace vyr {

namespace {

// Lets the context be freed on every way out of Run, the throws included.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// OpenSSL gets only pointers to the key and IV, so their lengths must be checked here or it could
// read past the end.
const EVP_CIPHER* CipherFor(const AESKey& key) {
    if (key.iv.size() != AESEncryptor::BlockSize) {
        throw CryptoError("AES IV must be 16 bytes");
    }
    switch (key.key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw CryptoError("AES key must be 16, 24 or 32 bytes");
    }
}

Bytes Run(const Bytes& input, const AESKey& key, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key);
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.key.data(), key.iv.data(),
                                      encrypt ? 1 : 0) != 1) {
        throw CryptoError("AES could not start");
    }
    // Padding always fills the last block, so real ciphertext is a multiple of 16 bytes. Empty
    // input passes this test but fails in the final step, which needs a block to unpad.
    if (!encrypt && input.size() % AESEncryptor::BlockSize != 0) {
        throw CryptoError("ciphertext is not a whole number of blocks");
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes encrypt to 32 within a
    // buffer of 36, and 16 bytes fill all 32.
    Bytes output(input.size() + AESEncryptor::BlockSize);
    int written = 0;
    int last = 0;
    // Update handles the whole blocks; the final step adds the padding, or checks and strips it,
    // and writes directly behind them.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        throw CryptoError(encrypt ? "AES encryption failed" : "AES decryption failed (wrong key or padding)");
    }
    // Cuts the buffer to the bytes really produced.
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

AESKey AESEncryptor::GenerateSymmetricKey() {
    AESKey key{Bytes(32), Bytes(BlockSize)};
    if (RAND_bytes(key.key.data(), static_cast<int>(key.key.size())) != 1 ||
        RAND_bytes(key.iv.data(), static_cast<int>(key.iv.size())) != 1) {
        throw CryptoError("no random bytes for a key");
    }
    return key;
}

Bytes AESEncryptor::Encrypt(const Bytes& plainTextBytes, const AESKey& key) {
    return Run(plainTextBytes, key, true);
}

Bytes AESEncryptor::Decrypt(const Bytes& encryptedData, const AESKey* key) {
    if (!key) {
        return encryptedData;
    }
    return Run(encryptedData, *key, false);
}

Bytes AESEncryptor::GetRijndaelBytes(const AESKey& key) {
    // The bar is not in the Base64 alphabet, so it splits the parts without doubt. A 32-byte key
    // and its IV give 44 + 1 + 24 = 69 characters.
    const std::string text = SerializationExtensions::ToStringBase64(key.key) + "|" +
                             SerializationExtensions::ToStringBase64(key.iv);
    return Bytes(text.begin(), text.end());
}

AESKey AESEncryptor::GetRijndaelKey(const Bytes& keyBytes) {
    const std::string text(keyBytes.begin(), keyBytes.end());
    const std::size_t bar = text.find('|');
    // Exactly one bar is accepted; none or a second one throws.
    if (bar == std::string::npos || text.find('|', bar + 1) != std::string::npos) {
        throw CryptoError("key material is not two parts");
    }
    AESKey key;
    try {
        key.key = SerializationExtensions::FromStringBase64(text.substr(0, bar));
        key.iv = SerializationExtensions::FromStringBase64(text.substr(bar + 1));
    } catch (const std::exception&) {
        // Decoding errors are turned into CryptoError, so callers have one type to catch.
        throw CryptoError("key material is not Base64");
    }
    if (!IsValidKeySize(key.key.size()) || key.iv.size() != BlockSize) {
        throw CryptoError("key material has a size AES does not take");
    }
    return key;
}

void AESEncryptor::EncryptStream(Bytes& ms, const AESKey* encryption) {
    if (encryption) {
        // Replaces the caller's buffer; if Encrypt throws, the old content is still there.
        ms = Encrypt(ms, *encryption);
    }
}

} // namespace vyr
