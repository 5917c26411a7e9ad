#pragma once

#include "engine/AnimationCurve.h"
#include "engine/DesignerEvent.h"
#include "engine/Ref.h"
#include "game/AppBehaviour.h"

#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vyr {

class SetTextCore;
struct Theme;

// The full-screen overlay shown while the store handles a purchase, and its failure.
class WaitForIAP : public AppBehaviour {
public:
    static constexpr const char* WaitingTerm = "waitForIAPWaiting";

    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> textWaiting;
    engine::Ref<engine::Text> textFailed;
    engine::Ref<SetTextCore> setWaiting;
    engine::Ref<SetTextCore> setFailPurchase;
    std::string waitForPurchase = WaitingTerm;
    // Written while the localization does not know the term.
    std::string waitingFallback;
    engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.8f);
    float minimumOpenTime = 3.0f;
    float timeOpen = -1.0f;
    float unpauseTimeout = 5.0f;
    engine::DesignerEvent<> onShow;
    engine::DesignerEvent<> onHide;
    engine::DesignerEvent<> onFailPurchase;

    void SelfAssign(AppController& appController) override;
    // Shows itself (its own activation stands in for the scene's wiring of onShow) and fades in.
    void OpenPurchase();
    void FailPurchase(const std::string& reason);
    void Close();
    void ApplyTheme(const Theme& theme);
    void OnMainGameScene(vyr::IGameController& gameController);

    void Update() override;
    void OnApplicationPause(bool paused) override;

protected:
    void OnInitialize() override {}

private:
    enum class Fade { None, In, Out };
    void SetAlpha(float alpha);
    void CloseSlowly(float limit);

    Fade fade_ = Fade::None;
    float fraction_ = 0.0f;
    std::optional<float> closeAt_;
};

} // namespace vyr
