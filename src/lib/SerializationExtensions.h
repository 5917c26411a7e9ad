#pragma once

#include "lib/AESEncryptor.h"
#include "lib/XmlUtility.h"
#include "lib/ZipUtility.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vyr {

// The storage pipeline of records: XML, then gzip when compressing, then AES when a key is given, then
// Base64 for a text. Reading runs the steps backwards and answers any failure with the default.
class SerializationExtensions {
public:
    template <class T>
    static Bytes SerializeToByteArray(const T& obj, bool compress, const AESKey* encryption) {
        Bytes bytes;
        SerializeIntoMem(obj, bytes, compress, encryption);
        return bytes;
    }

    // Appends the encoded value to `save`; on failure appends nothing and logs the error.
    template <class T>
    static void SerializeIntoMem(const T& obj, Bytes& save, bool compress, const AESKey* encrypt) {
        try {
            Bytes temporary;
            XmlUtility::ObjectToXMLStream(obj, temporary);
            PackXml(temporary, compress, encrypt);
            if (save.empty()) {
                save = std::move(temporary);
            } else {
                save.insert(save.end(), temporary.begin(), temporary.end());
            }
        } catch (const std::exception& e) {
            LogSerializationError(e);
        }
    }

    // Empty when the value could not be written.
    template <class T>
    static std::string SerializeToBase64(const T& obj, bool compress, const AESKey* encryption) {
        return ToStringBase64(SerializeToByteArray(obj, compress, encryption));
    }

    // Replaces the file; file errors are thrown. A value that cannot be written leaves the file as it
    // was (and throws) rather than emptying it.
    template <class T>
    static void SerializeToFile(const T& obj, const std::filesystem::path& filename, bool compress,
                                const AESKey* encryption) {
        const Bytes bytes = SerializeToByteArray(obj, compress, encryption);
        if (bytes.empty()) {
            throw RecordWriteError("nothing written to " + filename.string() +
                                   ": the value could not be serialized");
        }
        WriteFile(filename, bytes);
    }

    template <class T>
    static T DeserializeFromBase64(std::string_view data, T defaultValue, bool compressed,
                                   const AESKey* encrypted) {
        if (data.empty()) {
            return defaultValue;
        }
        Bytes bytes;
        try {
            bytes = FromStringBase64(data);
        } catch (const std::exception&) {
            return defaultValue;
        }
        return DeserializeFromByteArray<T>(bytes, std::move(defaultValue), compressed, encrypted);
    }

    template <class T>
    static T DeserializeFromByteArray(const Bytes& serializedData, T defaultValue, bool compressed,
                                      const AESKey* encryption) {
        try {
            const Bytes xml = UnpackXml(serializedData, compressed, encryption);
            T result = defaultValue;
            XmlUtility::DeserializeXML(result, xml);
            return result;
        } catch (const std::exception&) {
            return defaultValue;
        }
    }

    // A missing file is thrown; an unreadable value is none.
    template <class T>
    static std::optional<T> DeserializeFromFile(const std::filesystem::path& filename, bool compressed,
                                                const AESKey* encrypted) {
        return DeserializeFromByteArray<std::optional<T>>(ReadFile(filename), std::nullopt, compressed,
                                                          encrypted);
    }

    // A copy through the XML form; throws when it cannot be written or read back.
    template <class T>
    static T DeepCopy(const T& obj) {
        Bytes xml;
        XmlUtility::ObjectToXMLStream(obj, xml);
        std::optional<T> copy;
        XmlUtility::DeserializeXML(copy, xml);
        if (!copy) {
            throw RecordReadError("the copy did not read back");
        }
        return std::move(*copy);
    }

    // The byte steps between the XML and the stored form: gzip when compressing, then AES when a key is
    // given; unpacking runs them backwards. Both throw on failure.
    static void PackXml(Bytes& xml, bool compress, const AESKey* encrypt);
    static Bytes UnpackXml(const Bytes& data, bool compressed, const AESKey* encryption);

    // Base64 with the standard alphabet and "=" padding, no line breaks.
    static std::string ToStringBase64(const Bytes& bytes);
    // Skips blanks (space, tab, line breaks). Throws std::invalid_argument for a text that is not Base64.
    static Bytes FromStringBase64(std::string_view text);
    static std::array<std::uint8_t, 16> GetMD5(const Bytes& bytes);
    static std::string GetMD5asBase64(const Bytes& bytes);

private:
    static void LogSerializationError(const std::exception& e);
    static void WriteFile(const std::filesystem::path& filename, const Bytes& bytes);
    static Bytes ReadFile(const std::filesystem::path& filename);
};

} // namespace vyr
