#pragma once

#include "engine/MonoBehaviour.h"
#include "lib/DateTime.h"
#include "lib/DevLog.h"
#include "lib/SerializationExtensions.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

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

    // None for a missing or empty text, or one that does not decode to a T. A text that does not decode
    // is logged and kept under a backup key before the record is next written (SetObject).
    template <class T>
    std::optional<T> GetObject(const std::string& key) const {
        const std::string text = GetString(key, "");
        std::optional<T> record = SerializationExtensions::DeserializeFromBase64<std::optional<T>>(
            text, std::nullopt, false, nullptr);
        if (!record && !text.empty()) {
            NoteUnreadableRecord(key, XmlTypeName<T>(), text);
        }
        return record;
    }

    template <class T>
    void GetObject(const std::string& key, std::optional<T>& obj) const {
        obj = GetObject<T>(key);
    }

    // obj = the stored record, or defaultT when there is none that decodes.
    template <class T>
    void GetObject(const std::string& key, T& obj, const T& defaultT) const {
        std::optional<T> record = GetObject<T>(key);
        obj = record ? std::move(*record) : defaultT;
    }

    virtual bool HasKey(const std::string& key) const = 0;
    // Every key held, in order.
    virtual std::vector<std::string> Keys() const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Stores the record's Base64 XML text. A record that cannot be written is logged and the value
    // stored before stays.
    template <class T>
    void SetObject(const std::string& key, const T& obj) {
        TrySetObject(key, obj);
    }

    // SetObject that tells whether the record was stored.
    template <class T>
    bool TrySetObject(const std::string& key, const T& obj) {
        try {
            const std::string text = SerializationExtensions::SerializeToBase64(obj, false, nullptr);
            if (text.empty()) {
                throw RecordWriteError("the record could not be serialized");
            }
            KeepUnreadableRecord(key);
            SetString(key, text);
            return true;
        } catch (const std::exception& e) {
            DevLog::LogError(this, "Could not save Object to {0} \nException: {1}", key, e.what());
            return false;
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

private:
    // Where the unreadable text of a record is kept before the record is replaced: the first free
    // "<key>.unreadable-<n>".
    std::string UnreadableRecordKey(const std::string& key) const;
    // Remembers the text a record could not be read from (logged once per text).
    void NoteUnreadableRecord(const std::string& key, const char* recordName, const std::string& text) const;
    // Before the record under `key` is written: keeps the text noted for it, if it is still stored.
    void KeepUnreadableRecord(const std::string& key);

    // Reading is a query, but what it found unreadable must survive until the next write of the key.
    mutable std::map<std::string, std::string> unreadableRecords_;
};

} // namespace vyr
