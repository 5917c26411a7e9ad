/*
 * Owns the player's saved record and changes it through small setters that mark it dirty, so that
 * SaveState writes only when there is something new. OnInitialize loads or creates the record;
 * until then the methods fall back to defaults or do nothing. Lootboxes wait as text entries in a
 * first-in, first-out queue: GrabLootbox resolves the head without removing a valid one,
 * SetOpeningResult keeps its roll, and ConsumeLootbox finally removes the entry and counts it.
 * Offer payloads share that queue and are told apart by length.
 */
#include "meta/PlayerController.h"

#include "game/AppContext.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/LootboxDefinition.h"
#include "game/RemoteLootbox.h"
#include "lib/DevLog.h"
#include "lib/EnumNames.h"
#include "lib/ISaveController.h"
#include "lib/NameGenerator.h"
#include "services/Analytics.h"

#include <algorithm>

namespace vyr {

void PlayerController::PlayerState::AddLootboxName(const std::string& boxname) {
    if (boxname.empty()) {
        return;
    }
    // The list is created on demand, because an emptied queue is reset to absent rather than kept
    // as an empty list.
    if (!lootboxes) {
        lootboxes.emplace();
    }
    lootboxes->push_back(boxname);
    save_dirtyState = true;
}

namespace {

// The queue text of a box: its identity, with the timed suffix when it was queued by the gift timer.
std::string EntryOf(const ILootbox& box) {
    return box.IsTimed() ? box.ID() + LootboxDefinition::TimedBoxSuffix : box.ID();
}

} // namespace

BaseLootboxDefinition* PlayerController::PlayerState::GrabLootbox(GameSettingsData& settings) {
    if (!lootboxes || lootboxes->empty()) {
        return nullptr;
    }
    // A copy, because the head may be erased below while its text is still needed for invalidBoxes
    // and the error line.
    const std::string entry = lootboxes->front();
    BaseLootboxDefinition* box = nullptr;
    bool timed = false;
    LootBoxData& data = settings.lootboxes;
    if (!entry.empty()) {
        const std::string_view suffix = LootboxDefinition::TimedBoxSuffix;
        // Only a suffix at the very end makes the box timed, while the loop below removes it
        // wherever it occurs.
        timed = entry.ends_with(suffix);
        std::string name = entry;
        // The search resumes at the same index, since erasing moves the following text there;
        // skipping ahead could miss a suffix directly behind the first.
        for (std::size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at)) {
            name.erase(at, suffix.size());
        }
        box = data.FindBox(name);
    }
    if (box == nullptr) {
        // An entry that names no box leaves the queue, so it never blocks the boxes behind it.
        lootboxes->erase(lootboxes->begin());
        if (lootboxes->empty()) {
            lootboxes.reset();
        }
        // An empty entry is dropped without a trace, as there is no text to record.
        if (!entry.empty()) {
            if (!invalidBoxes) {
                invalidBoxes.emplace();
            }
            invalidBoxes->push_back(entry);
            DevLog::LogError(nullptr, "Could not find a valid box for: {0}", entry);
        }
        save_dirtyState = true;
        return nullptr;
    }
    // RemoveEntry adds the type to boxesOpenend, so this substitution applies until the first box
    // of that type has been claimed.
    if (!boxesOpenend.contains(box->BoxType())) {
        box = &data.FirstBox(*box);
    }
    if (auto* defined = dynamic_cast<LootboxDefinition*>(box)) {
        // The definition lives in the shared settings, so false must be written too; otherwise the
        // flag of an earlier timed box would linger.
        defined->isTimed = timed;
    }
    return box;
}

bool PlayerController::PlayerState::RemoveLootbox(const ILootbox& box) {
    return RemoveEntry(EntryOf(box), box.BoxType());
}

bool PlayerController::PlayerState::RemoveEntry(const std::string& entry, LootBoxType type) {
    if (!lootboxes) {
        return false;
    }
    const auto found = std::find(lootboxes->begin(), lootboxes->end(), entry);
    if (found == lootboxes->end()) {
        return false;
    }
    lootboxes->erase(found);
    if (lootboxes->empty()) {
        lootboxes.reset();
    }
    // Counted only after the entry was found, so claiming a box that has already left the queue
    // does not raise the count.
    ++boxesOpenend[type];
    save_dirtyState = true;
    return true;
}

void PlayerController::OnInitialize() {
    if (const AppContext* app = AppContext::Current(); app && app->GameSettings()) {
        app->GameSettings()->lootboxes.giftBox.rerollAllowed = true;
    }
    state_ = SaveGame().GetObject<PlayerState>(SAVE_PlayerID);
    // A new record is marked changed, so the next unforced save writes it.
    if (!state_) {
        state_.emplace();
        MarkChanged();
    }
    if (!state_->username || state_->username->empty()) {
        // hasSetUsername stays false, which keeps a generated name distinguishable from one the
        // player entered.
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
    // Force overrides the dirty check but not the missing record, so nothing is written before one
    // exists.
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
    // The event stage only overlays currentStage, which keeps its value; resetting the overlay is
    // enough to return to it.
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

void PlayerController::CompleteTournament() {
    if (!state_) {
        return;
    }
    // Raised before logging, so the analytics call reports the new total: a player with 4
    // tournaments logs 5.
    ++state_->eventsPlayed;
    state_->eventStage.reset();
    MarkChanged();
    Analytics::LogTournamentsPlayed(state_->eventsPlayed);
}

void PlayerController::SetUsername(const std::string& userName) {
    if (!state_) {
        return;
    }
    state_->username = userName;
    state_->hasSetUsername = true;
    MarkChanged();
}

LootBoxData& PlayerController::Data() {
    return GameSettings().lootboxes;
}

void PlayerController::SetWave(int wave) {
    if (state_ && state_->wave != wave) {
        state_->wave = wave;
        MarkChanged();
    }
}

void PlayerController::SetLossPercentageCount(int count) {
    if (state_) {
        state_->lossPercentageCount = count;
        MarkChanged();
    }
}

void PlayerController::SetLossPercentageCountEvent(int count) {
    if (state_) {
        state_->lossPercentageCountEvent = count;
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
    // A reference, so the post-increment below changes the chosen field itself: a counter at 3
    // answers 3 and is stored as 4.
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
    const LootBoxData& catalogue = GameSettings().lootboxes;
    switch (type) {
    case LootBoxType::Beginner:
    case LootBoxType::Intermediate:
    case LootBoxType::Master:
        // When the settings have no generic box of this type, nothing is queued.
        if (const LootboxDefinition* box = GameSettings().GetGenericLootbox(type)) {
            AddLootboxName(box->Name());
        }
        return;
    case LootBoxType::Gift:
        AddLootboxName(catalogue.giftBox.Name());
        return;
    case LootBoxType::Boss_Defeated:
        AddLootboxName(catalogue.bossDefeatedBox.Name());
        return;
    case LootBoxType::Level_up:
        DevLog::LogError(this,
                         "Level up boxes are controlled via the Achievement system, not manually added");
        return;
    default:
        DevLog::LogError(this, "Missing implementation for lootboxtype: " + EnumNameOrNumber(type));
        return;
    }
}

void PlayerController::AddLootboxTimed(LootBoxType type) {
    if (type == LootBoxType::Gift) {
        // The suffix travels inside the queue text, so it survives saving, and GrabLootbox
        // recovers the timed flag from it.
        AddLootboxName(GameSettings().lootboxes.giftBox.Name() + LootboxDefinition::TimedBoxSuffix);
    }
}

} // namespace vyr

namespace vyr {

int PlayerController::LootboxQueueCount() const {
    return state_ && state_->lootboxes ? static_cast<int>(state_->lootboxes->size()) : 0;
}

BaseLootboxDefinition* PlayerController::GrabLootbox() {
    return state_ ? state_->GrabLootbox(GameSettings()) : nullptr;
}

bool PlayerController::GetRemoteBox(RemoteLootbox& box) {
    // HasLootboxToOpen goes first, as it proves that both the record and a head exist. A head of
    // 180 characters still counts as a name; one of 181 is tried as a payload.
    if (!HasLootboxToOpen() || state_->lootboxes->front().size() <= MaxBoxNameLength) {
        return false;
    }
    std::optional<RemoteLootbox> read = RemoteLootbox::FromPayload(state_->lootboxes->front());
    // An unreadable payload leaves the caller's box, the queue and the opening result untouched.
    if (!read) {
        return false;
    }
    box = std::move(*read);
    state_->openingResult = box.drops;
    state_->openingBox = box.ID();
    return true;
}

bool PlayerController::ConsumeLootbox(const ILootbox& box) {
    if (box.BoxType() == LootBoxType::Gift && gameController) {
        gameController->OnFreeLootbox(box);
    }
    return state_ && state_->RemoveLootbox(box);
}

void PlayerController::MarkCorruptedBox(const ILootbox& box) {
    // Success here proves that the record exists and has been marked changed, so the lines below
    // need neither check.
    if (!ConsumeLootbox(box)) {
        return;
    }
    if (!state_->corruptedBoxes) {
        state_->corruptedBoxes.emplace();
    }
    state_->corruptedBoxes->push_back(box.Name());
}

bool PlayerController::ConsumePayload(const std::string& payload) {
    return state_ && state_->RemoveEntry(payload, LootBoxType::IAP_Payload);
}

const std::optional<LootBoxResult>& PlayerController::OpeningResult() const {
    // Static because a reference is returned: it must outlive the call when there is no record.
    static const std::optional<LootBoxResult> none;
    return state_ ? state_->openingResult : none;
}

LootBoxResult* PlayerController::OpeningResultFor(const ILootbox& box) {
    if (!state_ || !state_->openingResult || (state_->openingBox && *state_->openingBox != box.ID())) {
        return nullptr;
    }
    // Points into the record itself, so it holds only until the opening result is replaced or
    // cleared.
    return &*state_->openingResult;
}

void PlayerController::SetOpeningResult(std::optional<LootBoxResult> result, const ILootbox* box) {
    if (!state_) {
        return;
    }
    // Clearing the result also clears its box. A result given without a box stays unnamed, and
    // OpeningResultFor then accepts it for whichever box is asked about.
    state_->openingBox = result && box != nullptr ? std::optional<std::string>(box->ID()) : std::nullopt;
    state_->openingResult = std::move(result);
    MarkChanged();
}

bool PlayerController::IsQueued(const ILootbox& box) const {
    if (!state_ || !state_->lootboxes) {
        return false;
    }
    // Built by the same helper as in RemoveLootbox, so a box reported as queued is one that
    // RemoveLootbox can find.
    const std::string entry = EntryOf(box);
    return std::find(state_->lootboxes->begin(), state_->lootboxes->end(), entry) != state_->lootboxes->end();
}

int PlayerController::GetBoxCount(LootBoxType type) const {
    if (!state_) {
        return 0;
    }
    // Looked up without inserting: a zero entry would make GrabLootbox take the type for one
    // already opened and skip its first box.
    const auto found = state_->boxesOpenend.find(type);
    return found != state_->boxesOpenend.end() ? found->second : 0;
}

int PlayerController::TotalBoxesOpened() const {
    int total = 0;
    if (state_) {
        // Consumed offer payloads count as well: 3 gift boxes and 2 payloads give 5.
        for (const auto& [type, count] : state_->boxesOpenend) {
            total += count;
        }
    }
    return total;
}

} // namespace vyr
