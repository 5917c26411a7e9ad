// The new tournament state of the tournament settings; it lives with the tournament state.
#include "game/IGameController.h"
#include "game/TournamentSettings.h"
#include "lib/DevLog.h"
#include "meta/TournamentState.h"

namespace vyr {

// Reads the clock once, so the window search and the resulting times all rest on the same moment.
std::optional<TournamentState> TournamentSettings::CreateNewState(std::uint32_t tournamentsPlayed) const {
    return CreateNewState(tournamentsPlayed, IGameController::CurrentTime());
}

std::optional<TournamentState> TournamentSettings::CreateNewState(std::uint32_t tournamentsPlayed,
                                                                  DateTime now) const {
    // Checked before any window is worked out; an empty result means no tournament can start.
    const Tournament* definition = GetNextTournament(tournamentsPlayed);
    if (definition == nullptr) {
        DevLog::LogWarning(nullptr, "There are no available tournaments");
        return std::nullopt;
    }
    // These times stand for the very first tournament, which starts at once. Later ones overwrite
    // both from a span.
    DateTime start = now;
    DateTime end = now.AddTicksClamped(firstTournamentLength.ticks);
    if (tournamentsPlayed > 0) {
        // The tournament after the first never joins a window that is already running.
        const TournamentSpan* span = tournamentsPlayed >= 2 ? FindOverlappingTournament(now) : nullptr;
        // Must be taken before the fallback fills span, because afterwards the two searches can no
        // longer be told apart. It is true when the span comes from the search for the next
        // window.
        const bool forward = span == nullptr;
        if (span == nullptr) {
            span = GetNextTournamentSpan(now);
        }
        if (span == nullptr) {
            DevLog::LogError(nullptr, "There are no available tournament spans");
            return std::nullopt;
        }
        start = now.AddSecondsClamped(CalculateTournamentOffset(now, *span, forward));
        end = start.AddTicksClamped(span->length.ticks);
    }
    TournamentState state;
    state.shownTournamentStart = false;
    state.timeStart = start;
    state.timeEnd = end;
    // The definition is copied, so the state keeps its own even if the settings change.
    // Contestants, milestones and reward stay at their empty defaults.
    state.currentTournament = *definition;
    return state;
}

} // namespace vyr
