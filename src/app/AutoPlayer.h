#pragma once

#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace vyr {

class GameController;
class TowerLocationScript;

// A player that plays the game through the event system, as a finger would: it answers open pages, follows
// the tutorial's hand and buy hint, calls the boss while the stage repeats the wave before it, merges equal
// towers, moves stash towers onto free board spots and taps the buy button whenever a tower is affordable
// and the stash has room. It never calls the board directly.
class AutoPlayer : public engine::MonoBehaviour {
public:
    struct Move {
        enum class Kind { None, Answer, Drag, FightBoss, Buy };
        Kind kind = Kind::None;
        // Drag: from the tower to the spot; Answer, FightBoss and Buy: the button (none for the back key).
        const engine::Transform* from = nullptr;
        const engine::Transform* to = nullptr;
        const engine::GameObject* button = nullptr;
        std::string what;
    };

    engine::Ref<GameController> game;
    // Offers and rewarded-video prompts: accepted, or declined (the default).
    bool acceptOffers = false;
    // Engine seconds between two moves, so that each touch gets its frames.
    float thinkInterval = 0.2f;

    // What it would do now.
    Move Decide() const;
    const Move& LastMove() const { return lastMove_; }
    int MovesMade() const { return movesMade_; }

protected:
    void Update() override;

private:
    Move AnswerPage() const;
    Move FollowTutorial() const;
    Move CallBoss() const;
    Move MergeTowers() const;
    Move PlaceTower() const;
    Move BuyTower() const;
    void Make(const Move& move);
    // Where a world object is on the screen, through the main camera.
    engine::Vector2 ScreenPoint(const engine::Transform& transform) const;
    void StepDrag();

    Move lastMove_;
    int movesMade_ = 0;
    float waited_ = 0.0f;
    // A drag takes three frames: press on the tower, move to the spot, release.
    int dragPhase_ = 0;
    engine::Vector2 dragTo_;
};

} // namespace vyr
