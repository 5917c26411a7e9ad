/*
 * Draws one leaderboard row from the place it was built for, a score entry and the art settings.
 * Initialize comes first: it fixes the style, rank and measured height that the later calls fall
 * back on. UpdateData can then run repeatedly; it shows the row again, rewrites its texts and
 * reward and repaints it, using the player style for the player's entry without changing the
 * stored type. Widgets that are not linked are skipped, and missing art or controllers leave plain
 * or empty content.
 */
#include "meta/UI_Contestant.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"
#include "meta/PlayerController.h"
#include "meta/UI_Leaderboard.h"

#include <string>

namespace vyr {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void ShowLabel(const engine::Ref<SetTextCore>& label, bool shown) {
    if (label) {
        label->gameObject().SetActive(shown);
    }
}

void Write(const engine::Ref<SetTextCore>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// The pointers lead into the art settings and own nothing, so a Style must not outlive them. Null
// stands for a part without art.
struct Style {
    const engine::Color* colour;
    const std::string* background;
    const std::string* badge;
};

Style StyleFrom(const ArtSettingsData::UISettings::Leaderboard::Entries& e, UI_Contestant::OrderType type) {
    using OrderType = UI_Contestant::OrderType;
    switch (type) {
    case OrderType::Even:
        return {&e.evenColor, &e.evenBackground, &e.evenRank};
    case OrderType::Uneven:
        return {&e.unevenColor, &e.unevenBackground, &e.unevenRank};
    case OrderType::Player:
        return {&e.playerColor, &e.playerBackground, &e.playerRank};
    case OrderType::First:
        return {&e.firstPlaceColor, &e.firstPlaceBackground, &e.firstPlaceRank};
    case OrderType::Second:
        return {&e.secondPlaceColor, &e.secondPlaceBackground, &e.secondPlaceRank};
    case OrderType::Third:
        return {&e.thirdPlaceColor, &e.thirdPlaceBackground, &e.thirdPlaceRank};
    case OrderType::Fourth:
        return {&e.fourthPlaceColor, &e.fourthPlaceBackground, &e.fourthPlaceRank};
    case OrderType::Fifth:
        return {&e.fifthPlaceColor, &e.fifthPlaceBackground, &e.fifthPlaceRank};
    }
    // Reached only with a value outside the enum; SetBackground then paints white with empty
    // sprites.
    return {nullptr, nullptr, nullptr};
}

} // namespace

UI_Contestant::OrderType UI_Contestant::StyleOf(int index) {
    static constexpr OrderType places[] = {OrderType::First, OrderType::Second, OrderType::Third,
                                           OrderType::Fourth, OrderType::Fifth};
    if (index >= 0 && index < 5) {
        return places[index];
    }
    // The parity is that of the rank, not of the index: index 5 is rank 6 and gets Even, index 6
    // is rank 7 and gets Uneven.
    return (index + 1) % 2 == 0 ? OrderType::Even : OrderType::Uneven;
}

const ArtSettingsData* UI_Contestant::Art() const {
    return gameController && gameController->artSettings ? gameController->artSettings.get() : nullptr;
}

TournamentController* UI_Contestant::Tournament() const {
    return gameController ? gameController->tournament.get() : nullptr;
}

void UI_Contestant::Initialize(GameBehaviour& parent, OrderType orderType, int rowRank) {
    Initialize(parent);
    rank = rowRank;
    type = orderType;
    Write(txtRank, std::to_string(rank));
    SetBackground(type);
    // Measured once here so that ResetHeight can return to it; without a rectangle the stored
    // height is 0.
    const engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
    height = rect != nullptr ? rect->rect().height : 0.0f;
}

// Only the texts of the list row go blank. Its rank field stays, so showing its content later
// writes the number back.
void UI_Contestant::Initialize(UI_Leaderboard& board, UI_Contestant& playerInContent) {
    Initialize(board, playerInContent.type, playerInContent.rank);
    Write(playerInContent.txtRank, "");
    Write(playerInContent.txtPlayerName, "");
    Write(playerInContent.txtLootboxCount, "");
}

// Paints without storing the style, which lets UpdateData use the player style for a while and
// still return to the style of the place.
void UI_Contestant::SetBackground(OrderType orderType) {
    const ArtSettingsData* art = Art();
    const Style style =
        art != nullptr ? StyleFrom(art->ui.leaderboard.entries, orderType) : Style{nullptr, nullptr, nullptr};
    if (background) {
        background->SetColor(style.colour != nullptr ? *style.colour : engine::Color::white());
        background->sprite = style.background != nullptr ? *style.background : std::string();
    }
    if (badge) {
        badge->sprite = style.badge != nullptr ? *style.badge : std::string();
    }
}

void UI_Contestant::ShowContent(ContentState contentState) {
    const bool shown = contentState == ContentState::Show;
    ShowLabel(txtPlayerName, shown);
    ShowLabel(txtLootboxCount, shown);
    ShowLabel(txtProgress, shown);
    Show(lootboxes, shown);
    Show(progress, shown);
    if (badge) {
        badge->gameObject().SetActive(shown);
    }
    // Only the alpha changes, so the row object stays active and its transform can still be read
    // as the place of the player.
    if (background) {
        engine::Color colour = background->color();
        colour.a = shown ? 1.0f : 0.0f;
        background->SetColor(colour);
    }
    // Hiding leaves the rank text alone; the caller that hides a row blanks it beforehand.
    if (shown) {
        Write(txtRank, std::to_string(rank));
    }
}

void UI_Contestant::ResetHeight() {
    if (engine::RectTransform* rect = engine::RectTransform::Of(gameObject())) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    }
}

void UI_Contestant::UpdateData(const TournamentController::ContestantScore& row, int rowRank) {
    // This has to come before the reward part: it switches the lootbox widgets on, and the code
    // below switches them off again for a place that earns nothing.
    ShowContent(ContentState::Show);
    const TournamentController* tournament = Tournament();
    if (row.isPlayer) {
        const PlayerController* player = gameController ? gameController->playerController.get() : nullptr;
        Write(txtPlayerName, player != nullptr ? player->Username() : std::string());
    } else {
        Write(txtPlayerName, tournament != nullptr ? tournament->GetContestantName(row.id) : std::string());
    }
    const TournamentSettings::TournamentRewardData* reward =
        tournament != nullptr ? tournament->Tournaments().GetReward(rowRank) : nullptr;
    Show(lootboxes, reward != nullptr);
    if (lootbox) {
        lootbox->gameObject().SetActive(reward != nullptr);
    }
    if (reward != nullptr) {
        const ArtSettingsData* art = Art();
        const std::string icon = art != nullptr ? art->lootboxes.Get(reward->lootbox.lootbox).icon : "";
        // An empty icon name leaves the sprite that is already there.
        if (lootbox && !icon.empty()) {
            lootbox->sprite = icon;
        }
        Write(txtLootboxCount, std::to_string(reward->lootbox.amount));
    } else {
        ShowLabel(txtLootboxCount, false);
    }
    Write(txtProgress, row.Progression().ToString());
    rank = rowRank;
    // The stored type is kept, so when another contestant lands on this row it returns to the
    // style of its place.
    SetBackground(row.isPlayer ? OrderType::Player : type);
    Write(txtRank, std::to_string(rank));
}

} // namespace vyr
