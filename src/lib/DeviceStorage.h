#pragma once

#include "lib/AESEncryptor.h"

#include <optional>
#include <string>
#include <string_view>

namespace vyr {

// The save game's key material: stored masked (XOR with a mask text) and Base64-encoded.
class DeviceStorage {
public:
    // The loaded key, shared by the whole process; none until a key is loaded or generated.
    static std::optional<AESKey> encryption;

    // Loads `key` (Base64 of the masked plain form) unmasked with `unique`. False for an empty key or
    // one that does not hold a key; throws when `key` is not Base64 or `unique` is empty.
    static bool LoadData(const std::string& key, std::string_view unique);
    // XORs dat in place with the ASCII bytes of unique, repeated; applying it twice restores dat.
    static void Reset(Bytes& dat, std::string_view unique);
    // A new key, kept in `encryption`; returns its plain form masked with unique.
    static Bytes GenerateKey(std::string_view unique);
    // A device-bound key kept in the preferences under keyName, made on first use.
    static void LoadData(const std::string& keyName);
    static std::string GetUniqueID();
    static std::string GenerateUniqueID();

    // Where GetUniqueID starts: the engine's device identifier (none here unless a program sets one).
    static std::string deviceUniqueIdentifier;

    // The mask bytes: ASCII as it is, every other character as '?'.
    static Bytes MaskBytes(std::string_view unique);
};

} // namespace vyr
