#pragma once

#include "app/GameBehaviour.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {
class Image;
}

namespace vyr {

struct Theme;

// The top bar's panel of the active stage's goal.
class GoalUI : public GameBehaviour {
public:
    // One goal icon; its goal type and progress fill come with the goal display's own code.
    struct GoalElement {
        engine::Ref<engine::Image> mainImage;
    };

    std::vector<GoalElement> goals;
    engine::Ref<engine::Image> backgroundImage;

    // The background in the theme's main top-bar colour, the icons in its goal colour.
    void ApplyTheme(const Theme& theme);

protected:
    void OnInitialize() override {}
};

} // namespace vyr
