/*
 * Keeps the best score in lastValue and saves each higher one, whether it comes through
 * HandleValueCore or through the change listener that Reload registers.
 */
#include "battle/HighScore.h"

#include "engine/GameObject.h"
#include "lib/ISaveController.h"

namespace vyr {

void HighScore::SetSaveController(ISaveController& store) {
    saveController = store;
    Reload();
}

void HighScore::Reload() {
    lastValue = Load();
    if (lastValue != 0) {
        SetValue(lastValue);
        UpdateText();
    } else {
        gameObject().SetActive(false);
    }
    // Dropping the earlier listener first keeps repeated reloads from stacking calls to
    // SetHighscore.
    onValueChanged.RemoveListener(highscoreListener_);
    highscoreListener_ = onValueChanged.AddListener([this](std::int32_t score) { SetHighscore(score); });
}

int HighScore::Load() const {
    return saveController ? saveController->GetInt(storedValue, 0) : 0;
}

void HighScore::Save(int x) {
    if (saveController) {
        saveController->SetInt(storedValue, x);
    }
}

void HighScore::ResetStoredValue() {
    Save(0);
    lastValue = 0;
}

void HighScore::SetHighscore(int currentScore) {
    if (currentScore > lastValue) {
        lastValue = currentScore;
        Save(currentScore);
    }
}

bool HighScore::HandleValueCore(std::int32_t value, bool higher) {
    if (!higher) {
        onValueDown.Invoke(value);
        return false;
    }
    // Raising lastValue before the events fire means the listener's SetHighscore sees no higher
    // score, so a new best is saved once.
    if (value > lastValue) {
        lastValue = value;
        Save(value);
    }
    onValueChanged.Invoke(value);
    onValueUp.Invoke(value);
    return true;
}

} // namespace vyr
