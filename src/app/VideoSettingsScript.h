#pragma once

#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/GameBehaviour.h"
#include "lib/BigValue.h"

#include <vector>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace vyr {

// Puts the first stage into a chosen state for recording videos: debug objects hidden, the round, wave
// and money set, the camera placed, listed objects switched off and the tutorials skipped.
class VideoSettingsScript : public GameBehaviour {
public:
    static constexpr const char* firstStage = "Stage_1";

    engine::Ref<engine::Camera> camera;
    bool overrideCamera = false;
    bool overrideCameraPosition = false;
    bool overrideCameraOrthographicSize = false;
    engine::Vector3 cameraPosition{0.0f, -1.0f, -79.2f};
    float orthographicSize = 19.77f;
    bool disableObjects = false;
    std::vector<engine::Ref<engine::GameObject>> disabledObjectsList;
    bool overrideStage = false;
    int round = 0;
    int wave = 0;
    BigValue money;
    bool skipTutorials = false;

    void HideDebug();
    void SetupRound();
    void SetupCamera();
    void DisableObjects();
    void SetupPlayer();
    void SetupTutorials();

protected:
    // Joins the game controller's restart list.
    void Awake() override;
    void OnInitialize() override;
    void Update() override;
};

} // namespace vyr
