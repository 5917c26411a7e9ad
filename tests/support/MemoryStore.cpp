/*
 * Keeps typed values by key and counts each write. A read returns the default both when the key is
 * missing and when the value has another type; nothing is converted, so an int 3 read as a float
 * gives the default.
 */
#include "support/MemoryStore.h"

namespace vyrtest {

float MemoryStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<float>(found->second)) {
        return defaultValue;
    }
    return std::get<float>(found->second);
}

int MemoryStore::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end() || !std::holds_alternative<std::string>(found->second)) {
        return defaultValue;
    }
    return std::get<std::string>(found->second);
}

void MemoryStore::SetFloat(const std::string& key, float value) {
    // Replaces a value of any type: after SetInt, this makes GetInt on the same key return its
    // default.
    values_[key] = value;
    // A new key starts at 0, and writing an equal value still counts.
    ++writes[key];
}

void MemoryStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    ++writes[key];
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    ++writes[key];
}

// Deleting keys does not lower this, as writes is kept apart from the values.
int MemoryStore::TotalWrites() const {
    int total = 0;
    for (const auto& [key, count] : writes) {
        total += count;
    }
    return total;
}

} // namespace vyrtest
