/*
 * Keeps the player's cohort in two places: chosenCohort in memory and one key in a save store.
 * InitializeCohort resumes a saved cohort, takes a debug one or rolls a new one from the settings,
 * and PlacePlayerInCohort writes the result. CohortSave and Data choose the store and the settings
 * on each call, so the same code works with or without a game controller.
 */
#include "services/ABTestController.h"

#include "engine/Debug.h"
#include "game/AppContext.h"
#include "game/IGameController.h"
#include "lib/ISaveController.h"
#include "lib/TextFormat.h"
#include "services/RemoteController.h"

#include <cmath>
#include <cstdio>

namespace vyr {

void ABTestController::OnInitialize() {
    chosenCohort = CohortType::None;
    CohortSave().DeleteKey(SAVE_Cohort);
}

void ABTestController::InitializeWith(ISaveController& cohortSave) {
    // The store has to be set first, because OnInitialize already deletes the key through
    // CohortSave. Only a pointer is kept, so the store must outlive its use here.
    cohortSave_ = &cohortSave;
    OnInitialize();
}

ISaveController& ABTestController::CohortSave() const {
    return cohortSave_ != nullptr ? *cohortSave_ : SaveGame();
}

const ABTestSettings& ABTestController::Data() const {
    const RemoteController* remote = nullptr;
    if (gameController) {
        remote = gameController->RemoteSettings();
    } else if (const AppContext* app = AppContext::Current()) {
        remote = app->remoteSettings.get();
    }
    // Static, so the returned reference stays valid when there are no remote settings.
    static const ABTestSettings none;
    return remote != nullptr ? remote->ABTestSettings() : none;
}

bool ABTestController::PlayerIsInACohort() const {
    // Tests only that the key exists; GetPlayerCohort is what interprets its value.
    return CohortSave().HasKey(SAVE_Cohort);
}

std::string ABTestController::GetCohortString() const {
    return CohortSave().GetString(SAVE_Cohort, "");
}

CohortType ABTestController::GetPlayerCohort() const {
    return EnumFromName<CohortType>(GetCohortString()).value_or(CohortType::None);
}

void ABTestController::PlacePlayerInCohort(CohortType cohort) {
    engine::Debug::Log("[AB] Placing user in cohort: " + EnumNameOrNumber(cohort));
    CohortSave().SetString(SAVE_Cohort, EnumNameOrNumber(cohort));
}

void ABTestController::SetForcedCohort(CohortType set) {
    engine::Debug::Log(TextFormat::Format("[AB] Forcing user as: {0}", EnumNameOrNumber(set)));
    if (set != chosenCohort) {
        engine::Debug::Log("[AB] Removing from previous group.");
    }
    // Memory and store change together, and overwriting the single key replaces the earlier
    // cohort. The comparison above affects only the log.
    chosenCohort = set;
    PlacePlayerInCohort(set);
}

void ABTestController::InitializeCohort(bool debugging) {
    chosenCohort = CohortType::None;
    const ABTestSettings& data = Data();
    if (debugging) {
        engine::Debug::Log("[AB] This is a debug / editor build, initializing AB ...");
        // Resuming needs both the Previous selection and a saved key; otherwise debugCohort
        // decides.
        if (data.debugCohort.cohortSelection == DebugCohort::ForceCohort::Previous && PlayerIsInACohort()) {
            chosenCohort = GetPlayerCohort();
            engine::Debug::Log(
                TextFormat::Format("[AB] resuming as cohort: {0}", EnumNameOrNumber(chosenCohort)));
            return;
        }
        const CohortType forced = data.debugCohort.GetCohort(data);
        if (forced == CohortType::None) {
            engine::Debug::Log("[AB] Removing user from cohort (debug forced NO cohort)");
            engine::Debug::Log("[AB] User is NOT in a valid cohort, it won't send any events.");
            return;
        }
        engine::Debug::Log("[AB] Placing user in cohort: " + EnumNameOrNumber(forced) +
                           " (debug forced cohort)");
        chosenCohort = forced;
    } else {
        // A saved cohort wins over a new roll, so repeated calls keep the player in the same
        // group.
        if (PlayerIsInACohort()) {
            engine::Debug::Log("[AB] IsFirstRun, but user already has cohort");
            chosenCohort = GetPlayerCohort();
            return;
        }
        engine::Debug::Log("[AB] First launch for this user, initializing AB ...");
        chosenCohort = data.GetCohort();
        // None is not written to the store, so a later call finds no key and rolls again.
        if (chosenCohort == CohortType::None) {
            engine::Debug::Log("[AB] User is NOT in a valid cohort, it won't send any events.");
            return;
        }
    }
    // Reached only with a newly chosen cohort, as resumed ones returned earlier. Two running tests
    // print "33.33 %".
    char share[32];
    std::snprintf(share, sizeof share, "%.2f %%", static_cast<double>(data.CohortChance()));
    engine::Debug::Log(std::string("[AB] Selected as test user, with ") + share + " chance per cohort group");
    PlacePlayerInCohort(chosenCohort);
}

engine::ListenerId ABTestController::SetListener(engine::Event<>& event, engine::ListenerId previous,
                                                 std::function<void()> action) {
    // An id of 0 means nothing is registered yet. The caller must keep the returned id and pass it
    // in next time, or the old action stays on the event as well.
    if (previous != 0) {
        event.RemoveListener(previous);
    }
    return event.AddListener(std::move(action));
}

} // namespace vyr
