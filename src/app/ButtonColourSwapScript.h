#pragma once

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace vyr {

// Recolours a button and its contents by whether it can be pressed.
class ButtonColourSwapScript : public engine::MonoBehaviour {
public:
    engine::Color ActiveBaseColour = engine::Color::white();
    engine::Color InactiveBaseColour = engine::Color::white();
    engine::Color ActiveContentColour = engine::Color::white();
    engine::Color InactiveContentColour = engine::Color::white();
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> imageBase;
    std::vector<engine::Ref<engine::GameObject>> children;

    void Apply();

protected:
    void Awake() override;
    void Update() override { Apply(); }
};

} // namespace vyr
