#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
}

namespace vyr {

// The loading screen of the application scene: hidden, opening, open or hiding. It opens around scene
// changes and closes once the new scene has loaded.
class UI_LoadingScreen : public engine::MonoBehaviour {
public:
    // Plays the show and hide animations through its bool parameter.
    engine::Ref<engine::Animator> animator;
    std::string showParameter = "Show";
    float openDuration = 1.0f;
    float closeDuration = 1.0f;

    // Shows the screen; the callback runs once it is fully shown (at once when it already is).
    void Open(std::function<void()> callback);
    // Hides the screen; nothing while it is hidden or already hiding.
    void Close();

    // The value last given to the show parameter.
    bool ShowParameterValue() const { return showValue_; }
    bool IsHiding() const { return hiding_; }

protected:
    // The animator starts in the state the screen object is in.
    void Awake() override { SetShowParameter(gameObject().activeSelf()); }
    void OnDisable() override;

private:
    engine::Routine OpenSequence();
    engine::Routine HideSequence();
    void SetShowParameter(bool show);

    std::function<void()> openCompleteCallback;
    engine::Coroutine hideSequence_;
    bool hiding_ = false;
    bool showValue_ = false;
};

} // namespace vyr
