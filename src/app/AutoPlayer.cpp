#include "app/AutoPlayer.h"

#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoPopup.h"
#include "app/InfoScript.h"
#include "app/TopUI.h"
#include "battle/FirstStageScript.h"
#include "battle/LevelManagerScript.h"
#include "battle/RouletteButtonScript.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

namespace vyr {

namespace {

// Button names: taking what a page gives (under either policy), accepting an offer or a video, declining.
constexpr std::array<std::string_view, 5> TakeWords = {"claim", "collect", "continue", "ok", "open"};
constexpr std::array<std::string_view, 4> AcceptWords = {"accept", "watch", "yes", "buy"};
constexpr std::array<std::string_view, 6> DeclineWords = {"decline", "close", "no", "skip", "exit", "back"};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

template <std::size_t N>
bool NameHasAny(const std::string& name, const std::array<std::string_view, N>& words) {
    const std::string lower = Lower(name);
    return std::any_of(words.begin(), words.end(),
                       [&lower](std::string_view word) { return lower.find(word) != std::string::npos; });
}

bool IsFree(const TowerBase& tower) {
    return tower.CanAutoMerge() && tower.gameObject().activeInHierarchy();
}

} // namespace

engine::Vector2 AutoPlayer::ScreenPoint(const engine::Transform& transform) const {
    const engine::Camera* camera = game && game->mainCamera ? game->mainCamera.get() : engine::Camera::main();
    if (camera == nullptr) {
        return {transform.position().x, transform.position().y};
    }
    const engine::Vector3 point = camera->WorldToScreenPoint(transform.position());
    return {point.x, point.y};
}

// ---- choosing ----

AutoPlayer::Move AutoPlayer::Decide() const {
    if (!game || !game->IsRunning() || !game->stageActive) {
        return {};
    }
    for (Move (AutoPlayer::*choice)() const :
         {&AutoPlayer::AnswerPage, &AutoPlayer::FollowTutorial, &AutoPlayer::CallBoss,
          &AutoPlayer::MergeTowers, &AutoPlayer::PlaceTower, &AutoPlayer::BuyTower}) {
        Move move = (this->*choice)();
        if (move.kind != Move::Kind::None) {
            return move;
        }
    }
    return {};
}

// The top page's button that fits the policy; without one the back key answers (declines or closes).
AutoPlayer::Move AutoPlayer::AnswerPage() const {
    const InfoScript* info = game->infoBox.get();
    const InfoPopup* page = info != nullptr ? info->infoStack.get() : nullptr;
    if (page == nullptr) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::Answer;
    move.what = std::string(acceptOffers ? "accept " : "decline ") + page->Name();
    const std::vector<engine::Button*> buttons = page->gameObject().GetComponentsInChildren<engine::Button>();
    const auto find = [&buttons](const auto& words) -> const engine::GameObject* {
        for (const engine::Button* button : buttons) {
            if (button->IsInteractable() && NameHasAny(button->Name(), words)) {
                return &button->gameObject();
            }
        }
        return nullptr;
    };
    // Accepting prefers the offer (a video that doubles a reward), declining takes what is given first.
    move.button = acceptOffers ? find(AcceptWords) : find(TakeWords);
    if (move.button == nullptr) {
        move.button = acceptOffers ? find(TakeWords) : find(DeclineWords);
    }
    return move;
}

// The hand shows a move, the hint shows the buy button.
AutoPlayer::Move AutoPlayer::FollowTutorial() const {
    const StageScript& stage = *game->stageActive;
    const TutorialController* tutorial = game->tutorialController.get();
    const engine::Transform* start = tutorial != nullptr ? tutorial->StageHandStart() : nullptr;
    const engine::Transform* end = tutorial != nullptr ? tutorial->StageHandEnd() : nullptr;
    if (start != nullptr && end != nullptr) {
        Move move;
        move.kind = Move::Kind::Drag;
        move.from = start;
        move.to = end;
        move.what = "tutorial: drag as the hand shows";
        return move;
    }
    const auto* first = dynamic_cast<const FirstStageScript*>(&stage);
    if (first != nullptr && first->tutorialBuy && first->tutorialBuy->activeInHierarchy()) {
        Move move = BuyTower();
        move.what = "tutorial: " + move.what;
        return move;
    }
    return {};
}

AutoPlayer::Move AutoPlayer::CallBoss() const {
    const TopUI* top = game->TopBar();
    if (!game->stageActive->RepeatCurrentWave() || top == nullptr || !top->fightBossButtonTransform ||
        !top->fightBossButtonTransform->gameObject().activeInHierarchy()) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::FightBoss;
    move.button = &top->fightBossButtonTransform->gameObject();
    move.what = "call the boss";
    return move;
}

// Two towers of one kind and level: the later one (stash towers come first) goes onto the earlier.
AutoPlayer::Move AutoPlayer::MergeTowers() const {
    const TowerSpotController* board = game->stageActive->spots.get();
    if (board == nullptr) {
        return {};
    }
    const auto& spots = board->unlockedSpotsAll;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const TowerBase* first = spots[i] ? spots[i]->CurrentTower.get() : nullptr;
        if (first == nullptr || !IsFree(*first)) {
            continue;
        }
        for (std::size_t j = i + 1; j < spots.size(); ++j) {
            const TowerBase* second = spots[j] ? spots[j]->CurrentTower.get() : nullptr;
            if (second != nullptr && IsFree(*second) && second->Type() == first->Type() &&
                second->data.level == first->data.level) {
                Move move;
                move.kind = Move::Kind::Drag;
                // Board towers stay where they shoot; a stash tower moves onto them.
                const bool firstOnBoard = !spots[i]->isStash;
                move.from = firstOnBoard ? &second->transform() : &first->transform();
                move.to = firstOnBoard ? &spots[i]->transform() : &spots[j]->transform();
                move.what = "merge two level " + std::to_string(first->data.level) + " towers";
                return move;
            }
        }
    }
    return {};
}

AutoPlayer::Move AutoPlayer::PlaceTower() const {
    const TowerSpotController* board = game->stageActive->spots.get();
    if (board == nullptr) {
        return {};
    }
    const TowerLocationScript* freeSpot = nullptr;
    for (const engine::Ref<TowerLocationScript>& spot : board->unlockedSpotsTowers) {
        if (spot && !spot->CurrentTower) {
            freeSpot = spot.get();
            break;
        }
    }
    if (freeSpot == nullptr) {
        return {};
    }
    for (const engine::Ref<TowerLocationScript>& spot : board->unlockedSpotsStash) {
        const TowerBase* tower = spot ? spot->CurrentTower.get() : nullptr;
        if (tower != nullptr && IsFree(*tower)) {
            Move move;
            move.kind = Move::Kind::Drag;
            move.from = &tower->transform();
            move.to = &freeSpot->transform();
            move.what = "place a tower on " + freeSpot->Name();
            return move;
        }
    }
    return {};
}

AutoPlayer::Move AutoPlayer::BuyTower() const {
    const StageScript& stage = *game->stageActive;
    const StashUIController* stash = game->levelManager ? game->levelManager->stashUI.get() : nullptr;
    const RouletteButtonScript* button = stash != nullptr ? stash->buttonRoulette.get() : nullptr;
    if (button == nullptr || !button->gameObject().activeInHierarchy() || !stage.spots ||
        stage.spots->IsStashFull() || !stage.CanAfford(stage.GetRoulettePrice())) {
        return {};
    }
    Move move;
    move.kind = Move::Kind::Buy;
    move.button = &button->gameObject();
    move.what = "buy a tower";
    return move;
}

// ---- touching ----

void AutoPlayer::Update() {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        return;
    }
    if (dragPhase_ > 0) {
        StepDrag();
        return;
    }
    waited_ += engine::Time::deltaTime();
    if (waited_ < thinkInterval) {
        return;
    }
    const Move move = Decide();
    if (move.kind == Move::Kind::None) {
        return;
    }
    waited_ = 0.0f;
    Make(move);
}

void AutoPlayer::Make(const Move& move) {
    engine::EventSystem& events = *engine::EventSystem::current();
    lastMove_ = move;
    lastMove_.from = nullptr;
    lastMove_.to = nullptr;
    lastMove_.button = nullptr;
    ++movesMade_;
    switch (move.kind) {
    case Move::Kind::None:
        return;
    case Move::Kind::Answer:
        if (move.button != nullptr) {
            events.Click(*move.button);
        } else {
            events.PressBackKey();
        }
        return;
    case Move::Kind::FightBoss:
    case Move::Kind::Buy:
        events.Click(*move.button);
        return;
    case Move::Kind::Drag:
        events.Press(ScreenPoint(*move.from));
        dragTo_ = ScreenPoint(*move.to);
        dragPhase_ = 1;
        return;
    }
}

void AutoPlayer::StepDrag() {
    engine::EventSystem& events = *engine::EventSystem::current();
    if (dragPhase_ == 1) {
        events.MoveTo(dragTo_);
        dragPhase_ = 2;
        return;
    }
    events.Release();
    dragPhase_ = 0;
}

} // namespace vyr
