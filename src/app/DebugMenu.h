#pragma once

#include "game/GameBehaviour.h"

namespace vyr {

// The developers' menu hidden in the in-game canvas; each handler is bound to one of its buttons or
// toggles. The handlers without a body are kept so that the menu's bindings stay whole.
class DebugMenu : public GameBehaviour {
public:
    bool speedUp = false;
    bool testShortTournaments = true;

    void RateUs();
    void AskUserName();
    void StartTournament();
    void ToggleSpeed();
    void CompleteEvent();
    void FixTowerTypes();
    void DoSomeErrors();
    void LogTestException();
    void LogTestError();

    void UpdateDebugText() {}
    void PrintSaveGame() {}
    void ChangeState() {}
    void ClearStage() {}
    void WinWave() {}
    void TowersUp() {}
    void GainMoneySmall() {}
    void GainMoneyMedium() {}
    void GainMoneyLarge() {}
    void KillSave() {}
    void ReofferStarterPack() {}
    void NextStagePackOffer() {}
    void ResetRewardTimers() {}
    void ShowIncentivizedAd() {}
    void CleanIAPHistory() {}
    void UnlockAllStages() {}
    void OpenWorldMap() {}
    void AddTestCards() {}
    void ShowRetrievedConsumables(bool) {}
    void CleanMemNow() {}
    void GiveLegendary() {}
    void ToggleIAPBlocker(bool) {}
    void ToggleStoreBlocker(bool) {}
    void AddRouletteCards() {}
    void RefreshRemoteConfig() {}
    void ResetOfferTimer() {}
    void SlideResistance(float) {}
    void TestTournamentAI() {}
    void ToggleShortTournaments(bool) {}
    void GainMediumCurrencySmall() {}
    void ToggleAutoWin(bool) {}
    void ToggleLowFrameRate(bool) {}

protected:
    // Hidden until a developer opens it.
    void Awake() override;
    void OnInitialize() override {}
};

} // namespace vyr
