#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "meta/TournamentController.h"

#include <cstdint>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace vyr {

struct ArtSettingsData;
class SetTextCore;
class UI_Leaderboard;

// One row of the leaderboard: rank, name, the lootbox the place earns and the progression, drawn in the
// style of its place.
class UI_Contestant : public GameBehaviour {
public:
    enum class OrderType : std::int32_t {
        Even = 0,
        Uneven = 1,
        Player = 2,
        First = 3,
        Second = 4,
        Third = 5,
        Fourth = 6,
        Fifth = 7
    };
    enum class ContentState : std::int32_t { Show = 0, Hide = 1 };

    engine::Ref<SetTextCore> txtRank;
    engine::Ref<SetTextCore> txtPlayerName;
    engine::Ref<SetTextCore> txtLootboxCount;
    engine::Ref<SetTextCore> txtProgress;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> lootbox;
    engine::Ref<engine::Image> badge;
    engine::Ref<engine::GameObject> lootboxes;
    engine::Ref<engine::GameObject> progress;
    int rank = 0;
    OrderType type = OrderType::Even;
    float height = 0.0f;

    float Height() const { return height; }
    // The style of the row at that index (from 0): the first five places, then even and odd ranks.
    static OrderType StyleOf(int index);

    using GameBehaviour::Initialize;
    void Initialize(GameBehaviour& parent, OrderType orderType, int rowRank);
    // The always-visible row takes over the style and rank of the player's list row, whose rank, name
    // and lootbox count go blank.
    void Initialize(UI_Leaderboard& board, UI_Contestant& playerInContent);
    void UpdateData(const TournamentController::ContestantScore& row, int rowRank);
    void SetBackground(OrderType orderType);
    void ShowContent(ContentState contentState);
    void ResetHeight();

protected:
    void OnInitialize() override {}

private:
    TournamentController* Tournament() const;
    const ArtSettingsData* Art() const;
};

} // namespace vyr
