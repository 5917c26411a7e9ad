#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Gradient.h"
#include "engine/Routine.h"
#include "lib/SetTextEvent.h"

#include <string>

namespace vyr {

// A text setter that fades the text's colour along a gradient after each new text.
class TextColorAnimation : public SetTextEvent {
public:
    engine::Gradient colorOverTime;
    float fadeTime = 1.0f;
    bool hideOnAwake = false;
    // Hide the object after a fade and when the component is disabled.
    bool hideWhenDone = false;
    // Fired after each complete fade.
    engine::DesignerEvent<> whenDone;

    // Stops the fade and makes the text fully transparent.
    void HideNow();
    void Restart();
    void SetColor(const engine::Color& color) override;
    // Sets the text, then starts a new fade when the object is active.
    void SetTextNoFormat(const std::string& text) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void StopFade();
    engine::Routine Fade();

    // The running fade; empty when none runs.
    engine::Coroutine animation;
    bool fading_ = false;
};

} // namespace vyr
