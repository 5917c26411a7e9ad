#pragma once

#include "engine/Event.h"
#include "game/CohortType.h"
#include "game/GameBehaviour.h"
#include "services/ABTestSettings.h"

#include <functional>
#include <string>

namespace vyr {

// The player's A/B cohort. Every game start clears it (and the saved one), and the start-up places no
// one in a cohort; the chooser of developer builds can force one until the next game start.
class ABTestController : public GameBehaviour {
public:
    static constexpr const char* SAVE_Cohort = "AB_Cohort";
    static constexpr bool ShouldABTest = false;

    CohortType chosenCohort = CohortType::None;

    // For the chooser, which runs before there is a game controller: the cohort goes to this store.
    void InitializeWith(ISaveController& cohortSave);
    // The remote settings' "ABTest" block (its defaults without remote settings).
    const ABTestSettings& Data() const;
    // The game controller's save game (or the chooser's store).
    ISaveController& CohortSave() const;

    // Places the player: a debug override or the saved cohort in developer builds, else the saved
    // cohort or a first roll.
    void InitializeCohort(bool debugging);
    bool PlayerIsInACohort() const;
    std::string GetCohortString() const;
    // The saved cohort; None when there is none or it names no cohort.
    CohortType GetPlayerCohort() const;
    void PlacePlayerInCohort(CohortType cohort);
    void SetForcedCohort(CohortType set);
    void SetForcedCohort(int set) { SetForcedCohort(static_cast<CohortType>(set)); }
    void RemovePlayerFromCohort() {}
    // Registers the action on the event once: the previous registration (if any) is taken out first.
    static engine::ListenerId SetListener(engine::Event<>& event, engine::ListenerId previous,
                                          std::function<void()> action);

protected:
    void OnInitialize() override;

private:
    ISaveController* cohortSave_ = nullptr;
};

} // namespace vyr
