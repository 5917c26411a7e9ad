#include "meta/PlayerController.h"

#include "app/GameSettings.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "lib/NameGenerator.h"

namespace vyr {

void PlayerController::PlayerState::AddLootboxName(const std::string& boxname) {
    if (boxname.empty()) {
        return;
    }
    if (!lootboxes) {
        lootboxes.emplace();
    }
    lootboxes->push_back(boxname);
    save_dirtyState = true;
}

void PlayerController::OnInitialize() {
    state_ = SaveGame().GetObject<PlayerState>(SAVE_PlayerID);
    if (!state_) {
        state_.emplace();
        MarkChanged();
    }
    if (!state_->username || state_->username->empty()) {
        state_->username = NameGenerator::GetRandomPlayerName(NameGenerator::NameType::DefaultPlayer, true);
        MarkChanged();
    }
}

void PlayerController::Save() {
    if (!state_) {
        DevLog::Log(this, "[PlayerController] state is null, cannot save");
        return;
    }
    SaveState(false);
}

void PlayerController::SaveState(bool force) {
    if (!state_ || (!state_->save_dirtyState && !force)) {
        return;
    }
    state_->save_dirtyState = false;
    SaveGame().SetObject(SAVE_PlayerID, *state_);
}

std::string PlayerController::LoadStage() const {
    if (!state_) {
        return {};
    }
    return state_->eventStage ? *state_->eventStage : state_->currentStage;
}

bool PlayerController::HasLootboxToOpen() const {
    return state_ && state_->lootboxes && !state_->lootboxes->empty();
}

void PlayerController::SetEventStage(const std::string& eventStageName) {
    if (!state_) {
        return;
    }
    state_->eventStage = eventStageName;
    MarkChanged();
}

void PlayerController::SetWave(int wave) {
    if (state_) {
        state_->wave = wave;
        MarkChanged();
    }
}

void PlayerController::SetBossesDefeated(int count) {
    if (state_) {
        state_->bossCounter = count;
        MarkChanged();
    }
}

int PlayerController::AddLossPercentageCount(bool eventStage) {
    if (!state_) {
        return 0;
    }
    int& counter = eventStage ? state_->lossPercentageCountEvent : state_->lossPercentageCount;
    MarkChanged();
    return counter++;
}

void PlayerController::AddLootboxName(const std::string& name) {
    if (state_) {
        state_->AddLootboxName(name);
    }
}

void PlayerController::AddLootbox(LootBoxType type) {
    if (const LootboxDefinition* box = GameSettings().GetGenericLootbox(type)) {
        AddLootboxName(box->Name());
        return;
    }
    const LootBoxData& catalogue = GameSettings().lootboxes;
    if (catalogue.giftBox.BoxType() == type) {
        AddLootboxName(catalogue.giftBox.Name());
    }
}

} // namespace vyr
