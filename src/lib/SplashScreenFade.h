#pragma once

#include "engine/Image.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <vector>

namespace vyr {

// Fades the splash pictures out, then destroys (or hides) its object. The fader made last is the one
// FadeOutScreen reaches.
class SplashScreenFade : public engine::MonoBehaviour {
public:
    SplashScreenFade();

    static bool HasInstance() { return static_cast<bool>(instance); }
    static SplashScreenFade* Instance() { return instance.get(); }
    static void FadeOutScreen();

    float fadeLength = 1.0f;
    bool didFadeOut = false;
    engine::Ref<engine::Image> logo;
    std::vector<engine::Ref<engine::Image>> splashSegments;
    bool destroyWhenDone = true;

    // Starts the fade unless one has completed.
    void FadeOut();

protected:
    void Awake() override;

private:
    engine::Routine FadeRoutine();
    void SetAlpha(float alpha);

    static engine::Ref<SplashScreenFade> instance;
};

} // namespace vyr
