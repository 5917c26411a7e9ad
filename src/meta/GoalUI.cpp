#include "meta/GoalUI.h"

#include "app/Theme.h"
#include "engine/Image.h"

namespace vyr {

void GoalUI::ApplyTheme(const Theme& theme) {
    if (backgroundImage) {
        backgroundImage->SetColor(theme.primaryTopUIColor);
    }
    for (const GoalElement& goal : goals) {
        if (goal.mainImage) {
            goal.mainImage->SetColor(theme.goalIconColor);
        }
    }
}

} // namespace vyr
