#pragma once

#include <memory>

namespace engine {
class RuntimeAnimatorController;
}

namespace vyr {

class BottomGUIController;
class InfoPagesScript;
class UIResourced;

// The game scene's tournament pages: the lazily loaded events-unlocked, announcement and reward pages,
// the resident start page, and the bottom bar's leaderboard button with its labels.
class TournamentScreens {
public:
    using Animator = std::shared_ptr<const engine::RuntimeAnimatorController>;

    static void RegisterLazyScreens(UIResourced& registry, const Animator& pageAnimator, float closeDelay);
    // The start page among the resident pages, opened through the pages' page controller.
    static void AddStartPage(InfoPagesScript& pages, const Animator& pageAnimator, float closeDelay);
    // A tap opens the leaderboard or the announcement (BottomGUIController::OpenLeaderboard).
    static void AddLeaderboardButton(BottomGUIController& bar);
};

} // namespace vyr
