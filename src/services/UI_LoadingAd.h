#pragma once

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
} // namespace engine

namespace vyr {

class IGameController;
class SetTextCore;

// The wait-for-advertisement overlay: shown while a requested video is awaited, with an abort button
// that appears after a while; a failed wait shows the reason and runs the caller's fail-back once.
class UI_LoadingAd : public engine::MonoBehaviour {
public:
    enum class TextToShow { Loading = 0, FailedForced = 1 };

    engine::Ref<engine::Animator> mainAnimator;
    engine::Ref<engine::Text> textWaiting;
    engine::Ref<SetTextCore> textFailedForced;
    engine::Ref<engine::Button> abortButton;
    float closeDuration = 0.5f;
    float abortButtonShowDelay = 7.0f;
    std::string showParameter = "Show";
    // For the abort's interaction block and button sound; none outside a game scene.
    engine::Ref<IGameController> gameController;

    // Ignored while visible (the first fail-back stays); otherwise shows the waiting state.
    void Show(std::function<void()> failBack);
    // Runs a kept fail-back once when the wait failed, then closes after closeDuration.
    void Hide();
    // Marks the wait failed and shows the reason; the overlay stays as it is.
    void ForcedFail(const std::string& reason);
    void ShowText(TextToShow text);
    // The abort button: the wait failed, so the fail-back runs exactly once.
    void AbortClicked();

    // Inline: the game asks it, through the ad controller, for every tower and bullet each frame.
    bool IsVisible() const { return gameObject().activeInHierarchy(); }
    bool Failed() const { return didFail_; }
    bool IsShowParameterSet() const { return showValue_; }

private:
    void HookAbortButton();
    engine::Routine ShowSequence();
    engine::Routine HideSequence();
    void SetShowParameter(bool show);
    static void SetShown(engine::GameObject* object, bool shown);

    bool didFail_ = false;
    bool showValue_ = false;
    std::function<void()> onFailedCallback_;
    engine::Coroutine sequence_;
    engine::Ref<engine::Button> hookedButton_;
};

} // namespace vyr
