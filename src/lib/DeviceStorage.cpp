/*
 * Loads or creates the process-wide key and keeps its stored form masked with a device text.
 * LoadData by name reads the preferences, decodes the Base64 text, unmasks it and parses the key;
 * when that returns false, GenerateKey makes a new one and its masked bytes are saved. Masking and
 * unmasking are the same XOR, so both must use the same text.
 */
#include "lib/DeviceStorage.h"

#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "lib/SerializationExtensions.h"

#include <stdexcept>

namespace vyr {

std::optional<AESKey> DeviceStorage::encryption;
std::string DeviceStorage::deviceUniqueIdentifier;

namespace {

constexpr std::string_view PlaceholderDeviceId = "7b41f06d2c9e83a5b1d7e40f69c2a8d3";

} // namespace

// Trailing UTF-8 bytes (0x80 to 0xBF) are skipped, so a two-byte character such as C3 A9 yields a
// single '?'.
Bytes DeviceStorage::MaskBytes(std::string_view unique) {
    Bytes mask;
    mask.reserve(unique.size());
    for (const char c : unique) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x80) {
            mask.push_back(byte);
        } else if (byte >= 0xC0) {
            mask.push_back('?'); // the lead byte of a character outside ASCII
        }
    }
    return mask;
}

void DeviceStorage::Reset(Bytes& dat, std::string_view unique) {
    const Bytes mask = MaskBytes(unique);
    // An empty mask would make the modulo below divide by zero.
    if (mask.empty()) {
        throw std::invalid_argument("the key mask is empty");
    }
    for (std::size_t n = 0; n < dat.size(); ++n) {
        dat[n] ^= mask[n % mask.size()];
    }
}

bool DeviceStorage::LoadData(const std::string& key, std::string_view unique) {
    if (key.empty()) {
        return false;
    }
    Bytes bytes = SerializationExtensions::FromStringBase64(key);
    if (bytes.empty()) {
        return false;
    }
    Reset(bytes, unique);
    try {
        encryption = AESEncryptor::GetRijndaelKey(bytes);
    } catch (const CryptoError&) {
        // Drops any key loaded before, whereas the two early returns above leave it in place.
        encryption.reset();
        return false;
    }
    return true;
}

Bytes DeviceStorage::GenerateKey(std::string_view unique) {
    encryption = AESEncryptor::GenerateSymmetricKey();
    Bytes masked = AESEncryptor::GetRijndaelBytes(*encryption);
    Reset(masked, unique);
    return masked;
}

void DeviceStorage::LoadData(const std::string& keyName) {
    const std::string id = GetUniqueID();
    if (!LoadData(engine::PlayerPrefs::GetString(keyName, ""), id)) {
        engine::PlayerPrefs::SetString(keyName, SerializationExtensions::ToStringBase64(GenerateKey(id)));
    }
}

std::string DeviceStorage::GetUniqueID() {
    const std::string& id = deviceUniqueIdentifier;
    // Short, "n/a" and placeholder identifiers count as missing.
    if (id.size() < 4 || id == "n/a" || id == PlaceholderDeviceId) {
        return GenerateUniqueID();
    }
    return id;
}

std::string DeviceStorage::GenerateUniqueID() {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string id;
    for (int n = 0; n < 16; ++n) {
        const int byte = engine::Random::Range(0, 255);
        // High half first, so byte 0x3A becomes "3A"; 16 bytes give 32 characters.
        id += hex[byte >> 4];
        id += hex[byte & 0xF];
    }
    return id;
}

} // namespace vyr
