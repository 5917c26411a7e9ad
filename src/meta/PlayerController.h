#pragma once

#include "game/CardID.h"
#include "game/GameBehaviour.h"
#include "game/IPlayerController.h"
#include "game/LootBoxResult.h"
#include "game/LootBoxType.h"
#include "lib/SerializableDictionary.h"
#include "meta/ITournamentPlayer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

// The player's progress record, saved as "PlayerState": the wave reached, the counters, the stage the
// game scene loads next and the queue of lootboxes waiting to be opened.
class BaseLootboxDefinition;
class ILootbox;
class RemoteLootbox;
struct GameSettingsData;
struct LootBoxData;

class PlayerController : public GameBehaviour, public ITournamentPlayer, public IPlayerController {
public:
    struct PlayerState {
        static constexpr const char* RecordName = "PlayerState";

        // The boxes opened per type; a type never opened has no entry.
        using LootboxCounter = SerializableDictionary<LootBoxType, int>;

        std::optional<std::string> username;
        bool hasSetUsername = false;
        int wave = 0;
        int bossCounter = 0;
        std::uint32_t eventsPlayed = 0;
        bool hasForcedFirstEvent = false;
        std::string currentStage = "Stage_1";
        std::optional<std::string> eventStage;
        LootboxCounter boxesOpenend;
        std::optional<std::vector<std::string>> lootboxes; // absent while no box waits
        std::optional<std::vector<std::string>> invalidBoxes;
        std::optional<std::vector<std::string>> corruptedBoxes;
        // The legacy opening state of older saves: the bare card ids of the box being opened.
        std::optional<std::vector<CardID>> opening;
        // The roll of the box being opened; kept until it is claimed or given up.
        std::optional<LootBoxResult> openingResult;
        // The queue entry the opening result was rolled for; a roll is never resumed for another box.
        std::optional<std::string> openingBox;
        int lossPercentageCount = 0;
        int lossPercentageCountEvent = 0;
        bool save_dirtyState = false; // never saved

        template <class V>
        void Visit(V& v) {
            v("username", username);
            v("hasSetUsername", hasSetUsername);
            v("wave", wave);
            v("bossCounter", bossCounter);
            v("eventsPlayed", eventsPlayed);
            v("hasForcedFirstEvent", hasForcedFirstEvent);
            v("currentStage", currentStage);
            v("eventStage", eventStage);
            v("boxesOpenend", boxesOpenend);
            v("lootboxes", lootboxes);
            v("invalidBoxes", invalidBoxes);
            v("corruptedBoxes", corruptedBoxes);
            v("opening", opening);
            v("openingResult", openingResult);
            v("openingBox", openingBox);
            v("lossPercentageCount", lossPercentageCount);
            v("lossPercentageCountEvent", lossPercentageCountEvent);
        }

        // Appends a box to the queue; an empty name is ignored.
        void AddLootboxName(const std::string& boxname);
        // The definition of the queue's head (the timed suffix stripped, the first box of a type never
        // opened substituted, its timed flag set); nothing for an empty queue. A head that names no box
        // leaves the queue into invalidBoxes, so it never blocks the boxes behind it.
        BaseLootboxDefinition* GrabLootbox(GameSettingsData& settings);
        // Removes the box's entry and counts its type as opened; false when the entry is not queued.
        bool RemoveLootbox(const ILootbox& box);
        // Removes the entry's first occurrence and counts the type; false when it is not queued.
        bool RemoveEntry(const std::string& entry, LootBoxType type);
    };

    // Queue entries longer than this are offer payloads, not box names.
    static constexpr std::size_t MaxBoxNameLength = 180;

    static constexpr const char* SAVE_PlayerID = "PlayerState";

    // Writes the record when it changed; without a record only a diagnostics line.
    void Save();
    void SaveState(bool force) override;

    bool IsRunning() const override { return GameBehaviour::IsRunning() && state_.has_value(); }
    bool ValidState() const { return state_.has_value(); }
    // The event stage when one is set, else the current stage.
    std::string LoadStage() const;
    std::string CurrentStage() const { return state_ ? state_->currentStage : std::string(); }
    int Wave() const { return state_ ? state_->wave : 0; }
    int WaveOneBased() const override { return Wave() + 1; }
    // Marks the record only when the wave changes.
    void SetWave(int wave);
    int BossesDefeated() const { return state_ ? state_->bossCounter : 0; }
    void SetBossesDefeated(int count);
    int LossPercentageCount() const { return state_ ? state_->lossPercentageCount : 0; }
    void SetLossPercentageCount(int count);
    int LossPercentageCountEvent() const { return state_ ? state_->lossPercentageCountEvent : 0; }
    void SetLossPercentageCountEvent(int count);
    // Raises the (event or regular) loss counter; answers the count before.
    int AddLossPercentageCount(bool eventStage);
    int TournamentsPlayed() const override { return state_ ? static_cast<int>(state_->eventsPlayed) : 0; }
    std::string Username() const override { return state_ && state_->username ? *state_->username : ""; }
    // One more tournament played; the event stage is left, so the game scene loads the normal stage.
    void CompleteTournament() override;
    bool HasSetUsername() const { return state_ && state_->hasSetUsername; }
    // The name prompt's SetName: called so, since SetName renames the engine object.
    void SetUsername(const std::string& userName);
    // The lootbox catalogue of the game settings.
    LootBoxData& Data();
    bool HasLootboxToOpen() const;
    void SetEventStage(const std::string& eventStageName);
    void AddLootboxName(const std::string& name) override;
    // Queues the catalogue's first box of the type (the gift box for Gift, the boss box for
    // Boss_Defeated); other types queue nothing and write an error line.
    void AddLootbox(LootBoxType type) override;
    // Only for Gift: the gift box's name with the timed suffix.
    void AddLootboxTimed(LootBoxType type) override;
    // Gift boxes opened so far.
    int GiftBoxedOpened() const override { return GetBoxCount(LootBoxType::Gift); }
    const std::optional<PlayerState>& State() const { return state_; }

    // The lootbox queue and the box being opened.
    int LootboxQueueCount() const override;
    BaseLootboxDefinition* GrabLootbox() override;
    // The queue's head as an offer box; its drops become the opening result (not marked for saving).
    bool GetRemoteBox(RemoteLootbox& box) override;
    // Claims the head: a gift box first tells the game controller; false when the box is not queued.
    bool ConsumeLootbox(const ILootbox& box) override;
    // Gives a box up that cannot be rolled: consumed, and its name joins corruptedBoxes.
    void MarkCorruptedBox(const ILootbox& box) override;
    // Removes an offer payload from the queue, counted as IAP_Payload; false when it is not queued.
    bool ConsumePayload(const std::string& payload);
    const std::optional<LootBoxResult>& OpeningResult() const;
    // The opening result when it was rolled for this box (or for an unnamed one, as older saves hold).
    LootBoxResult* OpeningResultFor(const ILootbox& box) override;
    void SetOpeningResult(std::optional<LootBoxResult> result, const ILootbox* box) override;
    // The box's entry (with its timed suffix) is in the queue.
    bool IsQueued(const ILootbox& box) const override;
    int GetBoxCount(LootBoxType type) const override;
    int TotalBoxesOpened() const override;

protected:
    // Reads the record (a new one, marked changed, when there is none) and gives it a name.
    void OnInitialize() override;

private:
    void MarkChanged() { state_->save_dirtyState = true; }

    std::optional<PlayerState> state_;
};

} // namespace vyr
