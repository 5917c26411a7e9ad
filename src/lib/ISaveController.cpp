/*
 * Builds counters, timestamps and flags on the plain int and string accessors that a concrete
 * store supplies, and preserves records that could not be read. A failed GetObject notes the text,
 * and TrySetObject has it copied to a backup key before storing the new record.
 */
#include "lib/ISaveController.h"

#include <stdexcept>

namespace vyr {

int ISaveController::IncrementCounter(const std::string& counter, int defaultValue) {
    // 2147483647 wraps to the lowest int, as the stored format's reference does.
    const int n = static_cast<int>(static_cast<unsigned int>(GetInt(counter, defaultValue)) + 1u);
    SetInt(counter, n);
    return n;
}

DateTime ISaveController::ReadTimestamp(const std::string& key, DateTime defaultValue) const {
    // The default "0" sends a missing key down the same path as a stored 0.
    const std::string text = GetString(key, "0");
    std::int64_t binary = 0;
    if (!RecordText::FromText(text, binary)) {
        throw std::invalid_argument("the timestamp under \"" + key + "\" is not an integer");
    }
    if (binary == 0) {
        return defaultValue;
    }
    return DateTime::FromBinary(binary).value_or(defaultValue);
}

void ISaveController::WriteTimestamp(const std::string& key, DateTime time) {
    SetString(key, RecordText::ToText(time.ToBinary()));
}

bool ISaveController::GetBool(const std::string& key, bool defaultValue) const {
    // -1 stands for a missing key, so it ends in the default branch like any other value that is
    // not 0 or 1.
    switch (GetInt(key, -1)) {
    case 0:
        return false;
    case 1:
        return true;
    default:
        return defaultValue;
    }
}

void ISaveController::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::string ISaveController::UnreadableRecordKey(const std::string& key) const {
    for (int n = 1;; ++n) {
        std::string backup = key + ".unreadable-" + std::to_string(n);
        if (!HasKey(backup)) {
            return backup;
        }
    }
}

void ISaveController::NoteUnreadableRecord(const std::string& key, const char* recordName,
                                           const std::string& text) const {
    // One text is noted per key; a repeated read of the same text returns without logging again.
    auto [noted, added] = unreadableRecords_.try_emplace(key, text);
    if (!added) {
        if (noted->second == text) {
            return;
        }
        noted->second = text;
    }
    DevLog::LogError(this, std::string("[Save] The ") + recordName + " record \"" + key +
                               "\" could not be read; a new one is used, and the stored one is kept under "
                               "a backup key when the record is next written");
}

void ISaveController::KeepUnreadableRecord(const std::string& key) {
    const auto noted = unreadableRecords_.find(key);
    if (noted == unreadableRecords_.end()) {
        return;
    }
    // The key may have been rewritten or deleted since the failed read; then there is nothing left
    // to keep.
    if (GetString(key, "") == noted->second) {
        const std::string backup = UnreadableRecordKey(key);
        SetString(backup, noted->second);
        DevLog::LogError(this,
                         "[Save] The unreadable record \"" + key + "\" is kept under \"" + backup + "\"");
    }
    // Dropped in both cases, so later writes make no second backup.
    unreadableRecords_.erase(noted);
}

} // namespace vyr
