#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "lib/Counter.h"

#include <string>

namespace vyr {

class ISaveController;

// A best-score counter kept in a key-value store: only higher values count, and each is saved.
class HighScore : public Counter {
public:
    std::string storedValue = "Highscore";

    ISaveController* SaveController() const { return saveController.get(); }
    // Takes the store and reloads from it.
    void SetSaveController(ISaveController& store);
    // Shows the stored best (hides itself when there is none) and listens to its own changes once.
    void Reload();
    // The stored best; 0 when absent.
    int Load() const;
    void Save(int x);
    void ResetStoredValue();
    void UpdateText() { onValueChanged.Invoke(lastValue); }
    void SetHighscore(int currentScore);

protected:
    bool HandleValueCore(std::int32_t value, bool higher) override;

private:
    engine::Ref<ISaveController> saveController;
    engine::ListenerId highscoreListener_ = 0;
};

} // namespace vyr
