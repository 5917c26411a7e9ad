#pragma once

#include "lib/ISaveController.h"

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vyrtest {

// A store in memory that counts what is done to it.
class MemoryStore : public vyr::ISaveController {
public:
    int initializeCalls = 0;
    int saveCalls = 0;
    std::map<std::string, int> writes; // SetString / SetInt / SetFloat per key

    void Initialize(vyr::AbstractGameController*) override { ++initializeCalls; }
    void Save() override {
        ++saveCalls;
        written_ = values_;
    }
    // What a process killed now would find: the values of the last Save.
    void LoseUnwrittenChanges() { values_ = written_; }
    void DeleteAll() override { values_.clear(); }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : values_) {
            keys.push_back(key);
        }
        return keys;
    }
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    int TotalWrites() const;

    using Values = std::map<std::string, std::variant<int, float, std::string>>;
    // What it holds, to start another store from (a reload).
    const Values& Contents() const { return values_; }
    void SetContents(Values values) {
        values_ = std::move(values);
        written_ = values_;
    }

private:
    std::map<std::string, std::variant<int, float, std::string>> values_;
    std::map<std::string, std::variant<int, float, std::string>> written_;
};

} // namespace vyrtest
