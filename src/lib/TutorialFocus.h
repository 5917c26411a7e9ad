#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Image.h"
#include "engine/MonoBehaviour.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

#include <vector>

namespace vyr {

// A dimmed overlay with a hole over one target: it fades in and out, follows its target, and its
// blocking images catch touches while it shows. Subclasses give the hole its size.
//
//   Hidden --Show--> FadeIn --(fade reaches 1)--> Visible --Hide--> FadeOut --(fade reaches 0)--> Hidden
class TutorialFocus : public engine::MonoBehaviour {
public:
    enum class FocusState { Hidden = 0, FadeIn = 1, Visible = 2, FadeOut = 3 };
    enum class FocusEvents { Fire = 0, DontFire = 1 };

    TutorialFocus();

    // Every image of the object and its children; all are tinted by the fade.
    std::vector<engine::Ref<engine::Image>> listImages;
    // The images that catch touches while the focus shows.
    std::vector<engine::Ref<engine::Image>> listBlocks;
    engine::Ref<engine::RectTransform> rectTransform;
    float maxOpacity = 0.2f;
    float fadeInDuration = 0.25f;
    float fadeOutDuration = 0.25f;
    float fadeCurrent = 0.0f;
    engine::DesignerEvent<> onShow;
    engine::DesignerEvent<> onShown;
    engine::DesignerEvent<> onHide;
    engine::DesignerEvent<> onHidden;
    engine::Ref<engine::Transform> target;

    FocusState CurrentState() const { return currentState; }
    bool IsVisible() const { return currentState != FocusState::Hidden; }

    // Fills the image lists and the rectangle from the object, as the scene editor does.
    void GetRequiredComponents();

    // Fades in at a world position; ignored while fading in.
    void Show(engine::Vector3 position);
    // Fades out; ignored while fading out, and on a focus that is hidden and inactive already.
    void Hide();
    void ShowImmediately(FocusEvents fireOnShown);
    void HideImmediately(FocusEvents fireOnHidden);
    void DebugShowImmediately() { ShowImmediately(FocusEvents::Fire); }
    void DebugHideImmediately() { HideImmediately(FocusEvents::Fire); }
    // Stops following and moves to the position.
    void SetPosition(engine::Vector3 position);
    // Follows the target from now on.
    void SetPosition(engine::Transform& followed);
    void ChangeState(FocusState newState) { currentState = newState; }
    void SetBlocking(bool blocking);
    void HandleOpacity();
    virtual void UpdateSize() {}

protected:
    void Update() override;
    // Activates the object, catches touches and starts fading in.
    void BeginFadeIn();

private:
    void StepFade();

    FocusState currentState = FocusState::Hidden;
};

} // namespace vyr
