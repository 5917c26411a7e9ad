#pragma once

#include "game/LootBoxResult.h"
#include "game/LootBoxType.h"

#include <optional>
#include <string>

namespace vyr {

class BaseLootboxDefinition;
class ILootbox;
class RemoteLootbox;

// The player's progress as the folders below meta/ see it: the wave reached and the lootbox queue.
// PlayerController fills it.
class IPlayerController {
public:
    virtual ~IPlayerController() = default;

    virtual int WaveOneBased() const = 0;
    virtual void SaveState(bool force) = 0;

    // The lootbox queue and the box being opened.
    virtual void AddLootboxName(const std::string& name) = 0;
    virtual void AddLootbox(LootBoxType type) = 0;
    virtual void AddLootboxTimed(LootBoxType type) = 0;
    virtual int GiftBoxedOpened() const = 0;
    virtual int LootboxQueueCount() const = 0;
    virtual BaseLootboxDefinition* GrabLootbox() = 0;
    virtual bool GetRemoteBox(RemoteLootbox& box) = 0;
    virtual bool ConsumeLootbox(const ILootbox& box) = 0;
    virtual void MarkCorruptedBox(const ILootbox& box) = 0;
    virtual LootBoxResult* OpeningResultFor(const ILootbox& box) = 0;
    virtual void SetOpeningResult(std::optional<LootBoxResult> result, const ILootbox* box) = 0;
    virtual bool IsQueued(const ILootbox& box) const = 0;
    virtual int GetBoxCount(LootBoxType type) const = 0;
    virtual int TotalBoxesOpened() const = 0;
};

} // namespace vyr
