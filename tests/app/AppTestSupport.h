#pragma once

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/IGameClock.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "lib/ISaveController.h"

#include <map>
#include <string>
#include <variant>

namespace vyrtest {

// A store in memory that counts what is done to it.
class MemoryStore : public vyr::ISaveController {
public:
    int initializeCalls = 0;
    int saveCalls = 0;
    std::map<std::string, int> writes; // SetString / SetInt / SetFloat per key

    void Initialize(vyr::AbstractGameController*) override { ++initializeCalls; }
    void Save() override { ++saveCalls; }
    void DeleteAll() override { values_.clear(); }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    void SetFloat(const std::string& key, float value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    int TotalWrites() const;

private:
    std::map<std::string, std::variant<int, float, std::string>> values_;
};

// A game clock that tests move by hand.
class SteppedClock : public vyr::IGameClock {
public:
    vyr::DateTime UtcNow() const override { return vyr::DateTime(ticks, vyr::DateTimeKind::Utc); }
    void Advance(double seconds) {
        ticks += static_cast<std::int64_t>(seconds * vyr::DateTime::TicksPerSecond);
    }

    std::int64_t ticks = vyr::DateTime::FromParts(2024, 3, 1, 12, 0, 0, vyr::DateTimeKind::Utc).Ticks();
};

// A world with an application controller on two memory stores (woken at once, outside a scene) and a
// game controller, and the process-wide services back at their start.
struct AppWorld {
    AppWorld();
    ~AppWorld();
    AppWorld(const AppWorld&) = delete;
    AppWorld& operator=(const AppWorld&) = delete;

    // An application controller object with its stores; its Awake runs when `activate` is called.
    vyr::AppController& MakeAppController(const std::string& name = "AppController");
    vyr::GameController& MakeGameController();
    static void ResetServices();

    engine::World world;
    MemoryStore* preferences = nullptr;
    MemoryStore* saveGame = nullptr;
};

} // namespace vyrtest
