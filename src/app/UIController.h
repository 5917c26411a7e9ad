#pragma once

#include "game/IUIController.h"

namespace vyr {

// Root of the stage scene's interface.
class UIController : public IUIController {
public:
    UIController();

    BonusUIController* BonusUI() const override;
    // Pauses a started game and hides the in-game menu.
    void PauseGame();
    void ShowMainMenu();
    void ShowInGameMenu();
    void HideInGameMenu();
    // The game controller restarts with a new state.
    void RestartGame();
    // Restarts after the settings' reset delay; the score is not used.
    void GameOver(int score);
    void NewTowerUnlocked() override;

protected:
    // Initialises the in-game menu, then starts the game.
    void OnInitialize() override;
};

} // namespace vyr
