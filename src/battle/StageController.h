#pragma once

#include "battle/StageScript.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/IStageController.h"
#include "game/TournamentSettings.h"
#include "game/WorldMapSetup.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vyr {

class DirectedPlacementScript;
class TowerCardState;

// The stage templates of the main line and the events; makes the active stage from one of them and
// reads the records of the others.
class StageController : public GameBehaviour, public IStageController {
public:
    // Handed to every stage it makes.
    engine::Ref<DirectedPlacementScript> directedPlacement;
    // Each named by its scene object; the name is also the key of its record.
    std::vector<engine::Ref<StageScript>> stages;
    std::vector<engine::Ref<StageScript>> eventStages;

    // The template of that name, among the event stages for an event id; none when there is none.
    StageScript* GetStage(const std::string& id) const;
    // A new copy of the template of that name at the origin under this controller, named like the
    // template and given the pointing hand; none when there is no such template. The caller initialises it.
    StageScript* ActivateLevel(const std::string& id);
    static std::string GetRandomStage() { return "Stage_1"; }
    void TestForDuplicates() const {}

    void UpdateStagesVisited() override;
    std::optional<StageScript::StageState> GetStageState(const WorldMapSetup::IslandSetup& island,
                                                         bool skipCurrent) const override;
    // Save upgrade of 1.4 and older: binds every stored tower of a legacy kind to the index of the
    // first active slot of that kind (-1 and a warning when there is none). The caller writes the store.
    static void ConvertAllStageSpots(IGameController& gameController,
                                     std::span<const std::shared_ptr<TowerCardState>> activeSlots);

protected:
    void OnInitialize() override {}
};

} // namespace vyr
