#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "game/CohortType.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class SceneManager;
class Transform;
} // namespace engine

namespace vyr {

class ABTestController;
class GameController;
class LoadNextSceneAfter;

// The cohort chooser of developer builds: a scene between the start scene and the game scene with one
// button per cohort. A click forces that cohort (saved until the next game start clears it) and loads
// the next scene.
class CohortUI : public engine::MonoBehaviour {
public:
    static constexpr const char* SceneName = "CohortUI";

    // The game controller the cohort component is initialised with; none before the game scene, and
    // then the cohort is kept in the application controller's save game.
    engine::Ref<GameController> gc;
    engine::Ref<ABTestController> abtest;
    bool showOnlyRunningCohorts = true;
    // A button with a text label below it, copied once per cohort.
    engine::Prefab prefab;
    engine::Ref<engine::Transform> content;
    engine::Ref<LoadNextSceneAfter> nextScene;
    static inline bool wasUsed = false;

    void SetCohort(CohortType cohort);
    void NextLevel();
    // The buttons, in the order of the cohorts.
    const std::vector<engine::Ref<engine::Button>>& Buttons() const { return buttons_; }

    // Registers the chooser scene under SceneName; it loads `nextSceneName` when a cohort is chosen.
    static bool Register(engine::SceneManager& scenes, int buildIndex, std::string nextSceneName);

protected:
    void Awake() override;

private:
    engine::Routine Choose();
    void AddButton(CohortType cohort, std::size_t row, std::size_t rows);

    std::vector<engine::Ref<engine::Button>> buttons_;
};

} // namespace vyr
