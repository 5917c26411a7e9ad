#pragma once

#include "engine/MonoBehaviour.h"
#include "lib/DateTime.h"
#include "lib/DevLog.h"
#include "lib/SerializationExtensions.h"

#include <optional>
#include <string>

namespace vyr {

class AbstractGameController;

// The key-value store component: values under string keys, read with a default for a missing key.
// Records are stored as their Base64 XML text.
class ISaveController : public engine::MonoBehaviour {
public:
    virtual void Initialize(AbstractGameController* gameController) = 0;
    virtual void Save() = 0;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;

    // None for a missing or empty text, or one that does not decode to a T.
    template <class T>
    std::optional<T> GetObject(const std::string& key) const {
        const std::string text = GetString(key, "");
        return SerializationExtensions::DeserializeFromBase64<std::optional<T>>(text, std::nullopt, false,
                                                                                nullptr);
    }

    template <class T>
    void GetObject(const std::string& key, std::optional<T>& obj) const {
        obj = GetObject<T>(key);
    }

    // obj = the stored record, or defaultT when there is none that decodes.
    template <class T>
    void GetObject(const std::string& key, T& obj, const T& defaultT) const {
        const std::string text = GetString(key, "");
        obj = SerializationExtensions::DeserializeFromBase64<T>(text, defaultT, false, nullptr);
    }

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Stores the record's Base64 XML text. A record that cannot be written is logged and the value
    // stored before stays.
    template <class T>
    void SetObject(const std::string& key, const T& obj) {
        try {
            const std::string text = SerializationExtensions::SerializeToBase64(obj, false, nullptr);
            if (text.empty()) {
                throw RecordWriteError("the record could not be serialized");
            }
            SetString(key, text);
        } catch (const std::exception& e) {
            DevLog::LogError(this, "Could not save Object to {0} \nException: {1}", key, e.what());
        }
    }

    virtual void LogPrintSavegame() {}

    // Adds one to the stored counter (defaultValue when missing) and returns the new count.
    int IncrementCounter(const std::string& counter, int defaultValue);
    // defaultValue for a missing key or 0; throws std::invalid_argument for a text that is not an integer.
    DateTime ReadTimestamp(const std::string& key, DateTime defaultValue) const;
    void WriteTimestamp(const std::string& key, DateTime time);
    // Stored as 1 and 0; any other value gives defaultValue.
    bool GetBool(const std::string& key, bool defaultValue) const;
    void SetBool(const std::string& key, bool value);
};

} // namespace vyr
