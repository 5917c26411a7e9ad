#pragma once

#include "engine/Image.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <vector>

namespace vyr {

class ArtSettings;
struct Theme;

// The tutorial's focus frame of border images around a control: it fades in when shown and vanishes at
// once when hidden. The screen that uses it moves it to what the tutorial points at.
class FocusScript : public engine::MonoBehaviour {
public:
    // Alpha per second.
    float speedAnimation = 1.0f;
    float maxAlpha = 1.0f;
    // Keeps the frame visible (a scene's test switch).
    bool test = false;
    bool isVisible = false;
    float visibilityCurrent = 0.0f;
    std::vector<engine::Ref<engine::Image>> borderList;
    // The scene link the frame takes its dark theme from when it starts.
    engine::Ref<ArtSettings> artSettings;

    bool IsVisible() const { return isVisible; }
    void ShowFocus();
    // At once, without a fade.
    void HideFocus();
    // The theme's overlay colour on every border, transparent.
    void ApplyTheme(const Theme& theme);
    // Every image below the frame becomes a border.
    void GetSceneLinks();

protected:
    void Start() override;
    void Update() override;

private:
    void SetBorderAlpha(float alpha);
};

} // namespace vyr
