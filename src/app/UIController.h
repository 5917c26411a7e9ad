#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace vyr {

class BonusUIController;
class InGameMenu;
class UI_Particles;
class UI_Tutorial;

// Root of the stage scene's interface.
class UIController : public GameBehaviour {
public:
    UIController();

    engine::Ref<InGameMenu> inGameMenu;
    engine::Ref<UI_Particles> screenParticles;
    engine::Ref<UI_Tutorial> tutorial;

    BonusUIController* BonusUI() const;
    // Pauses a started game and hides the in-game menu.
    void PauseGame();
    void ShowMainMenu();
    void ShowInGameMenu();
    void HideInGameMenu();
    // The game controller restarts with a new state.
    void RestartGame();
    // Restarts after the settings' reset delay; the score is not used.
    void GameOver(int score);
    void NewTowerUnlocked();

protected:
    // Initialises the in-game menu, then starts the game.
    void OnInitialize() override;
};

} // namespace vyr
