#pragma once

#include "game/TournamentSettings.h"
#include "lib/BigValue.h"
#include "lib/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RandomGenerator;
}

namespace vyr {

// One row of a tournament as saved (TournamentController::Contestant): the player, or a simulated
// opponent with its copied profile and the imagined runs it has not been paid for yet.
struct TournamentContestant {
    static constexpr const char* RecordName = "Contestant";

    // One imagined run; its length in minutes.
    struct Session {
        static constexpr const char* RecordName = "Session";

        DateTime start;
        float length = 0.0f;

        DateTime EndTime() const;

        template <class V>
        void Visit(V& v) {
            v("start", start);
            v("length", length);
        }
    };

    bool isPlayer = false;
    std::optional<TournamentSettings::TournamentBehaviour> behaviour; // absent for the player
    std::int32_t id = -1;
    std::string name = "Contestant";
    BigValue progression = BigValue(0.0);
    BigValue score = BigValue(0.0);
    // How far above the player's progression this opponent may get.
    BigValue maxDifference = BigValue(0.0);
    DateTime nextSessionStart;
    std::vector<Session> sessions;
    DateTime lastCheck;

    // The first day: runs back to back from the tournament's start.
    void GenerateFirstSession(DateTime start, engine::RandomGenerator& random);
    // The runs of the day that begins at nextSessionStart; moves nextSessionStart on by a day.
    void GenerateNewSessions(engine::RandomGenerator& random);
    // The progression of the runs ended by `time`, day after day; consumes them. No day before
    // `tournamentStart` is simulated. Each day's and each run's draws come from a stream of their own,
    // so the result does not depend on how often the opponent was brought up to date.
    BigValue CalculateAddedScore(DateTime time, DateTime tournamentStart);
    // Brings an opponent up to date at `time`, held below the player's progression plus its allowance.
    // Nothing for the player or when it was already checked at `now`.
    void RecalculateScore(DateTime time, const BigValue& playerScore, DateTime now, DateTime tournamentStart);
    // 0 for the player; else the progression with the runs ended by `time` (consumed).
    BigValue CalculateEndScore(DateTime time, DateTime tournamentStart);

    template <class V>
    void Visit(V& v) {
        v("isPlayer", isPlayer);
        v("behaviour", behaviour);
        v("id", id);
        v("name", name);
        v("progression", progression);
        v("score", score);
        v("maxDifference", maxDifference);
        v("nextSessionStart", nextSessionStart);
        v("sessions", sessions);
        v("lastCheck", lastCheck);
    }
};

} // namespace vyr
