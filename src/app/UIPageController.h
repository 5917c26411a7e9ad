#pragma once

#include "engine/Ref.h"
#include "game/InfoPopup.h"

namespace vyr {

// The ask-name, leaderboard and tournament-start pages with one opener each.
struct UIPageController {
    engine::Ref<InfoPopup> askName;
    engine::Ref<InfoPopup> leaderboard;
    engine::Ref<InfoPopup> tournamentStart;

    void OpenAskName() { Request(askName); }
    void OpenLeaderboard() { Request(leaderboard); }
    void OpenTournamentStart() { Request(tournamentStart); }

private:
    static void Request(const engine::Ref<InfoPopup>& page) {
        if (page) {
            page->RequestPage();
        }
    }
};

} // namespace vyr
